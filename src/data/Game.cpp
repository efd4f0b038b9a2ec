/*
 * Keeps the configuration and the player's record in one process-wide state that all of Game's
 * static methods share. Init fills it in a fixed order: configuration, stored or initial record,
 * repair against the configuration, then the two date-driven updates. A flag held up during those
 * steps makes SavePlayer refuse, so a half-loaded record cannot replace the stored one.
 * Afterwards, balance changes alter the record in memory and queue EventMoneyChange, and the
 * record reaches the preferences only through SavePlayer.
 */
#include "data/Game.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "data/PatchSystem.h"
#include "data/Saturate.h"
#include "data/config/AuthoredJson.h"
#include "data/progress/PlayerJson.h"
#include "platform/Clock.h"
#include "platform/Culture.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ResetHooks.h"
#include "platform/Resources.h"

Core::TypeEvent<> Game::EventMoneyChange;

namespace {

struct GameState {
  ConfigGame config;
  PlayerData player;
  // From the start of Init until its last step: the record in memory may be only a part of the
  // player's progress, or none of it, and must not be saved over the stored one.
  bool startupUnfinished = false;
  bool refusedSave = false;  // the refusal has been logged
};

// Allocated on first use and never deleted. A reset assigns a blank value into the same object, so
// the references from Config() and Player() stay valid but show the new contents.
GameState& State() {
  static GameState* state = [] {
    engine::AddResetHook([] {
      State() = GameState{};
      // Channels keep their subscribers through assignment; a fresh process has none.
      std::destroy_at(&Game::EventMoneyChange);
      std::construct_at(&Game::EventMoneyChange);
    });
    return new GameState();
  }();
  return *state;
}

std::string NowText() { return engine::Culture::Current().FormatGeneral(engine::Clock::Now()); }

// Whole calendar days from the date of `from` to the date of `to`.
long DaysBetween(engine::LocalDateTime from, engine::LocalDateTime to) {
  using std::chrono::days;
  using std::chrono::floor;
  // Both times are cut to midnight first: 23:50 to 00:10 the next day counts as 1, and the result
  // is negative when `to` lies on an earlier date.
  return static_cast<long>((floor<days>(to) - floor<days>(from)).count());
}

bool ParseDate(const std::string& text, engine::LocalDateTime& out) {
  return !text.empty() && engine::Culture::Current().ParseGeneral(text, out);
}

// The achievement date is written after start-up, with the "en-US" conventions, but read during
// Init while the device's conventions are still in effect; accept both so the repeat also works
// on devices with other conventions.
bool ParseAchievementDate(const std::string& text, engine::LocalDateTime& out) {
  // The current culture goes first, so its reading wins when both conventions accept the text.
  if (ParseDate(text, out)) return true;
  const engine::Culture* written = engine::Culture::Find("en-US");
  return !text.empty() && written && written->ParseGeneral(text, out);
}

}  // namespace

const ConfigGame& Game::Config() { return State().config; }

PlayerData& Game::Player() { return State().player; }

void Game::SetConfigForTests(ConfigGame config) { State().config = std::move(config); }

int Game::IndexLastRestaurant() {
  const int stored = engine::Prefs::GetInt(LastRestaurantKey, 0);
  const int count = static_cast<int>(Player().Restaurants.size());
  // With three cafés a stored 7 gives 2 and a stored -1 gives 0. The inner max keeps the upper
  // bound at 0 for an empty list, since std::clamp needs bounds in order.
  return std::clamp(stored, 0, std::max(count - 1, 0));
}

void Game::Init() {
  GameState& state = State();
  // Set first, so that an exception in any step below leaves it set too.
  state.startupUnfinished = true;
  state.refusedSave = false;
  if (LoadConfigGameAsset(state.config) == ConfigLoad::Unreadable) {
    engine::Log::Error(
        "Game.Init: the game cannot start without its configuration; the saved progress is left as it is.");
    // Returns with startupUnfinished still set, which is what keeps SavePlayer refusing from here
    // on.
    return;
  }
  if (!LoadPlayer()) LoadPlayerAsset();
  RepairAgainstConfig(state.player, state.config);
  ApplyDayChange(state.player);
  RefreshRepeatingAchievement(state.player);
  state.startupUnfinished = false;
}

bool Game::CanSavePlayer() { return !State().startupUnfinished; }

// Only adds cafés: those beyond the configuration stay in the record. The loop must come first,
// because the code below indexes player.Restaurants by configuration index.
void Game::RepairAgainstConfig(PlayerData& player, const ConfigGame& config) {
  while (player.Restaurants.size() < config.Restaurants.size()) player.Restaurants.emplace_back();
  if (!player.Restaurants.empty()) player.Restaurants[0].IsOpen = true;

  for (size_t i = 0; i < config.Restaurants.size(); ++i) {
    const RestaurantConfig& cafe = config.Restaurants[i];
    auto& levels = player.Restaurants[i].Levels;
    // A missing upgrade starts at level 0; levels already reached are kept.
    for (const UpgradeConfig& upgrade : cafe.Upgrades)
      if (!levels.ContainsKey(upgrade.UpgradeItem())) levels.Add(upgrade.UpgradeItem(), 0);

    // Stale keys are gathered first and removed after the walk, so the dictionary does not change
    // while its keys are being read.
    std::vector<std::string> stale;
    for (const std::string& key : levels.Keys()) {
      const UpgradeConfig* found = nullptr;
      if (!cafe.TryFindUpgrade(key, found)) stale.push_back(key);
    }
    for (const std::string& key : stale) levels.Remove(key);
  }
}

void Game::ApplyDayChange(PlayerData& player) {
  const engine::LocalDateTime now = engine::Clock::Now();
  engine::LocalDateTime last;
  if (!ParseDate(player.LastSession, last)) {
    player.Combo = 0;
    player.LastSession = NowText();
    return;
  }
  const long d = DaysBetween(last, now);
  // The negation must precede the check against -2. On the next day a Combo of 2 becomes -2 and
  // stays, -2 becomes 2, and 3 becomes -3 and so drops to 0.
  if (d == 1) player.Combo = SaturatingNegate(player.Combo);
  if (d >= 2) player.Combo = 0;
  if (player.Combo < -2) player.Combo = 0;
  // Moves the date only forward: a second start on the same day, or a clock set back, leaves it
  // alone, so one day change is not applied twice.
  if (d >= 1) player.LastSession = NowText();
}

void Game::RefreshRepeatingAchievement(PlayerData& player) {
  engine::LocalDateTime got;
  if (!ParseAchievementDate(player.LastAchiviementGet, got) || player.Restaurants.empty()) return;
  auto& achievements = player.Restaurants[0].Achievements;
  auto it = std::find_if(achievements.begin(), achievements.end(), [](const AchievementDate& a) {
    return a._config.Event == EventAchievementType::ClientServedGood;
  });
  if (it == achievements.end()) return;
  if (it->IsComplite() && DaysBetween(got, engine::Clock::Now()) >= 3) {
    it->Refresh();
    // An empty date does not parse, so later calls return early until a new date is written.
    player.LastAchiviementGet.clear();
  }
}

bool Game::LoadPlayer() {
  if (!engine::Prefs::HasKey(PlayerDataKey)) return false;
  const std::string text = engine::Prefs::GetString(PlayerDataKey);
  if (text.empty()) return false;

  // Read and patched in a local, so a failure at either step leaves the current Player untouched.
  PlayerData loaded;
  std::string error;
  if (!PlayerDataFromText(text, loaded, error)) {
    engine::Log::Error("LoadPlayer: the stored progress does not read: " + error);
    // The next save overwrites "PlayerData"; keep the unreadable text where it can be recovered.
    engine::Prefs::SetString(BrokenPlayerDataKey, text);
    engine::Prefs::Save();
    return false;
  }
  PatchSystem().PatchUpgrades().Patch(loaded);
  PatchSystem::SaveLastPatch();
  State().player = std::move(loaded);
  return true;
}

void Game::LoadPlayerAsset() {
  PlayerData initial;
  std::string error;
  const std::optional<nlohmann::ordered_json> json = LoadAuthoredJson("Player");
  if (json && !PlayerDataFromJson(*json, initial, error)) {
    engine::Log::Error("Player: the initial progress does not read: " + error);
    // Drops whatever the failed read left in `initial`; a blank record is used instead, as when
    // the asset gives no JSON.
    initial = PlayerData{};
  }
  State().player = std::move(initial);
}

void Game::SavePlayer() {
  GameState& state = State();
  if (state.startupUnfinished) {
    if (!state.refusedSave)
      engine::Log::Error(
          "SavePlayer: start-up did not finish loading the progress; nothing is saved, and the saved progress stays as it was.");
    // Limits the error to one line per start-up, as Init clears this flag again.
    state.refusedSave = true;
    return;
  }
  engine::Prefs::SetString(PlayerDataKey, PlayerDataToText(Player()));
  engine::Prefs::Save();
}

void Game::AddMoney(uint32_t coins, uint32_t crystals) {
  Player().Money = Player().Money + Money(coins, crystals);
  EventMoneyChange.Register();
}

void Game::RemoveMoney(uint32_t coins, uint32_t crystals) {
  Money& balance = Player().Money;
  // Each currency is capped separately: charging 50 coins and 2 crystals against 30 and 5 leaves 0
  // and 3. The caller is not told of a shortfall.
  balance = balance - Money(std::min(coins, balance.Coins), std::min(crystals, balance.Crystals));
  EventMoneyChange.Register();
}

// The order of the checks decides the answer, because several can hold at once: a closed previous
// café is reported before an unmet level, and an unmet level before NotCreated. Asking about the
// first café can also open it and save the record.
RestaurantAvailabilityType Game::RestaurantAvailability(int i) {
  auto& r = Player().Restaurants;
  const auto& c = Config().Restaurants;
  const int configured = static_cast<int>(c.size());
  const int owned = static_cast<int>(r.size());

  if (i >= configured && i >= Config().LastAvailableRestaurant) return RestaurantAvailabilityType::NotExsist;
  if (i < 1) {
    if (r.empty() || r[0].IsOpen) return RestaurantAvailabilityType::Open;
    r[0].IsOpen = true;
    SavePlayer();
    return RestaurantAvailabilityType::Open;
  }
  if (i - 1 >= owned || !r[i - 1].IsOpen) return RestaurantAvailabilityType::AvailabilytyCondition;
  // Released but not configured: there is nothing to play or buy.
  if (i >= configured) return RestaurantAvailabilityType::NotExsist;
  // A levelCondition of 5 is met once the previous café's stored Level is 4. The check above
  // guarantees that c[i] exists.
  if (r[i - 1].Level < c[i].levelCondition - 1) return RestaurantAvailabilityType::LevelCondition;
  if (i >= Config().LastAvailableRestaurant) return RestaurantAvailabilityType::NotCreated;
  // The record may hold fewer cafés than the configuration; this keeps r[i] below within range.
  if (i >= owned) return RestaurantAvailabilityType::Buy;
  return r[i].IsOpen ? RestaurantAvailabilityType::Open : RestaurantAvailabilityType::Buy;
}

int Game::RestaurantLevelCondition(int index, int defaultLevelCondition) {
  const auto& c = Config().Restaurants;
  if (index < 0 || index >= static_cast<int>(c.size())) return defaultLevelCondition;
  return c[index].levelCondition;
}

std::string Game::LocalazedRestaurantName(int index, const std::string& defaultName) {
  const auto& c = Config().Restaurants;
  // The default comes back as given, without translation, while a configured name is a key to look
  // up.
  if (index < 0 || index >= static_cast<int>(c.size())) return defaultName;
  return engine::Localization::Translate(c[index].RestaurantNameKey);
}

// While start-up is unfinished this replaces only the record in memory, since SavePlayer refuses.
void Game::RestartProgress() {
  State().player = PlayerData{};
  RepairAgainstConfig(State().player, Config());
  SavePlayer();
}

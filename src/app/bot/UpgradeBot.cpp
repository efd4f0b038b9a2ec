/*
 * Plays the stretch between the end of a day and the next one through the game's own buttons.
 * PlayBetweenDays waits for the results and then takes one of two ways: with achievement rewards
 * to collect it goes home and does the collecting and shopping in the menu, otherwise it may shop
 * straight from the results. One BetweenDays record is filled on the way with purchases, rewards,
 * gift and a possible error. Purchases and rewards are judged by comparing the player's data
 * before and after a tap, not by what the window shows.
 */
#include "app/bot/UpgradeBot.h"

#include <tuple>
#include <utility>

#include "app/bot/MenuBot.h"
#include "app/bot/Taps.h"
#include "data/Game.h"
#include "data/achievements/AchievementController.h"
#include "day/statistics/EndDay.h"
#include "menus/achievements/AchievementWindow.h"
#include "menus/selection/ScrollingMenu.h"
#include "menus/upgrades/UpgradeOffer.h"
#include "menus/upgrades/UpgradeWindowController.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "scenes/SceneSwitcher.h"

namespace bot {

namespace {

// Seconds a window may take to open or close before the bot gives up on it.
constexpr float kWindowSeconds = 5.f;

// The result points into the player's own data, so callers see new levels and reward counts after
// a tap without looking the café up again. An index outside the list gives null, which they treat
// as nothing to do.
RestaurantData* Cafe(int restaurant) {
  auto& cafes = Game::Player().Restaurants;
  if (restaurant < 0 || restaurant >= static_cast<int>(cafes.size())) return nullptr;
  return &cafes[static_cast<std::size_t>(restaurant)];
}

// Some item the café offers at its level can be bought with the balance now.
bool AnyAffordable(int restaurant) {
  const RestaurantData* cafe = Cafe(restaurant);
  if (cafe == nullptr) return false;
  for (const auto& [key, level] : cafe->Levels) {
    const std::optional<UpgradeOffer> offer = UpgradeOffer::Find(restaurant, key, level);
    if (offer && offer->Config().AcsessLevel() <= cafe->Level && offer->Affordable(Game::Player().Money))
      return true;
  }
  return false;
}

bool IsBanner(AchievementPriceType kind) {
  return kind == AchievementPriceType::BanerBurnFood || kind == AchievementPriceType::BanerClientExpel ||
         kind == AchievementPriceType::BanerTutorial;
}

// The window counts as open once its mark is at full scale too, so the taps that follow land where
// things are drawn.
bool WindowOpen(const Window& window) { return window.View() && window.ViewMark && FullyShown(*window.ViewMark); }

bool OpenWindow(Window& window) {
  engine::Button* opener = ButtonShowing(*window.gameObject());
  if (opener == nullptr || !FullyShown(*opener->gameObject())) return false;
  TapWidget(*opener->gameObject());
  return StepUntil([&window] { return WindowOpen(window); }, kWindowSeconds);
}

bool CloseWindow(Window& window) {
  engine::Button* close = ButtonCalling(*window.gameObject(), "Close");
  if (close == nullptr) return false;
  TapWidget(*close->gameObject());
  return StepUntil([&window] { return !window.View(); }, kWindowSeconds);
}

// Buys the cheapest item the window offers until the balance pays for none.
void BuyCheapestFirst(UpgradeWindowController& window, std::vector<UpgradeBought>& bought) {
  const int restaurant = window.GetCurrentRestaurant();
  RestaurantData* cafe = Cafe(restaurant);
  engine::Button* buy = ButtonCalling(*window.gameObject(), "Upgrade");
  if (cafe == nullptr || buy == nullptr) return;
  while (true) {
    int best = -1;
    std::tuple<uint32_t, uint32_t> cheapest{};
    for (int i = 0; i < window.CellCount(); ++i) {
      const UpgradeWindowCell* cell = window.Cell(i);
      if (cell == nullptr || !cell->Visible() || !cell->WarningShown()) continue;
      const std::optional<UpgradeOffer> offer =
          UpgradeOffer::Find(restaurant, window.CellKey(i), cafe->Levels.Get(window.CellKey(i), 0));
      if (!offer) continue;
      const Money price = offer->Charge();
      const std::tuple<uint32_t, uint32_t> cost{price.Coins, price.Crystals};
      // Tuples compare coins first and crystals on a tie: 0 coins and 5 crystals come before 100
      // coins and 0 crystals. At equal cost the lower cell index stays, because the test is
      // strict.
      if (best < 0 || cost < cheapest) std::tie(best, cheapest) = std::pair(i, cost);
    }
    if (best < 0) return;
    const std::string key = window.CellKey(best);
    // One buy button serves all the cells, so the wanted cell has to be selected before it is
    // pressed. A cell already selected is not tapped again, and a selection that does not take
    // hold ends the shopping rather than risk buying another item.
    if (window._selectItem != best) TapWidget(*window.Cell(best)->gameObject());
    if (window._selectItem != best) return;
    const int before = cafe->Levels.Get(key, 0);
    TapWidget(*buy->gameObject());
    const int after = cafe->Levels.Get(key, 0);
    // Unless the level rose by exactly one, the purchase is not recorded. Stopping here also keeps
    // the endless loop from repeating a tap that changes nothing.
    if (after != before + 1) return;
    bought.push_back({key, after, {std::get<0>(cheapest), std::get<1>(cheapest)}});
    // A second press at once would be taken for a double tap.
    engine::headless::StepSeconds(UpgradeWindowController::kDoubleTapSeconds + 0.05f);
  }
}

bool ShopIn(UpgradeWindowController& window, std::vector<UpgradeBought>& bought) {
  if (!OpenWindow(window)) return false;
  BuyCheapestFirst(window, bought);
  return CloseWindow(window);
}

// Collects every waiting reward in the open achievements window, oldest of each first.
void CollectRewards(AchievementWindow& window, int restaurant, BetweenDays& day) {
  RestaurantData* cafe = Cafe(restaurant);
  if (cafe == nullptr) return;
  for (int guard = 0; guard < 100; ++guard) {
    AchievementCell* waiting = nullptr;
    for (int i = 0; window.Cell(i) != nullptr; ++i)
      if (window.Cell(i)->gameObject()->activeSelf() && window.Cell(i)->IsGetBtnActive()) {
        waiting = window.Cell(i);
        break;
      }
    if (waiting == nullptr || !waiting->_AchievementButton) return;
    // The counts from before the tap show which record paid: the one whose count is lower
    // afterwards. When none has dropped, the loop ends.
    std::vector<int> waitingBefore;
    for (const AchievementDate& record : cafe->Achievements) waitingBefore.push_back(record._countDo);
    const Money before = Game::Player().Money;
    TapWidget(*waiting->_AchievementButton->gameObject());
    const Money after = Game::Player().Money;
    bool collected = false;
    for (std::size_t r = 0; r < waitingBefore.size() && r < cafe->Achievements.size(); ++r) {
      const AchievementDate& record = cafe->Achievements[r];
      if (record._countDo >= waitingBefore[r]) continue;
      collected = true;
      // With _level 3 and 2 waiting before the tap, the level just paid has index 1. The old count
      // is needed here: the new count of 1 would give index 2.
      const int level = record._level - waitingBefore[r];  // the oldest of its waiting levels
      if (level >= 0 && level < record.LevelsCount() && IsBanner(record._config.Levels[static_cast<std::size_t>(level)].PriceType))
        ++day.banners;
    }
    if (!collected) return;
    day.rewards = day.rewards + Money{after.Coins - before.Coins, after.Crystals - before.Crystals};
  }
}

void ShopInMenu(int restaurant, UpgradeStrategy strategy, bool comeBack, float timeoutSeconds,
                BetweenDays& day) {
  if (!StepUntil([] { return engine::SceneManager::ActiveSceneName() == SceneSwitcher::kMainScene; },
                 timeoutSeconds)) {
    day.error = "bot: the menu did not open after the day";
    return;
  }
  engine::headless::StepSeconds(0.5f);  // the curtain opens
  day.gift = TakeDailyGift();
  ScrollingMenu* carousel = engine::FindObjectOfType<ScrollingMenu>();
  if (carousel) StepUntil([carousel] { return !carousel->needCalculate; }, kWindowSeconds);
  // Rewards are collected only while the carousel stands at this café, because CollectRewards
  // compares the records of that café alone. A rewards window that does not open is passed over
  // without an error.
  if (AchievementWindow* rewards = engine::FindObjectOfType<AchievementWindow>(true);
      rewards && carousel && carousel->targetIndex == restaurant && OpenWindow(*rewards)) {
    CollectRewards(*rewards, restaurant, day);
    CloseWindow(*rewards);
  }
  if (strategy == UpgradeStrategy::Greedy && AnyAffordable(restaurant))
    if (auto* upgrades = engine::FindObjectOfType<UpgradeWindowController>(true))
      ShopIn(*upgrades, day.upgrades);
  if (!comeBack) return;
  MenuVisit visit = EnterCafeThroughMenu(restaurant, timeoutSeconds);
  // Entering the café tries for the gift again, and an empty result must not wipe out the one
  // collected above.
  if (visit.gift) day.gift = visit.gift;
  day.error = visit.error;
}

}  // namespace

std::optional<UpgradeStrategy> StrategyNamed(std::string_view name) {
  if (name == "none") return UpgradeStrategy::None;
  if (name == "greedy") return UpgradeStrategy::Greedy;
  return std::nullopt;
}

BetweenDays PlayBetweenDays(int restaurant, UpgradeStrategy strategy, bool comeBack, float timeoutSeconds) {
  BetweenDays day;
  // The day may have ended in the middle of a gesture: the finger comes off the screen first.
  if (engine::Input::pointerPressed()) {
    engine::Input::SetPointer(engine::Input::pointerPosition(), false, 0);
    engine::headless::Step();
  }
  EndDay* results = engine::FindObjectOfType<EndDay>(true);
  const auto shown = [results] {
    return results && results->View() && results->_playButton && FullyShown(*results->_playButton);
  };
  if (!StepUntil(shown, timeoutSeconds)) {
    day.error = "bot: the results of the day did not show";
    return day;
  }
  // This way is taken even with the None strategy, since ShopInMenu collects rewards before it
  // looks at the strategy. If no home button is found, the bot goes on to the shopping from the
  // results.
  if (AchievementController::PlayerHaveAchievemet()) {
    engine::Button* home = nullptr;
    for (engine::Button* button : results->gameObject()->GetComponentsInChildren<engine::Button>())
      for (const engine::PersistentCall& call : button->onClick.calls)
        if (call.call == "Close" && call.argument == SceneSwitcher::kMainScene) home = button;
    if (home != nullptr) {
      TapWidget(*home->gameObject());
      ShopInMenu(restaurant, strategy, comeBack, timeoutSeconds, day);
      return day;
    }
  }
  if (strategy != UpgradeStrategy::Greedy || !AnyAffordable(restaurant)) return day;
  UpgradeWindowController* upgrades = engine::FindObjectOfType<UpgradeWindowController>(true);
  if (upgrades == nullptr || !ShopIn(*upgrades, day.upgrades)) {
    day.error = "bot: the upgrade window of the results did not open and close";
    return day;
  }
  // The same test as before the shopping: the day's results must be back with their play button at
  // full scale, or the caller gets an error.
  if (!StepUntil(shown, timeoutSeconds)) day.error = "bot: the results did not come back after the upgrades";
  return day;
}

}  // namespace bot

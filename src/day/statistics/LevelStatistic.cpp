/*
 * Collects the day's events into a tally and passes their effects on. StartInit leads to Init,
 * which builds the patience scaler and starts listening to the generator; the generator then
 * announces customers and visitors, whose own events bring in moods, payments and patience
 * factors. Money reaches the player with each payment, while the café's record changes only in
 * OnDayEnd, so the two must not be merged. Subscriptions are made on objects with different
 * lifetimes, and the lists of customers and visitors exist so that OnDestroy can undo them on
 * those still alive.
 */
#include "day/statistics/LevelStatistic.h"

#include <algorithm>
#include <string>

#include "core/StringExt.h"
#include "data/Game.h"
#include "data/achievements/AchievementController.h"
#include "data/upgrades/UpdateItemsType.h"
#include "data/Saturate.h"
#include "day/IngameProcessController.h"
#include "day/generation/HeroesGenerator.h"
#include "kitchen/TrashCan.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"

ENGINE_COMPONENT(LevelStatistic) {
  type.Field("_coinsEffect", &LevelStatistic::_coinsEffect)
      .Field("_coinsEffectPoint", &LevelStatistic::_coinsEffectPoint)
      .Field("_coinsEffectPointBin", &LevelStatistic::_coinsEffectPointBin)
      .Field("_tutorialDay", &LevelStatistic::_tutorialDay)
      .Field("_hg", &LevelStatistic::_hg)
      .Field("_textEffect", &LevelStatistic::_textEffect)
      .Field("_heroesMoods", &LevelStatistic::_heroesMoods)
      .Field("_coins", &LevelStatistic::_coins)
      .Field("_tips", &LevelStatistic::_tips);
}

namespace {

// Displacements for FloatText: income rises, a charge sinks.
constexpr engine::Vec3 kTextUp{0.f, 1.f, 0.f};
constexpr engine::Vec3 kTextDown{0.f, -1.f, 0.f};

const char* DayTypeName(DayType type) { return type == DayType::Tutorial ? "Tutorial" : "Common"; }

}  // namespace

int LevelStatistic::ClientsLeft() const {
  // A mood of exactly 0 counts as lost: moods 0.8, 0 and -0.1 give 2.
  return static_cast<int>(
      std::count_if(_heroesMoods.begin(), _heroesMoods.end(), [](float mood) { return mood <= 0.f; }));
}

// --- creation and destruction ----------------------------------------------------------------

void LevelStatistic::Awake() {
  Game::SavePlayer();
  if (!_hg) _hg = engine::FindObjectOfType<HeroesGenerator>(true);
  _coins = 0;
  _tips = 0;
  IngameProcessController::StartInit.Subscribe(Core::Handler(this, &LevelStatistic::Init));
  TrashCan::UseTrashCan.Subscribe(Core::Handler(this, &LevelStatistic::OnBin));
}

void LevelStatistic::OnDestroy() {
  IngameProcessController::StartInit.Unsubscribe(Core::Handler(this, &LevelStatistic::Init));
  TrashCan::UseTrashCan.Unsubscribe(Core::Handler(this, &LevelStatistic::OnBin));
  ListenToGenerator(false);
  for (const auto& customer : _customers) {
    // A customer already destroyed has taken its events with it, so there is nothing to
    // unsubscribe from.
    if (!customer) continue;
    customer->HeroExit.Unsubscribe(Core::Handler(this, &LevelStatistic::HeroExit));
    customer->HeroPay.Unsubscribe(Core::Handler(this, &LevelStatistic::OnHeroPayd));
  }
  _customers.clear();
  for (const Visitor& visitor : _visitors) {
    // `changer` is a raw pointer that may be followed only while `owner` is alive, so the owner is
    // tested first.
    if (!visitor.owner) continue;
    visitor.changer->OnMoodChangerStart.Unsubscribe(Core::Handler(this, &LevelStatistic::OnMoodChange));
    visitor.changer->OnMoodChangerEnd.Unsubscribe(Core::Handler(this, &LevelStatistic::OnMoodChange));
  }
  _visitors.clear();
}

// --- the day ---------------------------------------------------------------------------------

void LevelStatistic::Init() {
  // Factors multiply, so the order of the upgrades does not matter: 1.2 for the background and 1.5
  // for the plates give 1.8, and patience then lasts 1.8 times as long.
  float scale = MoodFactor(UpdateItemsType::BackgroundView());
  scale *= MoodFactor(UpdateItemsType::PlateView());
  if (!_hg) _hg = engine::FindObjectOfType<HeroesGenerator>(true);
  const int spots = _hg ? _hg->CountSpots() : 0;
  // Replaces every entry, so visitor factors from before this StartInit are dropped. Without a
  // generator the scaler becomes empty.
  MoodScaler().assign(static_cast<std::size_t>(spots), scale);
  engine::Log::Message("Start mood scale = " + StringExt::Format("{0}", scale));
  ListenToGenerator(true);
}

float LevelStatistic::MoodFactor(const std::string& item) {
  UpgradeLevelConfig level;
  if (!IngameProcessController::CurrentRestaurant().GetCurrentLevel(item, level)) return 1.f;
  float factor = 1.f;
  if (!level.TryGetValue("MoodChange", factor)) {
    engine::Log::Warning(item + ": the level has no MoodChange, patience is not scaled.");
    return 1.f;
  }
  return factor;
}

void LevelStatistic::ListenToGenerator(bool listen) {
  // Returning when the state is unchanged prevents double subscription, which would count each
  // customer and payment twice when StartInit comes again.
  if (!_hg || listen == _listeningToGenerator) return;
  _listeningToGenerator = listen;
  const auto spawn = Core::Handler(this, &LevelStatistic::HeroSpawn);
  const auto dayEnd = Core::Handler(this, &LevelStatistic::OnDayEnd);
  const auto npc = Core::Handler(this, &LevelStatistic::OnNPCSpawn);
  if (listen) {
    _hg->OnHeroSpawn.Subscribe(spawn);
    _hg->EndDay.Subscribe(dayEnd);
    _hg->NPCSpawn.Subscribe(npc);
  } else {
    _hg->OnHeroSpawn.Unsubscribe(spawn);
    _hg->EndDay.Unsubscribe(dayEnd);
    _hg->NPCSpawn.Unsubscribe(npc);
  }
}

void LevelStatistic::HeroSpawn(Hero* _newHero) {
  if (_newHero == nullptr) return;
  _newHero->HeroExit.Subscribe(Core::Handler(this, &LevelStatistic::HeroExit));
  _newHero->HeroPay.Subscribe(Core::Handler(this, &LevelStatistic::OnHeroPayd));
  // Customers destroyed since the last arrival are dropped here, so the list does not grow through
  // the day.
  std::erase_if(_customers, [](const engine::Ref<Hero>& customer) { return !customer; });
  _customers.emplace_back(_newHero);
}

void LevelStatistic::HeroExit(float _mood) { _heroesMoods.push_back(_mood); }

void LevelStatistic::OnHeroPayd(uint32_t coins, uint32_t tips, Hero* hero) {
  // Coins are held as int but arrive unsigned, so the value is capped to int before the addition,
  // which is capped as well.
  _coins = SaturatingAdd(_coins, SaturatingCast<int>(coins));
  _tips = SaturatingAdd(_tips, tips);
  // A payment without a customer still counts; its effects then start from this object's position.
  const engine::Vec3 from = hero ? hero->gameObject()->position() : gameObject()->position();
  if (_coinsEffectPoint) FlyCoins(from, _coinsEffectPoint->position(), true);
  FloatText(from, kTextUp, StringExt::Format("+{0}", SaturatingAdd(coins, tips)));
  engine::Log::Message(StringExt::Format("Payd {0} - {1}", coins, tips));
  Game::AddMoney(SaturatingAdd(coins, tips), 0);
}

void LevelStatistic::OnBin(uint32_t coins) {
  if (!_coinsEffectPoint) return;
  const engine::Vec3 counter = _coinsEffectPoint->position();
  if (_coinsEffectPointBin) FlyCoins(counter, _coinsEffectPointBin->position(), false);
  FloatText(counter, kTextDown, StringExt::Format("-{0}", coins));
}

void LevelStatistic::OnNPCSpawn(IMoodChanger* _moodChanger) {
  MoodChanger* changer = _moodChanger ? _moodChanger->MoodChange() : nullptr;
  if (changer == nullptr) return;
  changer->OnMoodChangerStart.Subscribe(Core::Handler(this, &LevelStatistic::OnMoodChange));
  // Start and end share one handler, which can only multiply. A start factor of 0.5 is therefore
  // cancelled by an end factor of 2.
  changer->OnMoodChangerEnd.Subscribe(Core::Handler(this, &LevelStatistic::OnMoodChange));
  // A visitor that is a scene component is known to be gone once its Ref reads null; others
  // are not tracked and must outlive the statistics.
  if (auto* owner = dynamic_cast<engine::Component*>(_moodChanger)) {
    std::erase_if(_visitors, [](const Visitor& visitor) { return !visitor.owner; });
    _visitors.push_back({owner, changer});
  }
}

void LevelStatistic::OnMoodChange(float _mood, int _spot) {
  std::vector<float>& scaler = MoodScaler();
  const int spots = static_cast<int>(scaler.size());
  const auto apply = [&](int spot) {
    // The scaler is changed before the event is registered, so listeners that read it find the new
    // value. The generator may have fewer slots than the scaler has entries, hence the bound on
    // the event alone.
    scaler[static_cast<std::size_t>(spot)] *= _mood;
    if (_hg && spot < static_cast<int>(_hg->Slots.size()))
      _hg->Slots[static_cast<std::size_t>(spot)]->StartMoodChange.Register(_mood);
  };
  if (_spot >= 0 && _spot < spots) {
    apply(_spot);
    return;
  }
  for (int spot = 0; spot < spots; ++spot) apply(spot);
}

void LevelStatistic::OnDayEnd() {
  RestaurantData& cafe = IngameProcessController::CurrentRestaurant();
  // Tips are unsigned and are capped to int first; both additions are capped too. Coins 120 and
  // tips 30 add 150 to the record.
  cafe.Coints = SaturatingAdd(cafe.Coints, SaturatingAdd(SaturatingCast<int>(_tips), _coins));
  AchievementController* achievements = AchievementController::Instate();
  if (achievements) achievements->TryGetAchievementCount(EventAchievementType::GetTips, static_cast<int>(_tips));
  // One mood below kGoodMood is enough to lose this achievement; a mood of exactly 0.75 still
  // passes.
  const bool allGood = std::none_of(_heroesMoods.begin(), _heroesMoods.end(),
                                    [](float mood) { return mood < kGoodMood; });
  if (allGood && achievements) achievements->Register(EventAchievementType::ClientServedGood);
  engine::Log::Message(std::string("Day end: Type Day = ") +
                       DayTypeName(IngameProcessController::DayType()));
  // Saved last, so that the café's new record and the achievement progress are part of what is
  // written.
  Game::SavePlayer();
}

// --- effects ---------------------------------------------------------------------------------

void LevelStatistic::FlyCoins(engine::Vec3 from, engine::Vec3 to, bool pay) {
  if (!_coinsEffect) return;
  CoinsParticle* coins = engine::Instantiate(_coinsEffect);
  if (coins == nullptr) return;
  coins->gameObject()->position(from);
  coins->Point = to;
  coins->IsPay = pay;
  // Activated only after the position, target and kind are set, so a copy made from an inactive
  // template cannot start with default values.
  coins->gameObject()->SetActive(true);
}

void LevelStatistic::FloatText(engine::Vec3 from, engine::Vec3 displacement,
                               const std::string& text) {
  if (!_textEffect) return;
  TextEffect* effect = engine::Instantiate(_textEffect);
  if (effect == nullptr) return;
  effect->gameObject()->SetActive(true);
  // The routine is started on the copy, not on this object, so it belongs to the text it animates.
  // The copy is activated first so that it can run it.
  effect->StartRoutine(effect->View(from, displacement, text, kTextSeconds));
}

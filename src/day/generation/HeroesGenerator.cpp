/*
 * Runs the arrivals with routines and event handlers that share the day clock, the template pool,
 * the spots and a count of customers still waiting. Awake connects the events and fills the pool,
 * Init sets the clock, and OnDayStart sets Generate and DayTimer going side by side. Generate
 * calls SpawHero, which takes a template out of the pool, and OnHeroMoveOut puts it back. When
 * DayTimer finds the clock used up, it replaces both routines with WaitClientOut, which ends the
 * day after the last customer has gone.
 */
#include "day/generation/HeroesGenerator.h"

#include <algorithm>

#include "core/StringExt.h"
#include "data/Today.h"
#include "day/IngameProcessController.h"
#include "day/generation/SpiderSpawner.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/plates/Plate.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/Random.h"
#include "platform/Time.h"

ENGINE_COMPONENT(HeroesGenerator) {
  type.Field("_standPositions", &HeroesGenerator::_standPositions)
      .Field("_heroTemplates", &HeroesGenerator::_heroTemplates)
      .Field("_heroes", &HeroesGenerator::_heroes)
      .Field("_NPCSpanwers", &HeroesGenerator::_NPCSpanwers)
      .Field("_bird", &HeroesGenerator::_bird)
      .Field("_spider", &HeroesGenerator::_spider)
      .Field("_dayTime", &HeroesGenerator::_dayTime)
      .Field("_state", &HeroesGenerator::_state)
      .Field("_canSpawnVip", &HeroesGenerator::_canSpawnVip);
}

namespace {

// Adds a kind's weight; a kind that already stands keeps its first weight (two spawners of one
// kind would otherwise stand twice in the draw).
void AddWeight(HeroesGenerator::Weights& weights, NPCType kind, float weight) {
  const bool present = std::any_of(weights.begin(), weights.end(),
                                   [kind](const auto& entry) { return entry.first == kind; });
  if (!present) weights.emplace_back(kind, weight);
}

}  // namespace

// --- creation and destruction ----------------------------------------------------------------

void HeroesGenerator::Awake() {
  _herosCount = 0;
  IngameProcessController::StartInit.Subscribe(Core::Handler(this, &HeroesGenerator::Init));

  Slots.clear();
  for (const auto& position : _standPositions)
    Slots.push_back(std::make_unique<SpotSlot>(position.get()));
  // The pool starts full; WaitClientOut later compares its size with _heroTemplates to tell
  // whether a customer is still out.
  _heroes = _heroTemplates;

  const auto listen = [this](engine::Component* station,
                             Core::TypeEvent<engine::GameObject*, int>& channel) {
    channel.Subscribe(Core::Handler(this, &HeroesGenerator::OnFoodAdd));
    // The channel is a raw pointer into the station, so the station is kept beside it as a Ref
    // that can tell whether the pointer may still be used.
    _stations.push_back({station, &channel});
  };
  for (Plate* plate : engine::FindObjectsOfType<Plate>(true)) listen(plate, plate->StartCoock);
  for (Griddle* griddle : engine::FindObjectsOfType<Griddle>(true))
    listen(griddle, griddle->StartCoock);
  for (CoffeeMachine* machine : engine::FindObjectsOfType<CoffeeMachine>(true))
    listen(machine, machine->StartCoock);

  Today::EndTutorialTime.Subscribe(
      Core::Handler(this, &HeroesGenerator::OnDayStart));
}

void HeroesGenerator::OnDestroy() {
  IngameProcessController::StartDay.Unsubscribe(Core::Handler(this, &HeroesGenerator::OnDayStart));
  Today::EndTutorialTime.Unsubscribe(
      Core::Handler(this, &HeroesGenerator::OnDayStart));
  IngameProcessController::StartInit.Unsubscribe(Core::Handler(this, &HeroesGenerator::Init));

  for (const auto& station : _stations) {
    // A station may be destroyed before this component, and its channel goes with it; the Ref is
    // tested first so that the pointer is not followed then.
    if (station.station) station.channel->Unsubscribe(Core::Handler(this, &HeroesGenerator::OnFoodAdd));
  }
  _stations.clear();
  for (const auto& customer : _customers) {
    if (!customer) continue;
    customer->HeroMoveOut.Unsubscribe(Core::Handler(this, &HeroesGenerator::OnHeroMoveOut));
    customer->HeroStartPay.Unsubscribe(Core::Handler(this, &HeroesGenerator::OnHeroLeft));
    customer->HeroExpel.Unsubscribe(Core::Handler(this, &HeroesGenerator::OnHeroLeft));
  }
  _customers.clear();
}

// --- the day's phases ------------------------------------------------------------------------

void HeroesGenerator::Init() {
  // The clock is set on tutorial days too, so the arrival phase that follows the lesson starts
  // with the full DayTime.
  _dayTime = IngameProcessController::CurrentRestaurantLevelConfig().DayTime;
  if (IngameProcessController::DayType() == DayType::Tutorial) SetState(State::TutorialDay);
  else SetState(State::WaitStart);
}

void HeroesGenerator::SetState(State newState) {
  // Once in TutorialDay, no call to this method can leave it; OnDayStart gets out by writing
  // _state directly.
  if (_state == State::TutorialDay) return;
  _state = newState;
  switch (newState) {
    case State::Start:
      StartRoutine(Generate());
      StartRoutine(DayTimer());
      SetState(State::Spawn);
      break;
    case State::Wait:
      // Stopping comes first, because the other way round WaitClientOut would be stopped along
      // with Generate and DayTimer. Generate may be in the middle of a pause here, and that
      // arrival is dropped.
      StopAllRoutines();
      StartRoutine(WaitClientOut());
      break;
    case State::End:
      EndDay.Register();
      break;
    case State::WaitStart:
    case State::Spawn:
    case State::TutorialDay:
      break;
  }
}

void HeroesGenerator::OnDayStart() {
  if (_state != State::TutorialDay && _state != State::WaitStart) return;
  // Written directly because SetState would ignore the request while _state is still TutorialDay.
  _state = State::Start;
  SetState(State::Start);
}

float HeroesGenerator::DayProcess() const {
  const float dayTime = IngameProcessController::CurrentRestaurantLevelConfig().DayTime;
  // With a DayTime of 120 and 30 seconds left this gives 0.25. The test avoids a division by zero.
  return dayTime > 0.f ? _dayTime / dayTime : 0.f;
}

// --- routines --------------------------------------------------------------------------------

engine::Routine HeroesGenerator::Generate() {
  const float first = IngameProcessController::CurrentRestaurantLevelConfig().Client.MinDeley;
  engine::Log::Message(StringExt::Format("First deley {0: 0.00}", first));
  co_await engine::WaitSeconds(first);
  while (_dayTime > 0.f) {
    // The result is not used: a skipped arrival is not retried at once, the next chance comes
    // after the next pause.
    SpawHero();
    const ConfigHero& client = IngameProcessController::CurrentRestaurantLevelConfig().Client;
    const float next = engine::Random::Range(client.MinDeley, client.MaxDeley);
    StringExt::FormatTo(_logLine, "Next deley {0: 0.00}", next);
    engine::Log::Message(_logLine);
    co_await engine::WaitSeconds(next);
  }
}

engine::Routine HeroesGenerator::DayTimer() {
  float ticker = 1.f;
  while (true) {
    // The clock is tested before it is reduced, so it can end slightly below zero by part of a
    // frame.
    if (_dayTime <= 0.f) {
      SetState(State::Wait);
      co_return;
    }
    const float frame = engine::Time::deltaTime();
    _dayTime -= frame;
    ticker -= frame;
    if (ticker < 0.f) {
      if (HeroActive() > 0) TrySpawn(_bird.get());
      // Restarts from a full second and drops the overshoot: if the ticker is at 0.01 and a frame
      // takes 0.02, it falls to -0.01 and goes back to 1, not 0.99.
      ticker = 1.f;
    }
    co_await engine::WaitFrame();
  }
}

engine::Routine HeroesGenerator::WaitClientOut() {
  // A template returns to the pool only through OnHeroMoveOut, so the size test keeps the day open
  // until that has happened, even if the spots already look empty.
  while (AnySpotHoldsCustomer() || _heroes.size() != _heroTemplates.size())
    co_await engine::WaitFrame();
  SetState(State::End);
}

bool HeroesGenerator::AnySpotHoldsCustomer() const {
  for (const auto& position : _standPositions) {
    if (!position || position->childCount() == 0) continue;
    if (position->GetChild(0)->GetComponent<IMoodChanger>() == nullptr) return true;
  }
  return false;
}

// --- arrivals --------------------------------------------------------------------------------

NPCType HeroesGenerator::SpawnType(const Weights& weights, float r) {
  float sum = 0.f;
  for (const auto& [kind, weight] : weights) {
    // With Bum 0.2 and VIP 0.1 in that order, r = 0.15 gives Bum, 0.25 gives VIP and 0.7 gives
    // Client. A weight of 0 covers no range and cannot be drawn, and kinds beyond a sum of 1 are
    // out of reach.
    if (sum <= r && r < sum + weight) return kind;
    sum += weight;
  }
  return NPCType::Client;
}

NPCType HeroesGenerator::SpawnType(const Weights& weights) {
  return SpawnType(weights, engine::Random::Range(0.f, 1.f));
}

bool HeroesGenerator::SpawHero() {
  std::vector<SpotSlot*> free;
  for (const auto& slot : Slots)
    if (slot->SlotFree()) free.push_back(slot.get());
  if (free.empty()) return false;
  SpotSlot& spot = *free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];

  Weights weights;
  // Visitors go into the draw before the VIP, so they take the lower part of the range. The VIP
  // does not depend on _herosCount and can be drawn in an empty café.
  for (const auto& spawner : _NPCSpanwers) {
    if (spawner && spawner->Chancse() != 0.f && _herosCount > 0)
      AddWeight(weights, spawner->_type, spawner->Chancse());
  }
  if (VIPSpawner* vip = VIPSpawner::Instate()) AddWeight(weights, vip->_type, vip->Chancse());

  // The bum's spawner stands first in the list, the cat's second.
  const auto visitor = [&](std::size_t position) {
    if (position >= _NPCSpanwers.size() || !_NPCSpanwers[position]) return false;
    NPCSpawner* spawner = _NPCSpanwers[position].get();
    // Set before the try, because NPCSpawner::Spawn places its copy under _target.
    spawner->_target = spot.SlotPosition();
    return TrySpawn(spawner);
  };
  const NPCType kind = SpawnType(weights);
  switch (kind) {
    case NPCType::Bum:
      return visitor(0);
    case NPCType::Cat:
      return visitor(1);
    // These two do not come through the draw: DayTimer tries the bird and OnFoodAdd the spider.
    case NPCType::Bird:
    case NPCType::Spider:
      return false;
    case NPCType::VIP:
    case NPCType::Client:
      break;
  }

  if (_heroes.empty()) {
    engine::Log::Error("Not enough heroes.");
    return false;
  }
  // Never the last of the pool (the one back most recently) while it holds others.
  const std::size_t index =
      _heroes.size() > 1
          ? static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_heroes.size()) - 1))
          : 0;
  Hero* hero = PlaceFromPool(index, spot);
  if (hero == nullptr) return false;
  hero->HeroStartPay.Subscribe(Core::Handler(this, &HeroesGenerator::OnHeroLeft));
  hero->HeroExpel.Subscribe(Core::Handler(this, &HeroesGenerator::OnHeroLeft));
  // The VIP flag and the count are set before OnHeroSpawn is registered, so its listeners see both
  // up to date.
  hero->IsVip = kind == NPCType::VIP;
  ++_herosCount;
  OnHeroSpawn.Register(hero);
  return true;
}

Hero* HeroesGenerator::SpawnTutorialHero() {
  if (IngameProcessController::DayType() != DayType::Tutorial) return nullptr;
  SpotSlot* spot = nullptr;
  for (const auto& slot : Slots) {
    if (slot->SlotFree()) {
      spot = slot.get();
      break;
    }
  }
  if (spot == nullptr) {
    engine::Log::Error("Not spawn tutorial hero. Not enough spots.");
    return nullptr;
  }
  if (_heroes.empty()) {
    engine::Log::Error("Not spawn tutorial hero. Not enough heroes.");
    return nullptr;
  }
  // Index 0 makes the lesson's customers come in a fixed order: the pool starts in template order
  // and returned templates join at the back. These customers are not added to _herosCount, so
  // OnHeroLeft is not subscribed for them.
  Hero* hero = PlaceFromPool(0, *spot);
  if (hero == nullptr) return nullptr;
  OnHeroSpawn.Register(hero);
  return hero;
}

Hero* HeroesGenerator::PlaceFromPool(std::size_t index, SpotSlot& slot) {
  Hero* hero = engine::Instantiate(_heroes[index].get(), slot.SlotPosition());
  if (hero == nullptr) return nullptr;
  // OnHeroMoveOut finds the template by this name; without a match the pool would stay one short
  // and the day would not end. The name is copied before the erase, after which the index points
  // at another entry or past the end.
  hero->gameObject()->name(_heroes[index]->gameObject()->name());
  _heroes.erase(_heroes.begin() + static_cast<std::ptrdiff_t>(index));
  hero->HeroMoveOut.Subscribe(Core::Handler(this, &HeroesGenerator::OnHeroMoveOut));
  slot.StartMoodChange.Subscribe(MoodHandler(hero));
  std::erase_if(_customers, [](const engine::Ref<Hero>& customer) { return !customer; });
  _customers.push_back(hero);
  return hero;
}

// PlaceFromPool subscribes and OnHeroMoveOut unsubscribes with a handler built here, so both carry
// the same owner and the same kind of callback. Building one of them elsewhere could break the
// match.
Core::Handler<void(float)> HeroesGenerator::MoodHandler(Hero* hero) {
  return Core::Handler(hero, [customer = engine::Ref<Hero>(hero)](float scale) {
    if (Hero* live = customer.get()) live->OnMoodStartChange(scale);
  });
}

bool HeroesGenerator::TrySpawn(Spawner* _spawner) {
  if (_spawner == nullptr) return false;
  IMoodChanger* mood = nullptr;
  if (!_spawner->Spawn(mood)) return false;
  // A visitor without an IMoodChanger still counts as a success, but there is nothing to announce.
  if (mood != nullptr) NPCSpawn.Register(mood);
  return true;
}

// --- customers and stations ------------------------------------------------------------------

void HeroesGenerator::OnHeroMoveOut(Hero* _hero) {
  if (_hero == nullptr) return;
  const std::string& name = _hero->gameObject()->name();
  for (const auto& hero : _heroTemplates) {
    if (hero && hero->gameObject()->name() == name) {
      _heroes.push_back(hero);
      break;
    }
  }
  // The customer's spot is not remembered, so its handler is taken off each slot in turn.
  for (const auto& slot : Slots) slot->StartMoodChange.Unsubscribe(MoodHandler(_hero));
  std::erase(_customers, engine::Ref<Hero>(_hero));
  // Destroyed last, since the steps above still use the customer and a reference to its object's
  // name.
  engine::Destroy(_hero->gameObject());
}

// Runs when a customer starts to pay or is expelled, which is before HeroMoveOut frees the
// template. The count therefore covers customers still waiting for food, not those still in the
// café.
void HeroesGenerator::OnHeroLeft(Hero* /*_target*/) {
  --_herosCount;
  engine::Log::Message(StringExt::Format("Count hero active:{0}", _herosCount));
}

void HeroesGenerator::OnFoodAdd(engine::GameObject* _targetTransform, int _spot) {
  if (!_spider) return;
  if (auto* spiders = dynamic_cast<SpiderSpawner*>(_spider.get())) {
    // The target is set before the try and stays set if the try fails; the next food event
    // overwrites it.
    spiders->_target = _targetTransform;
    spiders->_spot = _spot;
  }
  TrySpawn(_spider.get());
}

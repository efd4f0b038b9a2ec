#pragma once
// HeroesGenerator: the arrival phase of a working day. It keeps the day clock, brings a new
// arrival to a random free spot after random pauses (an ordinary customer, a VIP, or the bum or
// cat in a customer's place), tries to send the bird once a second while customers wait and the
// spider whenever food settles on a station, and registers EndDay once the clock has run out and
// every customer has left. On tutorial days it stays idle while the lesson places its own
// customers (SpawnTutorialHero), and starts the ordinary arrival phase when the lesson ends.
//
// States: WaitStart -> Start -> Spawn -> Wait -> End; TutorialDay until the lesson ends.
//   Init()        (StartInit) the clock is set to the level's DayTime; TutorialDay on a tutorial
//                 day, WaitStart otherwise.
//   OnDayStart()  (StartDay, EndTutorialTime) starts the arrivals and the clock, from WaitStart
//                 or TutorialDay only: a second start changes nothing.
//   SetState(s)   ignored while in TutorialDay. Start runs Generate and DayTimer and goes on to
//                 Spawn; Wait stops both and waits for the last customer to walk out; End
//                 registers EndDay.
//
// The pool `_heroes` holds the templates not in the café right now. An arrival takes one of them
// (never the last of the pool while it holds others), a customer that has walked out gives its
// template back (found by name) and is destroyed. The day ends when no spot holds a customer and
// the pool is full again; a bum or cat still standing does not hold it up.
//
// Each customer is subscribed to its spot's StartMoodChange; that handler does nothing once the
// customer is gone, and it is taken off the spot when the customer has walked out.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/Handler.h"
#include "core/events/TypeEvent.h"
#include "data/NPCType.h"
#include "day/customers/Hero.h"
#include "day/customers/MoodChanger.h"
#include "day/generation/Spawner.h"
#include "day/generation/SpotSlot.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class HeroesGenerator : public engine::Component {
 public:
  enum class State : int { WaitStart = 0, Start = 1, Spawn = 2, Wait = 3, End = 4, TutorialDay = 5 };

  // The draw's weights by arrival kind, in insertion order; a kind stands at most once.
  using Weights = std::vector<std::pair<NPCType, float>>;

  Core::TypeEvent<> EndDay;
  Core::TypeEvent<Hero*> OnHeroSpawn;
  Core::TypeEvent<IMoodChanger*> NPCSpawn;
  std::vector<engine::Ref<engine::GameObject>> _standPositions;
  std::vector<engine::Ref<Hero>> _heroTemplates;
  std::vector<engine::Ref<Hero>> _heroes;
  std::vector<engine::Ref<NPCSpawner>> _NPCSpanwers;
  // The bird's and the spider's spawners (the special visitors); optional. The spider's is
  // pointed at the station before each try when it is a SpiderSpawner.
  engine::Ref<Spawner> _bird;
  engine::Ref<Spawner> _spider;
  float _dayTime = 0.f;
  std::string _logLine;  // the pause line, made in place each time
  State _state = State::WaitStart;
  bool _canSpawnVip = false;
  std::vector<std::unique_ptr<SpotSlot>> Slots;

  void Init();
  void OnDayStart();
  void SetState(State newState);
  // One arrival at a random free spot; false when it was skipped (no free spot, empty pool,
  // a visitor that did not come). The bum and the cat are drawn only while a customer waits for
  // food and their spawner's visitor is away; the bum is served by the spawner at position 0 of
  // `_NPCSpanwers`, the cat by position 1 (a missing one skips the arrival). The VIP's weight
  // comes from VIPSpawner::Instate() when the scene has one.
  bool SpawHero();
  // The next scripted customer at the first free spot, on a tutorial day only; null (with an
  // error line when spots or templates are missing) otherwise.
  Hero* SpawnTutorialHero();
  // Asks the spawner for a visitor; on success registers NPCSpawn with it. Null: false.
  bool TrySpawn(Spawner* _spawner);

  // Customers' channels: HeroMoveOut -> OnHeroMoveOut; HeroStartPay, HeroExpel -> OnHeroLeft.
  void OnHeroMoveOut(Hero* _hero);
  void OnHeroLeft(Hero* _target);
  // StartCoock of every plate, griddle and coffee machine: food settled on `_targetTransform`
  // of station kind `_spot` (0 plate, 1 griddle, 2 coffee machine). The spider's spawner is
  // pointed there and tried, whatever the state of the day.
  void OnFoodAdd(engine::GameObject* _targetTransform, int _spot);

  // What arrives for a draw r in [0, 1]: walking the weights in order with a running sum a from
  // 0, the first kind with a <= r < a + weight; Client when none.
  static NPCType SpawnType(const Weights& weights, float r);
  // The same with a fresh uniform draw r in [0, 1].
  static NPCType SpawnType(const Weights& weights);

  // The remaining fraction of the arrival phase: 1 at its start, 0 (or slightly below) at its end;
  // 0 when the level has no DayTime.
  float DayProcess() const;
  int CountSpots() const { return static_cast<int>(_standPositions.size()); }
  int HerosCount() const { return _herosCount; }
  int HeroActive() const { return _herosCount; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Generate();
  engine::Routine DayTimer();
  engine::Routine WaitClientOut();

  // Places a copy of pool entry `index` on `slot`, named like its template, subscribed to the
  // spot's StartMoodChange and to HeroMoveOut; null when the template is gone.
  Hero* PlaceFromPool(std::size_t index, SpotSlot& slot);
  // Whether some stand position holds a customer (its first child is not a mood changer).
  bool AnySpotHoldsCustomer() const;
  static Core::Handler<void(float)> MoodHandler(Hero* hero);

  struct StationChannel {
    engine::Ref<engine::Component> station;
    Core::TypeEvent<engine::GameObject*, int>* channel;
  };

  int _herosCount = 0;
  // The stations whose StartCoock we listen to, and the customers whose channels we listen to.
  std::vector<StationChannel> _stations;
  std::vector<engine::Ref<Hero>> _customers;
};

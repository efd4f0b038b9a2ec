#pragma once
// TutorialDay: the scripted lesson of a tutorial day (one per café scene).
//
// One tutorial customer comes in with its fixed order; every station and storage is switched off
// and a pointing hand shows one step at a time, lighting only what that step needs. Doing the
// step moves the script on; a food dropped in the wrong place takes it one step back.
//
// Nine scripts share one state machine (`State`, 0 to 134):
//   Basic 1-20 (café 0's tutorial day, and any lesson without a script of its own), Extra filling
//   21-35, Mixer 36-43, Dessert 44-49, Rock 50-66, Kawai 67-83, Geek 84-98, Powdering 99-119,
//   Mexico 120-134. Each script's entry actions live in its own TutorialScript*.cpp file; Rock
//   and Kawai share theirs (TutorialScriptRock.cpp), as do Geek and Powdering
//   (TutorialScriptGeek.cpp). The Kawai script ends through Rock's coin and end states (64, 66).
//
// StartDay (subscribed to IngameProcessController::StartDay by the day flow on a tutorial day):
// ignored unless the state is Free. Switches every plate, coffee machine unit, griddle unit,
// mixer, storage and the trash can off, chooses the first state by InGameTutorialController::
// Type (TutoralDay: by café index 1 -> 50, 2 -> 67, 3 -> 84, 4 -> 120, otherwise 1;
// ExtraFilling 21; Mixer 36; Dessert 44; Powdering 99; anything else 1) and enters it.
//
// SetState(s): stores s, resets the step signal `_newStap` to Wait, takes back every subscription
// the previous state made (the step handlers and the storage, drag, station and customer
// channels), runs the state's entry actions and starts its wait:
//   - pointer for a time: the hand at the target for that many seconds of real time, then next;
//   - pointer until the signal: the hand at the target; every frame (the first check at once) the
//     signal is looked at: Next -> the next state, Prev -> the previous one;
//   - plain wait: the same without a hand.
// An entry action may enter another state at once (a step whose result the scene already holds);
// that state's entry then runs in the same call and its wait is the one started. The states that
// no script enters (19, 61, 62, 65, 78, 79, 81, 82, 83, 97, 109, 118, 133) and Free do nothing.
// In the Geek and Powdering scripts the griddle unit keeps its food one level down (on the first
// child of its first child); their griddle checks look there.
//
// The hand: a copy of `_pointer` named "Pointer", a child of this object, at the target's world
// position. Orientation code 0: as the template; 2: mirrored left-right (customer, coin); 4:
// mirrored both ways and turned by 360 degrees (mixer, dessert storage); any other n: turned by
// n x 90 degrees.
//
// Step handlers: OnNextStap(obj) / OnPrevStap(obj) keep obj in `_lastObj` and signal Next / Prev;
// OnNextStapTwo(coins, tips, hero) keeps the customer and signals Next; OnNextStapOne() /
// OnPrevStapOne() (the drag channels) clear `_lastObj` and signal Next / Prev.
//
// End of day: the generator's EndDay is registered. End of lesson: the lesson's stations are made
// interactive, the lesson is over (Type Free), its mark goes into Game::Player().Tutorial and
// InGameTutorialController::EndTutorialTime is registered, on which every station recomputes its
// availability and the day flow carries on with an ordinary day.
//
// Faults: a lesson whose scene references are missing or a tutorial customer that cannot be
// placed (no free spot, empty pool) logs one line
// "TutorialDay: <reason>; the lesson is skipped and the day goes on as an ordinary day." and ends
// the lesson without its mark (EndTutorialTime, and the trash can back on), so the kitchen never
// stays switched off.
// Food the player put down before the lesson began makes a take step skip its drop step; what
// that drop step would have switched on is switched on all the same:
//   - a coffee step entered while the machine already holds a full cup goes straight on to
//     lifting it (its EndCook will not come again); so does a cooking wait entered while its unit
//     already holds cooked food; and a cooking wait puts its unit in service, so that a lift that
//     goes nowhere puts the food back on it;
//   - a Rock, Kawai or Mexico take step that finds its base on the plate puts the plate in
//     service: the topping goes onto that plate next.
//
// Destruction: StartDay is taken off IngameProcessController::StartDay, and every subscription
// and the hand go.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/events/Handler.h"
#include "core/events/TypeEvent.h"
#include "core/events/TypeEventSender.h"
#include "data/FoodEnums.h"
#include "day/DayLesson.h"
#include "kitchen/drag/Draggable.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class CoffeeMachine;
class Container;
class Food;
class Griddle;
class Hero;
class HeroesGenerator;
class Mixer;
class Plate;
class TrashCan;

class TutorialDay : public DayLesson {
 public:
  enum class StapState : int { Wait = 0, Next = 1, Prev = 2 };

  enum class State : int {
    Free = 0,
    // Basic
    StartTutorialDay = 1, TargetNewHero = 2, TargetNewOrderBun = 3, TargetNewBun = 4,
    TargetToPlate = 5, TargetSausageContainer = 6, TargetToGriddle = 7, WaitPreparingSausage = 8,
    GetPreparingSausage = 9, TargetToBunPlate = 10, TergetToComplitBun = 11,
    TargetToClientForBun = 12, TargetNewOrderCoffee = 13, TargetToCoffeeMachines = 14,
    WaitPreparingCoffee = 15, TargetToPreparingCoffee = 16, TargetToClientForCoffee = 17,
    GetCoins = 18, WaitHeroExit = 19, EndTutorialDay = 20,
    // Extra filling
    StartTutorialDayE = 21, TargetNewOrderBunE = 22, TargetNewBunE = 23, TargetToPlateE = 24,
    TargetSausageContainerE = 25, TargetToGriddleE = 26, WaitPreparingSausageE = 27,
    GetPreparingSausageE = 28, TargetToBunPlateE = 29, TargetNewExtraE = 30,
    TargetToBunPlateExtraE = 31, TergetToComplitBunE = 32, TargetToClientForBunE = 33,
    GetCoinsE = 34, EndTutorialDayE = 35,
    // Mixer
    StartTutorialDayM = 36, TargetNewOrderMixerM = 37, TargetNewMixerM = 38,
    WaitPreparingMixerM = 39, GetPreparingMixerM = 40, TargetToClientForMixerM = 41,
    GetCoinsM = 42, EndTutorialDayM = 43,
    // Dessert
    StartTutorialDayD = 44, TargetNewOrderDessert = 45, TargetNewDessert = 46,
    TargetToClientForDessert = 47, GetCoinsD = 48, EndTutorialDayD = 49,
    // Rock
    StartTutorialDayRock = 50, TargetNewHeroRock = 51, TargetNewOrderBaseRock = 52,
    TargetNewBaseRock = 53, TargetToPlateRock = 54, TargetAmanitaRock = 55,
    TargetAmanitaToBaseRock = 56, TargetToComplitPizzaRock = 57, TargetToForgeRock = 58,
    WaitPreparingPizzaRock = 59, GetPreparingPizzaRock = 60, TargetToPlatePrepareRock = 61,
    TergetToPlateComplitPizzaRock = 62, TargetToClientForBaseRock = 63, GetCoinsRock = 64,
    WaitHeroExitRock = 65, EndTutorialDayRock = 66,
    // Kawai
    StartTutorialDayKawai = 67, TargetNewHeroKawai = 68, TargetNewOrderBaseKawai = 69,
    TargetNewBaseKawai = 70, TargetToPlateKawai = 71, TargetAmanitaKawai = 72,
    TargetAmanitaToBaseKawai = 73, TargetToComplitBiscuitKawai = 74, TargetToForgeKawai = 75,
    WaitPreparingBiscuitKawai = 76, GetPreparingBiscuitKawai = 77,
    TargetToPlatePrepareKawai = 78, TergetToPlateComplitBiscuitKawai = 79,
    TargetToClientForBaseKawai = 80, GetCoinsKawai = 81, WaitHeroExitKawai = 82,
    EndTutorialDayKawai = 83,
    // Geek
    StartTutorialDayGeek = 84, TargetNewHeroGeek = 85, TargetNewBox = 86, SetBoxGeek = 87,
    TargetToPlateGeek = 88, TargetNoodleContainer = 89, TargetToGriddleGeek = 90,
    WaitPreparingNoodleGeek = 91, GetPreparingNoodleGeek = 92, TargetToBunPlateGeek = 93,
    TergetToPlateComplitNoodGeek = 94, TargetToClientForBoxGeek = 95, GetCoinsGeek = 96,
    WaitHeroExitGeek = 97, EndTutorialDayGeek = 98,
    // Powdering
    StartTutorialDayGeekP = 99, TargetNewHeroGeekP = 100, TargetNewBoxP = 101,
    SetBoxGeekP = 102, TargetToPlateGeekP = 103, TargetNoodleContainerP = 104,
    TargetToGriddleGeekP = 105, WaitPreparingNoodleGeekP = 106, GetPreparingNoodleGeekP = 107,
    TargetToBunPlateGeekP = 108, TergetToPlateComplitNoodGeekP = 109,
    TargetConstructorContainerP = 110, TargetToGriddleConstructorGeekP = 111,
    WaitPreparingConstructorGeekP = 112, GetPreparingConstructorGeekP = 113,
    TargetToBunPlateGeekConstructorP = 114, TergetToPlateComplitConstructorGeekP = 115,
    TargetToClientForBoxGeekP = 116, GetCoinsGeekP = 117, WaitHeroExitGeekP = 118,
    EndTutorialDayGeekP = 119,
    // Mexico
    StartTutorialDayMexico = 120, TargetNewHeroMexico = 121, TargetListMexico = 122,
    TargetPitaContainer = 123, TargetToGriddleMexico = 124, WaitPreparingPitaMexico = 125,
    GetPreparingPitaMexico = 126, TargetToBunPlateMexico = 127,
    TergetToPlateComplitPitaMexico = 128, TargetTomatoContainer = 129, TargetToPlateMexico = 130,
    TargetToClientMexico = 131, GetCoinsMexico = 132, WaitHeroExitMexico = 133,
    EndTutorialDayMexico = 134,
  };

  // Scene references.
  engine::Ref<HeroesGenerator> _hg;
  engine::Ref<Container> _bunContainer;
  engine::Ref<Container> _sausageContainer;
  engine::Ref<Container> _extraContainer;
  engine::Ref<Container> _dessertContainer;
  engine::Ref<Container> _circleContainer;
  engine::Ref<Container> _firstContainer;
  engine::Ref<Container> _secondContainer;
  engine::Ref<Mixer> _mixer;
  engine::Ref<Plate> _plate;
  engine::Ref<Griddle> _griddle;
  engine::Ref<Griddle> _forge;
  engine::Ref<CoffeeMachine> _coffeeMach;
  engine::Ref<TrashCan> _trashCan;
  engine::Ref<engine::GameObject> _pointer;

  // Run-time state.
  State _state = State::Free;
  StapState _newStap = StapState::Wait;
  engine::Ref<engine::Component> _lastObj;
  engine::Ref<Hero> _tutorialHero;
  engine::Ref<engine::GameObject> _coin;
  engine::Ref<Food> _bun;
  engine::Ref<Food> _sausage;
  engine::Ref<Food> _coffee;
  engine::Ref<Food> _extra;
  engine::Ref<Food> _cup;
  engine::Ref<Food> _dessert;
  engine::Ref<Food> _circleBase;
  engine::Ref<Food> _firstExtra;
  engine::Ref<Food> _constructor;

  void StartDay() override;
  void SetState(State state);

  void OnNextStap(Food* obj);
  void OnNextStap(Hero* obj);
  void OnPrevStap(Food* obj);
  void OnNextStapTwo(uint32_t coins, uint32_t tips, Hero* hero);
  void OnNextStapOne();
  void OnPrevStapOne();

  // The hand shown now, or none.
  engine::GameObject* PointerView() const { return _pointerView.get(); }
  // The hand shown now waits for the player (rather than showing something for a moment).
  bool PointerWaitsForPlayer() const { return _pointerView && _pointerWaits; }

 protected:
  void OnDestroy() override;

 private:
  // How a state waits once its entry actions have run.
  struct Wait {
    enum class Kind { None, Timed, Pointer, Plain };
    Kind kind = Kind::None;
    engine::GameObject* target = nullptr;
    int code = 0;
    float seconds = 0.f;
    State next = State::Free;
    State prev = State::Free;
  };

  // Entry actions of each script; they return the state's wait (None when they entered another
  // state or ended the script).
  Wait Enter(State state);
  Wait EnterBasic(State state);
  Wait EnterExtraFilling(State state);
  Wait EnterMixer(State state);
  Wait EnterDessert(State state);
  // Rock (50-66) and Kawai (67-83).
  Wait EnterForge(State state);
  // Geek (84-98) and Powdering (99-119).
  Wait EnterBox(State state);
  Wait EnterMexico(State state);

  // Waits.
  static Wait Show(engine::GameObject* target, int code, State next);
  static Wait Point(engine::GameObject* target, int code, State next, State prev = State::Free);
  static Wait Plain(State next);
  Wait Jump(State state);

  // Step patterns.
  Wait Arrival(State next);
  Wait TakeFrom(Container* storage, int code, State next);
  Wait DropOn(Food* food, engine::GameObject* target, int code, State next, State back);
  Wait Lift(Food* food, int code, State next);
  Wait CookedAt(Griddle* unit, State next);
  Wait Coin(State next, State end);
  Wait EndOfDay();
  void EndOfLesson();
  // The steps the Basic and Extra-filling scripts share (states 4 to 9); Geek and Powdering
  // repeat them too.
  Wait TakeBase(State skipTo, State next);
  Wait BaseToPlate(State next, State back);
  Wait TakeCooked(State skipTo, State next);
  Wait ToGriddle(State next, State back);
  Wait WaitCooked(State next);
  Wait LiftCooked(State next);

  // Ends the lesson so the day goes on as an ordinary day, after one log line.
  void Skip(const std::string& reason);
  // The first missing scene reference the lesson starting at `first` needs, or empty.
  std::string MissingReference(State first) const;
  static State FirstState();

  void StartWait(const Wait& wait);
  engine::Routine WaitStap(Wait wait, unsigned generation);
  void ShowPointer(engine::GameObject* target, int code);
  void HidePointer();

  // The food the last handler call brought, or null.
  Food* LastFood() const;
  // The world object of the first order item of this kind, or null.
  engine::GameObject* OrderItem(::FoodType type) const;
  // The world object of the first order item whose ingredients contain this one, or null.
  engine::GameObject* OrderItemWith(::Ingredient ingredient) const;
  // The food on the first child of the plate's first child node, or null.
  Food* FoodOnPlate() const;
  // Whether the first child of the griddle's first child node holds something.
  bool GriddleHoldsBelow() const;
  // The food lying cooked on `unit`, or null.
  static Food* CookedOn(Griddle* unit);
  static engine::GameObject* ObjectOf(const engine::Component* component);
  bool OrderHas(::FoodType type) const;
  static engine::GameObject* CoinOf(Hero* hero);
  // Whether `node`'s child `index` exists and holds something.
  static bool HoldsSomething(engine::GameObject* node, int index);

  void SwitchEverythingOff();

  template <class Owner, class... A>
  void Follow(Owner* owner, Core::TypeEvent<A...> Owner::*channel,
              const Core::Handler<void(A...)>& handler) {
    if (owner == nullptr) return;
    (owner->*channel).Subscribe(handler);
    engine::Ref<Owner> ref(owner);
    _unfollow.push_back([ref, channel, handler] {
      if (Owner* alive = ref.get()) (alive->*channel).Unsubscribe(handler);
    });
  }
  void FollowUnder(Core::TypeEventSender<Draggable::Sender>& channel, const Draggable::Sender& key,
                   const Core::Handler<void()>& handler);
  void UnfollowAll();

  std::vector<std::function<void()>> _unfollow;
  engine::Ref<engine::GameObject> _pointerView;
  bool _pointerWaits = false;
  // Renewed by every state entry, so that the wait of a state left meanwhile stops.
  unsigned _generation = 0;
};

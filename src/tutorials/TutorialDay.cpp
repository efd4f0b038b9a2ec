/*
 * Drives a tutorial lesson as a state machine whose routines wait for the next step. StartDay
 * picks the first state, checks the scene references it needs, switches the kitchen off and calls
 * SetState. SetState cleans up after the old state, lets Enter set up the new one and hands the
 * returned Wait to StartWait. Step handlers only record Next or Prev in _newStap; WaitStap polls
 * it frame by frame and calls SetState again. _generation ties a routine to the state that started
 * it: SetState, Skip and OnDestroy raise it, and an older routine then stops.
 */
#include "tutorials/TutorialDay.h"

#include "day/IngameProcessController.h"
#include "day/customers/Hero.h"
#include "day/generation/HeroesGenerator.h"
#include "kitchen/TrashCan.h"
#include "kitchen/drag/Draggable.h"
#include "kitchen/food/Food.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/machines/Mixer.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "tutorials/InGameTutorialController.h"

ENGINE_COMPONENT(TutorialDay) {
  type.Field("_hg", &TutorialDay::_hg)
      .Field("_bunContainer", &TutorialDay::_bunContainer)
      .Field("_sausageContainer", &TutorialDay::_sausageContainer)
      .Field("_extraContainer", &TutorialDay::_extraContainer)
      .Field("_dessertContainer", &TutorialDay::_dessertContainer)
      .Field("_circleContainer", &TutorialDay::_circleContainer)
      .Field("_firstContainer", &TutorialDay::_firstContainer)
      .Field("_secondContainer", &TutorialDay::_secondContainer)
      .Field("_mixer", &TutorialDay::_mixer)
      .Field("_plate", &TutorialDay::_plate)
      .Field("_griddle", &TutorialDay::_griddle)
      .Field("_forge", &TutorialDay::_forge)
      .Field("_coffeeMach", &TutorialDay::_coffeeMach)
      .Field("_trashCan", &TutorialDay::_trashCan)
      .Field("_pointer", &TutorialDay::_pointer)
      .Field("_state", &TutorialDay::_state)
      .Field("_newStap", &TutorialDay::_newStap)
      .Field("_lastObj", &TutorialDay::_lastObj)
      .Field("_tutorialHero", &TutorialDay::_tutorialHero)
      .Field("_coin", &TutorialDay::_coin)
      .Field("_bun", &TutorialDay::_bun)
      .Field("_sausage", &TutorialDay::_sausage)
      .Field("_coffee", &TutorialDay::_coffee)
      .Field("_extra", &TutorialDay::_extra)
      .Field("_cup", &TutorialDay::_cup)
      .Field("_dessert", &TutorialDay::_dessert)
      .Field("_circleBase", &TutorialDay::_circleBase)
      .Field("_firstExtra", &TutorialDay::_firstExtra)
      .Field("_constructor", &TutorialDay::_constructor);
}

namespace {

using State = TutorialDay::State;

int Number(State state) { return static_cast<int>(state); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Starting

TutorialDay::State TutorialDay::FirstState() {
  // For TutoralDay the café index chooses the variant, so café 2 starts at StartTutorialDayKawai;
  // an index or lesson type without a case of its own falls back to StartTutorialDay.
  switch (InGameTutorialController::Type()) {
    case TutorialType::TutoralDay:
      switch (IngameProcessController::Restaurant()) {
        case 1: return State::StartTutorialDayRock;
        case 2: return State::StartTutorialDayKawai;
        case 3: return State::StartTutorialDayGeek;
        case 4: return State::StartTutorialDayMexico;
        default: return State::StartTutorialDay;
      }
    case TutorialType::ExtraFilling: return State::StartTutorialDayE;
    case TutorialType::Mixer: return State::StartTutorialDayM;
    case TutorialType::Dessert: return State::StartTutorialDayD;
    case TutorialType::Powdering: return State::StartTutorialDayGeekP;
    default: return State::StartTutorialDay;
  }
}

// Lists the links the first state needs and returns the name of the first unset one, or an empty
// string. With _plate and _griddle both unset, only "_plate" is named.
std::string TutorialDay::MissingReference(State first) const {
  struct Need {
    bool present;
    const char* name;
  };
  std::vector<Need> needs{{static_cast<bool>(_hg), "_hg"}, {static_cast<bool>(_pointer), "_pointer"}};
  switch (first) {
    case State::StartTutorialDay:
    case State::StartTutorialDayE:
      needs.push_back({static_cast<bool>(_bunContainer), "_bunContainer"});
      needs.push_back({static_cast<bool>(_sausageContainer), "_sausageContainer"});
      needs.push_back({static_cast<bool>(_plate), "_plate"});
      needs.push_back({static_cast<bool>(_griddle), "_griddle"});
      if (first == State::StartTutorialDay)
        needs.push_back({static_cast<bool>(_coffeeMach), "_coffeeMach"});
      else
        needs.push_back({static_cast<bool>(_extraContainer), "_extraContainer"});
      break;
    case State::StartTutorialDayM:
      needs.push_back({static_cast<bool>(_mixer), "_mixer"});
      break;
    case State::StartTutorialDayD:
      needs.push_back({static_cast<bool>(_dessertContainer), "_dessertContainer"});
      break;
    case State::StartTutorialDayRock:
    case State::StartTutorialDayKawai:
      needs.push_back({static_cast<bool>(_circleContainer), "_circleContainer"});
      needs.push_back({static_cast<bool>(_firstContainer), "_firstContainer"});
      needs.push_back({static_cast<bool>(_plate), "_plate"});
      needs.push_back({static_cast<bool>(_forge), "_forge"});
      break;
    case State::StartTutorialDayGeek:
    case State::StartTutorialDayGeekP:
      needs.push_back({static_cast<bool>(_bunContainer), "_bunContainer"});
      needs.push_back({static_cast<bool>(_sausageContainer), "_sausageContainer"});
      if (first == State::StartTutorialDayGeekP)
        needs.push_back({static_cast<bool>(_secondContainer), "_secondContainer"});
      needs.push_back({static_cast<bool>(_plate), "_plate"});
      needs.push_back({static_cast<bool>(_griddle), "_griddle"});
      break;
    case State::StartTutorialDayMexico:
      needs.push_back({static_cast<bool>(_bunContainer), "_bunContainer"});
      needs.push_back({static_cast<bool>(_extraContainer), "_extraContainer"});
      needs.push_back({static_cast<bool>(_plate), "_plate"});
      needs.push_back({static_cast<bool>(_griddle), "_griddle"});
      break;
    default:
      break;
  }
  for (const Need& need : needs)
    if (!need.present) return need.name;
  return {};
}

void TutorialDay::StartDay() {
  if (_state != State::Free) return;
  const State first = FirstState();
  const std::string missing = MissingReference(first);
  if (!missing.empty()) {
    Skip("the scene reference `" + missing + "` is missing");
    return;
  }
  // Has to precede SetState: run afterwards, it would switch off again whatever the first state
  // had enabled.
  SwitchEverythingOff();
  SetState(first);
}

void TutorialDay::SwitchEverythingOff() {
  for (Plate* plate : engine::FindObjectsOfType<Plate>(true)) plate->Interactive = false;
  for (CoffeeMachine* unit : engine::FindObjectsOfType<CoffeeMachine>(true)) unit->Interactive = false;
  for (Griddle* unit : engine::FindObjectsOfType<Griddle>(true)) unit->Interactive = false;
  for (Mixer* mixer : engine::FindObjectsOfType<Mixer>(true)) mixer->Interactive = false;
  for (Container* storage : engine::FindObjectsOfType<Container>(true)) storage->Interactive(false);
  if (_trashCan) _trashCan->Interactive = false;
}

void TutorialDay::Skip(const std::string& reason) {
  engine::Log::Warning("TutorialDay: " + reason +
                       "; the lesson is skipped and the day goes on as an ordinary day.");
  ++_generation;
  UnfollowAll();
  HidePointer();
  // The stations recompute their availability at the end of a lesson; the trash can has no
  // rule of its own and is simply switched back on.
  if (_trashCan) _trashCan->Interactive = true;
  // Set before the event, so that listeners reading the type already find Free.
  InGameTutorialController::Type(TutorialType::Free);
  InGameTutorialController::EndTutorialTime.Register();
}

// ---------------------------------------------------------------------------------------------
// Entering a state and waiting

void TutorialDay::SetState(State state) {
  ++_generation;
  _state = state;
  // Cleared before Enter, so a signal meant for the old state cannot complete the new one, while
  // one raised during Enter still counts.
  _newStap = StapState::Wait;
  // The old handlers go before Enter adds new ones; the other way round the new ones would be
  // removed as well.
  UnfollowAll();
  HidePointer();
  // When Enter calls Jump, a nested SetState has already started the right wait, and the empty
  // Wait that comes back starts no second one.
  StartWait(Enter(state));
}

TutorialDay::Wait TutorialDay::Enter(State state) {
  // The ranges leave no gap from 1 to 134: 35 goes to EnterExtraFilling, 36 to EnterMixer.
  // Renumbering State means moving these bounds too.
  const int n = Number(state);
  if (n >= 1 && n <= 20) return EnterBasic(state);
  if (n >= 21 && n <= 35) return EnterExtraFilling(state);
  if (n >= 36 && n <= 43) return EnterMixer(state);
  if (n >= 44 && n <= 49) return EnterDessert(state);
  if (n >= 50 && n <= 83) return EnterForge(state);
  if (n >= 84 && n <= 119) return EnterBox(state);
  if (n >= 120 && n <= 134) return EnterMexico(state);
  return {};
}

void TutorialDay::StartWait(const Wait& wait) {
  if (wait.kind == Wait::Kind::None) return;
  if (wait.kind != Wait::Kind::Plain) ShowPointer(wait.target, wait.code);
  _pointerWaits = wait.kind == Wait::Kind::Pointer;
  StartRoutine(WaitStap(wait, _generation));
}

engine::Routine TutorialDay::WaitStap(Wait wait, unsigned generation) {
  // A timed wait does not look at _newStap, so signals during it neither shorten nor redirect it.
  if (wait.kind == Wait::Kind::Timed) {
    co_await engine::WaitRealSeconds(wait.seconds);
    // Another SetState, Skip or OnDestroy may have happened during the wait; this routine must
    // then leave the newer state alone.
    if (generation != _generation) co_return;
    HidePointer();
    SetState(wait.next);
    co_return;
  }
  while (generation == _generation) {
    // _newStap holds a single value, so of two signals between polls the later wins. The first
    // check comes before any frame wait.
    if (_newStap == StapState::Next) {
      HidePointer();
      SetState(wait.next);
      co_return;
    }
    if (_newStap == StapState::Prev) {
      HidePointer();
      SetState(wait.prev);
      co_return;
    }
    co_await engine::WaitFrame();
  }
}

// Shows the hand for one second of real time, then goes on to next whatever the player does.
TutorialDay::Wait TutorialDay::Show(engine::GameObject* target, int code, State next) {
  Wait wait;
  wait.kind = Wait::Kind::Timed;
  wait.target = target;
  wait.code = code;
  wait.seconds = 1.f;
  wait.next = next;
  return wait;
}

// The hand stays until a handler records a step: Next leads to next and Prev to prev, with no time
// limit.
TutorialDay::Wait TutorialDay::Point(engine::GameObject* target, int code, State next,
                                     State prev) {
  Wait wait;
  wait.kind = Wait::Kind::Pointer;
  wait.target = target;
  wait.code = code;
  wait.next = next;
  wait.prev = prev;
  return wait;
}

TutorialDay::Wait TutorialDay::Plain(State next) {
  Wait wait;
  wait.kind = Wait::Kind::Plain;
  wait.next = next;
  return wait;
}

TutorialDay::Wait TutorialDay::Jump(State state) {
  SetState(state);
  return {};
}

// ---------------------------------------------------------------------------------------------
// The hand

void TutorialDay::ShowPointer(engine::GameObject* target, int code) {
  if (target == nullptr || !_pointer) return;
  engine::GameObject* view = engine::Instantiate(_pointer.get(), gameObject());
  if (view == nullptr) return;
  view->name("Pointer");
  view->SetActive(true);
  view->position(target->position());
  // Code 0 keeps the copy's own orientation, 1 and 3 turn it by 90 and 270, 2 mirrors it sideways
  // and 4 mirrors it both ways; the full turn of 360 leaves the angle unchanged.
  if (code == 2) {
    view->localScale({-1.f, 1.f, 0.f});
  } else if (code == 4) {
    view->localScale({-1.f, -1.f, 0.f});
    view->localRotation(360.f);
  } else if (code != 0) {
    view->localRotation(static_cast<float>(code) * 90.f);
  }
  _pointerView = view;
}

void TutorialDay::HidePointer() {
  if (engine::GameObject* view = _pointerView.get()) engine::Destroy(view);
  // Cleared so that a second call finds nothing to destroy; WaitStap and the SetState it calls
  // both hide the hand.
  _pointerView = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Step handlers

void TutorialDay::OnNextStap(Food* obj) {
  // The handler only records the step. The state changes later, in WaitStap, so UnfollowAll does
  // not run while the channel is still calling its handlers.
  _lastObj = obj;
  _newStap = StapState::Next;
}

void TutorialDay::OnNextStap(Hero* obj) {
  _lastObj = obj;
  _newStap = StapState::Next;
}

void TutorialDay::OnPrevStap(Food* obj) {
  _lastObj = obj;
  _newStap = StapState::Prev;
}

void TutorialDay::OnNextStapTwo(uint32_t, uint32_t, Hero* hero) {
  _lastObj = hero;
  _newStap = StapState::Next;
}

void TutorialDay::OnNextStapOne() {
  // This signal carries no object, so the one from an earlier step must not linger.
  _lastObj = nullptr;
  _newStap = StapState::Next;
}

void TutorialDay::OnPrevStapOne() {
  _lastObj = nullptr;
  _newStap = StapState::Prev;
}

void TutorialDay::FollowUnder(Core::TypeEventSender<Draggable::Sender>& channel,
                              const Draggable::Sender& key, const Core::Handler<void()>& handler) {
  // An empty key gets no subscription, and so no entry to undo.
  if (key.empty()) return;
  channel.Subscribe(key, handler);
  // The channel is held by reference and must outlive the entry; key and handler are copies, so
  // Unsubscribe gets the same pair.
  _unfollow.push_back([&channel, key, handler] { channel.Unsubscribe(key, handler); });
}

void TutorialDay::UnfollowAll() {
  // Emptying the member first keeps the loop valid even if a step adds to or clears _unfollow.
  std::vector<std::function<void()>> unfollow;
  unfollow.swap(_unfollow);
  for (auto& step : unfollow) step();
}

void TutorialDay::OnDestroy() {
  ++_generation;
  // Handled apart from _unfollow, which is emptied at every state change.
  IngameProcessController::StartDay.Unsubscribe(StartDayHandler());
  UnfollowAll();
  HidePointer();
}

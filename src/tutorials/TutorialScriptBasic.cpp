// The Basic script (states 1 to 20): a bun with a sausage, then a coffee, then the coin.
// Also the steps 4 to 9 that the Extra-filling script repeats.
#include "day/customers/Hero.h"
#include "kitchen/food/Food.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "tutorials/TutorialDay.h"

using State = TutorialDay::State;

namespace {
// Walks the player through one whole order: each step prepares the kitchen and returns a Wait,
// mostly built from the state that comes next. EnterBasic picks the step, while the bun and
// sausage work sits in helpers that take their target states as arguments, so another script can
// run the same steps with its own states. The food in hand passes from step to step through _bun,
// _sausage and _coffee. Where a place is already filled, Jump passes over the steps that would
// fill it.
constexpr void (TutorialDay::*kNextFood)(Food*) = &TutorialDay::OnNextStap;
}  // namespace

// A bun already on the plate is adopted as _bun, and both the taking and the dropping step are
// passed over: TargetNewBun then leads straight to TargetSausageContainer, without TargetToPlate.
TutorialDay::Wait TutorialDay::TakeBase(State skipTo, State next) {
  engine::GameObject* place = _plate ? _plate->gameObject() : nullptr;
  if (HoldsSomething(place, 0)) {
    engine::GameObject* held = place->GetChild(0)->GetChild(0);
    _bun = held->GetComponent<Food>();
    return Jump(skipTo);
  }
  return TakeFrom(_bunContainer.get(), 0, next);
}

TutorialDay::Wait TutorialDay::BaseToPlate(State next, State back) {
  if (_bunContainer) _bunContainer->Interactive(false);
  // Set afresh on each entry, so a bun taken again after going back to the taking step replaces
  // the earlier one.
  _bun = LastFood();
  if (_plate) _plate->Interactive = true;
  return DropOn(_bun.get(), _plate ? _plate->gameObject() : nullptr, 0, next, back);
}

TutorialDay::Wait TutorialDay::TakeCooked(State skipTo, State next) {
  // Food already on the griddle skips the taking and the dropping step. _sausage is not set on
  // this path, so LiftCooked fills it in when it is empty.
  if (HoldsSomething(_griddle ? _griddle->gameObject() : nullptr, 0)) return Jump(skipTo);
  return TakeFrom(_sausageContainer.get(), 0, next);
}

TutorialDay::Wait TutorialDay::ToGriddle(State next, State back) {
  if (_sausageContainer) _sausageContainer->Interactive(false);
  _sausage = LastFood();
  if (_griddle) _griddle->Interactive = true;
  return DropOn(_sausage.get(), _griddle ? _griddle->gameObject() : nullptr, 0, next, back);
}

TutorialDay::Wait TutorialDay::WaitCooked(State next) { return CookedAt(_griddle.get(), next); }

TutorialDay::Wait TutorialDay::LiftCooked(State next) {
  if (!_sausage) _sausage = LastFood();
  // The Wait from Lift is dropped and the one from Point is returned; both are given the same next
  // state.
  Lift(_sausage.get(), 0, next);
  return Point(_griddle ? _griddle->gameObject() : nullptr, 0, next);
}

TutorialDay::Wait TutorialDay::EnterBasic(State state) {
  engine::GameObject* customer = _tutorialHero ? _tutorialHero->gameObject() : nullptr;
  switch (state) {
    case State::StartTutorialDay:
      return Arrival(State::TargetNewHero);
    case State::TargetNewHero:
      return Show(customer, 2, State::TargetNewOrderBun);
    case State::TargetNewOrderBun:
      return Show(OrderItem(::FoodType::Base), 0, State::TargetNewBun);
    case State::TargetNewBun:
      return TakeBase(State::TargetSausageContainer, State::TargetToPlate);
    case State::TargetToPlate:
      return BaseToPlate(State::TargetSausageContainer, State::TargetNewBun);
    case State::TargetSausageContainer:
      return TakeCooked(State::WaitPreparingSausage, State::TargetToGriddle);
    case State::TargetToGriddle:
      return ToGriddle(State::WaitPreparingSausage, State::TargetSausageContainer);
    case State::WaitPreparingSausage:
      return WaitCooked(State::GetPreparingSausage);
    case State::GetPreparingSausage:
      return LiftCooked(State::TargetToBunPlate);
    case State::TargetToBunPlate:
      // BaseToPlate also switches the plate on, but TakeBase can jump past it, so the plate is
      // switched on here as well.
      if (_plate) _plate->Interactive = true;
      return DropOn(_sausage.get(), _bun ? _bun->gameObject() : nullptr, 0,
                    State::TergetToComplitBun, State::GetPreparingSausage);
    case State::TergetToComplitBun:
      if (_griddle) _griddle->Interactive = false;
      return Lift(_bun.get(), 0, State::TargetToClientForBun);
    case State::TargetToClientForBun:
      return DropOn(_bun.get(), customer, 2, State::TargetNewOrderCoffee,
                    State::TergetToComplitBun);
    case State::TargetNewOrderCoffee:
      // An order with no drink goes straight to the coin, past the four coffee steps.
      if (!OrderHas(::FoodType::Drink)) return Jump(State::GetCoins);
      return Show(OrderItem(::FoodType::Drink), 0, State::TargetToCoffeeMachines);
    case State::TargetToCoffeeMachines: {
      CoffeeMachine* machine = _coffeeMach.get();
      if (HoldsSomething(machine ? machine->gameObject() : nullptr, 1))
        return Jump(State::WaitPreparingCoffee);
      // The handler is attached before this step switches the machine on, so a start made from
      // then on is heard.
      Follow(machine, &CoffeeMachine::StartCoockF, Core::Handler(this, &TutorialDay::OnNextStapOne));
      if (machine) machine->Interactive = true;
      return Point(machine ? machine->gameObject() : nullptr, 0, State::WaitPreparingCoffee);
    }
    case State::WaitPreparingCoffee: {
      CoffeeMachine* machine = _coffeeMach.get();
      Follow(machine, &CoffeeMachine::EndCook, Core::Handler<void(Food*)>(this, kNextFood));
      // A cup that is full already will not be announced again: go on to lifting it.
      if (machine && machine->_state == CoffeeMachine::State::Full && machine->_coffee)
        OnNextStap(machine->_coffee.get());
      return Plain(State::TargetToPreparingCoffee);
    }
    case State::TargetToPreparingCoffee:
      if (_coffeeMach) _coffeeMach->Interactive = false;
      // A cup set by an earlier entry is kept, since the carry to the customer names this state as
      // its way back.
      if (!_coffee) _coffee = LastFood();
      return Lift(_coffee.get(), 0, State::TargetToClientForCoffee);
    case State::TargetToClientForCoffee:
      return DropOn(_coffee.get(), customer, 2, State::GetCoins, State::TargetToPreparingCoffee);
    case State::GetCoins:
      return Coin(State::EndTutorialDay, State::EndTutorialDay);
    case State::EndTutorialDay:
      return EndOfDay();
    default:
      return {};
  }
}

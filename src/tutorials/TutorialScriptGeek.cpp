// The Geek script (states 84 to 98): a box on the plate, noodles cooked on the griddle put into
// it, the box to the customer, the coin, the end of the day. The Powdering script (99 to 119)
// takes the same first ten steps fifteen states further on, then cooks a powdering (the second
// storage's food) on the griddle, puts it into the box too, and ends as a lesson. The griddle
// unit of this café keeps its food on the first child of its first child.
#include "data/Game.h"
#include "day/customers/Hero.h"
#include "kitchen/TrashCan.h"
#include "kitchen/food/Food.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "tutorials/TutorialDay.h"

using State = TutorialDay::State;

namespace {

// The steps both scripts take, counted from each script's first state.
enum BoxStep : int {
  kArrival = 0,
  kShowCustomer = 1,
  kShowOrder = 2,
  kTakeBox = 3,
  kBoxToPlate = 4,
  kTakeNoodles = 5,
  kNoodlesToGriddle = 6,
  kCooking = 7,
  kLiftCooked = 8,
  kNoodlesToBox = 9,
};

}  // namespace

TutorialDay::Wait TutorialDay::EnterBox(State state) {
  engine::GameObject* customer = ObjectOf(_tutorialHero.get());
  engine::GameObject* box = ObjectOf(_bun.get());
  engine::GameObject* griddle = ObjectOf(_griddle.get());
  switch (state) {
    // Geek, after the noodles are in the box.
    case State::TergetToPlateComplitNoodGeek:
      if (_forge) _forge->Interactive = false;
      return Lift(_bun.get(), 0, State::TargetToClientForBoxGeek);
    case State::TargetToClientForBoxGeek:
      return DropOn(_bun.get(), customer, 2, State::GetCoinsGeek,
                    State::TergetToPlateComplitNoodGeek);
    case State::GetCoinsGeek:
      return Coin(State::EndTutorialDayGeek, State::EndTutorialDayGeek);
    case State::EndTutorialDayGeek:
      return EndOfDay();

    // Powdering, after the noodles are in the box.
    case State::TargetConstructorContainerP:
      if (GriddleHoldsBelow()) return Jump(State::WaitPreparingConstructorGeekP);
      return TakeFrom(_secondContainer.get(), 0, State::TargetToGriddleConstructorGeekP);
    case State::TargetToGriddleConstructorGeekP:
      if (_secondContainer) _secondContainer->Interactive(false);
      _constructor = LastFood();
      if (_griddle) _griddle->Interactive = true;
      return DropOn(_constructor.get(), griddle, 0, State::WaitPreparingConstructorGeekP,
                    State::TargetConstructorContainerP);
    case State::WaitPreparingConstructorGeekP:
      return CookedAt(_griddle.get(), State::GetPreparingConstructorGeekP);
    case State::GetPreparingConstructorGeekP:
      if (!_constructor) _constructor = LastFood();
      Lift(_constructor.get(), 0, State::TargetToBunPlateGeekConstructorP);
      return Point(griddle, 0, State::TargetToBunPlateGeekConstructorP);
    case State::TargetToBunPlateGeekConstructorP:
      if (_plate) _plate->Interactive = true;
      return DropOn(_constructor.get(), box, 0, State::TergetToPlateComplitConstructorGeekP,
                    State::GetPreparingConstructorGeekP);
    case State::TergetToPlateComplitConstructorGeekP:
      if (_forge) _forge->Interactive = false;
      return Lift(_bun.get(), 0, State::TargetToClientForBoxGeekP);
    case State::TargetToClientForBoxGeekP:
      return DropOn(_bun.get(), customer, 2, State::GetCoinsGeekP,
                    State::TergetToPlateComplitConstructorGeekP);
    case State::GetCoinsGeekP:
      return Coin(State::EndTutorialDayGeekP, State::EndTutorialDayGeekP);
    case State::EndTutorialDayGeekP: {
      for (Container* storage : {_bunContainer.get(), _secondContainer.get()})
        if (storage) storage->Interactive(true);
      if (_griddle) _griddle->Interactive = true;
      if (_coffeeMach) _coffeeMach->Interactive = true;
      if (_trashCan) _trashCan->Interactive = true;
      auto& taught = Game::Player().Tutorial;
      if (!taught.TutorialFoodTypeExist(::FoodType::Powdering))
        taught.TutorialFoodType.push_back(::FoodType::Powdering);
      EndOfLesson();
      return {};
    }
    default:
      break;
  }

  const bool powdering = static_cast<int>(state) >= static_cast<int>(State::StartTutorialDayGeekP);
  const int first =
      static_cast<int>(powdering ? State::StartTutorialDayGeekP : State::StartTutorialDayGeek);
  const auto step = [first](BoxStep n) { return static_cast<State>(first + n); };
  switch (static_cast<int>(state) - first) {
    case kArrival:
      return Arrival(step(kShowCustomer));
    case kShowCustomer:
      return Show(customer, 2, step(kShowOrder));
    case kShowOrder:
      return Show(OrderItem(::FoodType::Base), 0, step(kTakeBox));
    case kTakeBox:
      return TakeBase(step(kTakeNoodles), step(kBoxToPlate));
    case kBoxToPlate:
      return BaseToPlate(step(kTakeNoodles), step(kTakeBox));
    case kTakeNoodles:
      if (GriddleHoldsBelow()) return Jump(step(kCooking));
      return TakeFrom(_sausageContainer.get(), 0, step(kNoodlesToGriddle));
    case kNoodlesToGriddle:
      return ToGriddle(step(kCooking), step(kTakeNoodles));
    case kCooking:
      return WaitCooked(step(kLiftCooked));
    case kLiftCooked:
      return LiftCooked(step(kNoodlesToBox));
    case kNoodlesToBox:
      if (_plate) _plate->Interactive = true;
      return DropOn(
          _sausage.get(), box, 0,
          powdering ? State::TargetConstructorContainerP : State::TergetToPlateComplitNoodGeek,
          step(kLiftCooked));
    default:
      return {};
  }
}

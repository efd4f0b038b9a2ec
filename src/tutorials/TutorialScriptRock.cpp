// The Rock script (states 50 to 66) and the Kawai script (67 to 83): a base from the circle
// storage goes on the plate, its topping from the first storage goes on it, the forge bakes both,
// and the baked base goes to the customer. Rock's base is the `CircleBase`, Kawai's the
// `BiscuitWhite`. Kawai takes the same steps seventeen states further on, and ends through
// Rock's coin and end-of-day states (64, 66); 61, 62, 65 and 78, 79, 81, 82, 83 are never entered.
#include "day/customers/Hero.h"
#include "kitchen/food/Food.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "tutorials/TutorialDay.h"

using State = TutorialDay::State;

namespace {

// The steps of both scripts, counted from each script's first state.
enum ForgeStep : int {
  kArrival = 0,
  kShowCustomer = 1,
  kShowOrder = 2,
  kTakeBase = 3,
  kBaseToPlate = 4,
  kTakeTopping = 5,
  kToppingOnBase = 6,
  kLiftBase = 7,
  kBaseToForge = 8,
  kBaking = 9,
  kLiftBaked = 10,
  kBaseToCustomer = 13,
};

}  // namespace

TutorialDay::Wait TutorialDay::EnterForge(State state) {
  switch (state) {
    case State::GetCoinsRock:
      return Coin(State::EndTutorialDayRock, State::EndTutorialDayRock);
    case State::EndTutorialDayRock:
      return EndOfDay();
    default:
      break;
  }
  const bool kawai = static_cast<int>(state) >= static_cast<int>(State::StartTutorialDayKawai);
  const int first =
      static_cast<int>(kawai ? State::StartTutorialDayKawai : State::StartTutorialDayRock);
  const auto step = [first](ForgeStep n) { return static_cast<State>(first + n); };
  engine::GameObject* customer = ObjectOf(_tutorialHero.get());
  engine::GameObject* forge = ObjectOf(_forge.get());

  switch (static_cast<int>(state) - first) {
    case kArrival:
      return Arrival(step(kShowCustomer));
    case kShowCustomer:
      return Show(customer, 2, step(kShowOrder));
    case kShowOrder:
      return Show(OrderItemWith(kawai ? ::Ingredient::BiscuitWhite : ::Ingredient::CircleBase), 0,
                  step(kTakeBase));
    case kTakeBase:
      if (Food* held = FoodOnPlate()) {
        // The skipped drop step would have put the plate in service; the filling needs it.
        _circleBase = held;
        if (_plate) _plate->Interactive = true;
        return Jump(step(kTakeTopping));
      }
      return TakeFrom(_circleContainer.get(), 0, step(kBaseToPlate));
    case kBaseToPlate:
      if (_circleContainer) _circleContainer->Interactive(false);
      _circleBase = LastFood();
      if (_plate) _plate->Interactive = true;
      return DropOn(_circleBase.get(), ObjectOf(_plate.get()), 0, step(kTakeTopping),
                    step(kTakeBase));
    case kTakeTopping:
      return TakeFrom(_firstContainer.get(), 0, step(kToppingOnBase));
    case kToppingOnBase:
      if (!_firstExtra) _firstExtra = LastFood();
      return DropOn(_firstExtra.get(), ObjectOf(_circleBase.get()), 0, step(kLiftBase),
                    step(kTakeTopping));
    case kLiftBase:
      if (_firstContainer) _firstContainer->Interactive(false);
      return Lift(_circleBase.get(), 0, step(kBaseToForge));
    case kBaseToForge:
      if (_forge) _forge->Interactive = true;
      return DropOn(_circleBase.get(), forge, 0, step(kBaking), step(kLiftBase));
    case kBaking:
      return CookedAt(_forge.get(), step(kLiftBaked));
    case kLiftBaked:
      if (!_circleBase) _circleBase = LastFood();
      Lift(_circleBase.get(), 0, step(kBaseToCustomer));
      return Point(forge, 0, step(kBaseToCustomer));
    case kBaseToCustomer:
      if (_plate) _plate->Interactive = false;
      return DropOn(_circleBase.get(), customer, 2, State::GetCoinsRock, step(kLiftBaked));
    default:
      return {};
  }
}

// The Mexico script (states 120 to 134): the pita is baked on the griddle first, then put on the
// plate and filled with the extra storage's food, then carried to the customer. While the filling
// step runs the pita cannot be lifted; it is released again for the last carry. The step after
// the filling is state 128, entered from 130; 133 is never entered.
#include "day/customers/Hero.h"
#include "kitchen/food/Food.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "tutorials/TutorialDay.h"

using State = TutorialDay::State;

TutorialDay::Wait TutorialDay::EnterMexico(State state) {
  engine::GameObject* customer = ObjectOf(_tutorialHero.get());
  engine::GameObject* griddle = ObjectOf(_griddle.get());
  switch (state) {
    case State::StartTutorialDayMexico:
      return Arrival(State::TargetNewHeroMexico);
    case State::TargetNewHeroMexico:
      return Show(customer, 2, State::TargetListMexico);
    case State::TargetListMexico:
      return Show(OrderItem(::FoodType::Base), 0, State::TargetPitaContainer);
    case State::TargetPitaContainer:
      if (Food* held = FoodOnPlate()) {
        // The skipped drop step would have put the plate in service; the filling needs it.
        _bun = held;
        if (_plate) _plate->Interactive = true;
        return Jump(State::TargetTomatoContainer);
      }
      return TakeFrom(_bunContainer.get(), 0, State::TargetToGriddleMexico);
    case State::TargetToGriddleMexico:
      if (_bunContainer) _bunContainer->Interactive(false);
      _bun = LastFood();
      if (_griddle) _griddle->Interactive = true;
      return DropOn(_bun.get(), griddle, 0, State::WaitPreparingPitaMexico,
                    State::TargetPitaContainer);
    case State::WaitPreparingPitaMexico:
      return CookedAt(_griddle.get(), State::GetPreparingPitaMexico);
    case State::GetPreparingPitaMexico:
      if (!_bun) _bun = LastFood();
      Lift(_bun.get(), 0, State::TargetToBunPlateMexico);
      return Point(griddle, 0, State::TargetToBunPlateMexico);
    case State::TargetToBunPlateMexico:
      if (_plate) _plate->Interactive = true;
      return DropOn(_bun.get(), ObjectOf(_plate.get()), 0, State::TargetTomatoContainer,
                    State::GetPreparingPitaMexico);
    case State::TargetTomatoContainer:
      if (_bun) _bun->Interactive(false);
      return TakeFrom(_extraContainer.get(), 0, State::TargetToPlateMexico);
    case State::TargetToPlateMexico:
      if (!_extra) _extra = LastFood();
      return DropOn(_extra.get(), ObjectOf(_bun.get()), 0, State::TergetToPlateComplitPitaMexico,
                    State::TargetTomatoContainer);
    case State::TergetToPlateComplitPitaMexico:
      if (_extraContainer) _extraContainer->Interactive(false);
      if (_bun) _bun->Interactive(true);
      return Lift(_bun.get(), 0, State::TargetToClientMexico);
    case State::TargetToClientMexico:
      return DropOn(_bun.get(), customer, 2, State::GetCoinsMexico,
                    State::TergetToPlateComplitPitaMexico);
    case State::GetCoinsMexico:
      return Coin(State::EndTutorialDayMexico, State::EndTutorialDayMexico);
    case State::EndTutorialDayMexico:
      return EndOfDay();
    default:
      return {};
  }
}

// The Extra-filling script (states 21 to 35): the bun with its sausage, then an extra filling on
// top; the lesson ends with the coin and the day goes on.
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

// Teaches adding an extra filling by running the bun and sausage steps through the same helpers as
// the Basic script, each given this script's own states. The filling is then taken into _extra and
// dropped on _bun, and the finished bun goes to the customer. Steps switch storages and the
// griddle off once they are done with, so the last state has to switch them on again before play
// continues.
TutorialDay::Wait TutorialDay::EnterExtraFilling(State state) {
  engine::GameObject* customer = _tutorialHero ? _tutorialHero->gameObject() : nullptr;
  switch (state) {
    case State::StartTutorialDayE:
      return Arrival(State::TargetNewOrderBunE);
    case State::TargetNewOrderBunE:
      return Show(OrderItem(::FoodType::Base), 0, State::TargetNewBunE);
    case State::TargetNewBunE:
      // With a bun already on the plate this goes to TargetSausageContainerE, past TargetToPlateE.
      return TakeBase(State::TargetSausageContainerE, State::TargetToPlateE);
    case State::TargetToPlateE:
      return BaseToPlate(State::TargetSausageContainerE, State::TargetNewBunE);
    case State::TargetSausageContainerE:
      return TakeCooked(State::WaitPreparingSausageE, State::TargetToGriddleE);
    case State::TargetToGriddleE:
      return ToGriddle(State::WaitPreparingSausageE, State::TargetSausageContainerE);
    case State::WaitPreparingSausageE:
      return WaitCooked(State::GetPreparingSausageE);
    case State::GetPreparingSausageE:
      return LiftCooked(State::TargetToBunPlateE);
    case State::TargetToBunPlateE:
      // The way back is the lifting step, so the cooked sausage is picked up again and no new one
      // is cooked.
      return DropOn(_sausage.get(), _bun ? _bun->gameObject() : nullptr, 0,
                    State::TargetNewExtraE, State::GetPreparingSausageE);
    case State::TargetNewExtraE:
      // The sausage is on the bun by now, so the griddle stays off until the lesson ends.
      if (_griddle) _griddle->Interactive = false;
      return TakeFrom(_extraContainer.get(), 0, State::TargetToBunPlateExtraE);
    case State::TargetToBunPlateExtraE:
      if (!_extra) _extra = LastFood();
      return DropOn(_extra.get(), _bun ? _bun->gameObject() : nullptr, 0,
                    State::TergetToComplitBunE, State::TargetNewExtraE);
    case State::TergetToComplitBunE:
      if (_extraContainer) _extraContainer->Interactive(false);
      return Lift(_bun.get(), 0, State::TargetToClientForBunE);
    case State::TargetToClientForBunE:
      return DropOn(_bun.get(), customer, 2, State::GetCoinsE, State::TergetToComplitBunE);
    case State::GetCoinsE:
      return Coin(State::EndTutorialDayE, State::EndTutorialDayE);
    case State::EndTutorialDayE: {
      // Undoes the switching off done in BaseToPlate, ToGriddle and TergetToComplitBunE; without
      // this the three storages would stay off for the rest of the day.
      for (Container* storage : {_bunContainer.get(), _sausageContainer.get(), _extraContainer.get()})
        if (storage) storage->Interactive(true);
      if (_griddle) _griddle->Interactive = true;
      if (_coffeeMach) _coffeeMach->Interactive = true;
      if (_trashCan) _trashCan->Interactive = true;
      auto& taught = Game::Player().Tutorial;
      // Recorded once only, however often the lesson is played.
      if (!taught.TutorialFoodTypeExist(::FoodType::ExtraFilling))
        taught.TutorialFoodType.push_back(::FoodType::ExtraFilling);
      EndOfLesson();
      return {};
    }
    default:
      return {};
  }
}

// The Dessert script (states 44 to 49): take a dessert from its storage straight to the customer.
#include "data/Game.h"
#include "day/customers/Hero.h"
#include "kitchen/TrashCan.h"
#include "kitchen/food/Food.h"
#include "kitchen/storage/Container.h"
#include "tutorials/TutorialDay.h"

using State = TutorialDay::State;

// Teaches serving a dessert, which needs no cooking: the order is shown, the dessert is taken and
// then dropped on the customer, with _dessert carrying it between steps. The last state records
// the lesson in the player's data and ends the lesson, not the day.
TutorialDay::Wait TutorialDay::EnterDessert(State state) {
  engine::GameObject* customer = _tutorialHero ? _tutorialHero->gameObject() : nullptr;
  switch (state) {
    case State::StartTutorialDayD:
      return Arrival(State::TargetNewOrderDessert);
    case State::TargetNewOrderDessert:
      return Show(OrderItem(::FoodType::Dessert), 0, State::TargetNewDessert);
    case State::TargetNewDessert:
      return TakeFrom(_dessertContainer.get(), 4, State::TargetToClientForDessert);
    case State::TargetToClientForDessert:
      if (_dessertContainer) _dessertContainer->Interactive(false);
      // LastFood() is read only while _dessert is empty; one already set is kept.
      if (!_dessert) _dessert = LastFood();
      return DropOn(_dessert.get(), customer, 2, State::GetCoinsD, State::TargetNewDessert);
    case State::GetCoinsD:
      return Coin(State::EndTutorialDayD, State::EndTutorialDayD);
    case State::EndTutorialDayD: {
      if (_trashCan) _trashCan->Interactive = true;
      auto& taught = Game::Player().Tutorial;
      // The check keeps the list free of duplicates when the lesson is played again.
      if (!taught.TutorialFoodTypeExist(::FoodType::Dessert))
        taught.TutorialFoodType.push_back(::FoodType::Dessert);
      EndOfLesson();
      return {};
    }
    default:
      return {};
  }
}

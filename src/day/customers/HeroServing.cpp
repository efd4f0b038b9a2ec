// Serving a customer: a food dropped on it is compared with the dishes shown in its bubble.
#include <algorithm>

#include "data/achievements/AchievementController.h"
#include "day/IngameProcessController.h"
#include "day/customers/Hero.h"
#include "kitchen/food/FoodCookableBase.h"

// Returns true only after Serve has run. Something that is not food, or a customer who is not in
// Wait, gets a plain false with no penalty; a wrong dish goes on to the patience loss below.
bool Hero::TryTake(Draggable* draggable) {
  if (!PlaceForDraggable::TryTake(draggable) || _state != HeroState::Wait) return false;
  auto* food = dynamic_cast<Food*>(draggable);
  if (food == nullptr) return false;

  // Food that is not cookable has no cooking state and counts as ready. Cookable food in another
  // state skips the comparison and is treated like a wrong dish.
  const auto* cookable = dynamic_cast<const FoodCookableBase*>(food);
  const bool cooked = cookable == nullptr || cookable->State() == StateCookable::Сooked;
  if (cooked && food->FoodType() != ::FoodType::Garbage) {
    if (Food* match = Match(*food)) {
      Serve(*match, *food);
      return true;
    }
  }
  if (IngameProcessController::DayType() == DayType::Common) {
    _timeWait -= kDishReward * _heroWaitTime;
    Play(_soundNotOk);
  }
  return false;
}

Food* Hero::Match(const Food& food) const {
  const int cafe = IngameProcessController::Restaurant();
  const bool ignoreOrder = cafe != 0 && cafe != 4;
  for (const auto& item : _order)
    if (item && Food::Equal(*item, food, ignoreOrder)) return item.get();

  // The second pass is only for food with a non-empty IgnoreOrder(). It searches from the back, so
  // of two equal dishes the later is served, while the first pass takes the earlier.
  const auto* filled = dynamic_cast<const FoodWithFilling*>(&food);
  if (filled == nullptr || filled->IgnoreOrder().empty()) return nullptr;
  for (auto it = _order.rbegin(); it != _order.rend(); ++it) {
    auto* item = dynamic_cast<FoodWithFilling*>(it->get());
    if (item != nullptr && FoodWithFilling::Equal(*item, *filled)) return item;
  }
  return nullptr;
}

void Hero::Serve(Food& match, Food& food) {
  if (match.FoodType() == ::FoodType::Base && match.Ingredients().size() >= 4)
    if (auto* achievements = AchievementController::Instate())
      achievements->Register(EventAchievementType::BigBurger);

  // The entry leaves _order before its object is destroyed, so the size and empty tests below
  // count only dishes still owed.
  std::erase_if(_order, [&](const engine::Ref<Food>& item) { return item.get() == &match; });
  engine::Destroy(match.gameObject());
  engine::Destroy(food.gameObject());
  _timeWait += kDishReward * _heroWaitTime;

  int next = _countPositionInOrder;
  if (next > 0) {
    // A refill at or above the limit is cut to the room left: if MaxInOrder were 3, with next 3
    // and one dish still owed, it becomes 2.
    if (next >= MaxInOrder) next = MaxInOrder - static_cast<int>(_order.size());
    CreateAndViewOrder(CreateFoodTypesInOrder(next));
  }
  // Tested after the refill, so the customer goes on to Pay only if no new dish was added either.
  if (_order.empty()) SetState(HeroState::Pay);
  else RefreshViewOrder();
  Play(_soundOk);
}

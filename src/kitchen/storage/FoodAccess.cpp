/*
 * Compares each entry's Day with the café's level, reading both afresh on every call. At level 3,
 * Day 3 is unlocked and new, Day 2 only unlocked, Day 4 locked.
 */
#include "kitchen/storage/FoodAccess.h"

#include <cstdint>

#include "data/Game.h"
#include "day/IngameProcessController.h"

namespace FoodAccess {

const std::vector<FoodAccessDay>& Days() {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<FoodAccessDay> none;
  const auto& cafes = Game::Config().Restaurants;
  const int index = IngameProcessController::Restaurant();
  if (index < 0 || index >= static_cast<int>(cafes.size())) return none;
  return cafes[static_cast<size_t>(index)].FoodAccessDays;
}

int Level() { return IngameProcessController::CurrentRestaurant().Level; }

bool Unlocked(const FoodAccessDay& entry) {
  return static_cast<int64_t>(entry.Day) <= static_cast<int64_t>(Level());
}

bool NewToday(const FoodAccessDay& entry) {
  return static_cast<int64_t>(entry.Day) == static_cast<int64_t>(Level());
}

}  // namespace FoodAccess

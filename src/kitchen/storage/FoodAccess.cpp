/*
 * Looks up the current café's unlock list and compares its entries with the café's level.
 */
#include "kitchen/storage/FoodAccess.h"

#include <cstdint>

#include "data/Game.h"
#include "data/Today.h"

namespace FoodAccess {

const std::vector<FoodAccessDay>& Days() {
  // Gives the returned reference something lasting to point at when the café index is out of
  // range.
  static const std::vector<FoodAccessDay> none;
  const auto& cafes = Game::Config().Restaurants;
  const int index = Today::Restaurant();
  if (index < 0 || index >= static_cast<int>(cafes.size())) return none;
  return cafes[static_cast<size_t>(index)].FoodAccessDays;
}

int Level() { return Today::CurrentRestaurant().Level; }

bool Unlocked(const FoodAccessDay& entry) {
  // An entry with Day 3 is locked at level 2 and unlocked from level 3 on.
  return static_cast<int64_t>(entry.Day) <= static_cast<int64_t>(Level());
}

bool NewToday(const FoodAccessDay& entry) {
  return static_cast<int64_t>(entry.Day) == static_cast<int64_t>(Level());
}

}  // namespace FoodAccess

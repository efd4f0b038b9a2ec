#pragma once
// Which ingredients the café on screen offers: its FoodAccessDays against its level.
//
//   Days()              the FoodAccessDays of the café on screen (empty when the configuration
//                       has no such café).
//   Level()             the café's level, as its progress record stores it.
//   Unlocked(entry)     entry.Day is not greater than Level().
//   NewToday(entry)     entry.Day equals Level().
#include <vector>

#include "data/config/FoodAccessDay.h"

namespace FoodAccess {

const std::vector<FoodAccessDay>& Days();
int Level();
bool Unlocked(const FoodAccessDay& entry);
bool NewToday(const FoodAccessDay& entry);

}  // namespace FoodAccess

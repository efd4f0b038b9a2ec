#pragma once
// From which café level an ingredient is offered. It is new on the level equal to Day; an
// ingredient without an entry is never offered.
#include <cstdint>

#include "data/FoodEnums.h"

struct FoodAccessDay {
  Ingredient Food = Ingredient::Bun;
  uint32_t Day = 0;
};

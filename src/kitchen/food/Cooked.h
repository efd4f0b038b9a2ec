#pragma once
// Whether a food is cooked: a cookable food in its cooked state, or a dish holding a cooked filling
// (a bun with a cooked sausage). The special visitors ask it of what they are given.
#include "kitchen/food/Food.h"
#include "kitchen/food/FoodWithFilling.h"
#include "kitchen/food/ICookable.h"

inline bool IsCooked(const Food& food) {
  const auto* cookable = dynamic_cast<const ICookable*>(&food);
  return cookable != nullptr && cookable->State() == StateCookable::Сooked;
}

inline bool CarriesCookedFilling(const Food& food) {
  const auto* base = dynamic_cast<const FoodWithFilling*>(&food);
  if (base == nullptr) return false;
  for (const FoodSimple* filling : base->Fillings())
    if (IsCooked(*filling)) return true;
  return false;
}

// Cooked itself or carrying a cooked filling.
inline bool CookedDish(const Food& food) { return IsCooked(food) || CarriesCookedFilling(food); }

#pragma once
// FoodSimple: a food of one ingredient (a filling, a dessert, a cup).
#include "kitchen/food/Food.h"

class FoodSimple : public Food {
 public:
  ::Ingredient Ingredient() const { return _ingredient; }
  std::vector<::Ingredient> Ingredients() const override { return {_ingredient}; }
};

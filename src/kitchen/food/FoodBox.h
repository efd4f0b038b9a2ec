#pragma once
// FoodBox: a box filled with different ingredients (one of each), in recipe order when
// `staticOrder`; from the second filling on, fillings are drawn in the order `_orderPowderings`
// gives. Its own ingredient is `ingridient`.
#include "kitchen/food/FoodWithFilling.h"

class FoodBox : public FoodWithFilling {
 public:
  bool staticOrder = false;
  ::Ingredient ingridient = ::Ingredient::Box;
  engine::Vec3 stateFrontPosition{0.f, 0.f, 0.f};
  std::vector<::Ingredient> _orderPowderings;

  bool TryAddFilling(FoodSimple* filling, bool ignoreState) override;
  std::vector<::Ingredient> Ingredients() const override;

 protected:
  void Awake() override;
};

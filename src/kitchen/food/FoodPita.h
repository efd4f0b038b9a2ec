#pragma once
// FoodPita: a cookable base whose fillings may have to come in recipe order (`staticOrder`), and
// whose "unusual" fillings (a sauce) go to their own node instead of the stack, once each.
#include "kitchen/food/FoodCookableBase.h"

class FoodPita : public FoodCookableBase {
 public:
  bool staticOrder = false;
  engine::Vec3 stateFrontPosition{0.f, 0.f, 0.f};
  engine::Ref<engine::GameObject> unusualFillingPosition;
  std::vector<::Ingredient> unusualFillingType;

  bool TryAddFilling(FoodSimple* filling, bool ignoreState) override;

 protected:
  void Awake() override;
};

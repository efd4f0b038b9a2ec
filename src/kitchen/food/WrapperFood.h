#pragma once
// WrapperFood: a temporary holder that collects fillings on a plate until the real base arrives
// (one of each ingredient, no role or state conditions).
#include "kitchen/food/FoodWithFilling.h"

class WrapperFood : public FoodWithFilling {
 public:
  // The live fillings.
  std::vector<::FoodSimple*> FoodSimple() const { return Fillings(); }

  // Each filling goes under `_placeContent` at `_offsetFilling` x n, its sorting orders raised by
  // n + 1 (n: fillings already held); a second filling of one ingredient is refused.
  bool TryAddFilling(::FoodSimple* filling, bool ignoreState) override;
  // The first filling with a sprite renderer gives a rectangle of its bounds' size whose minimum
  // corner lies at the bounds' centre (the plates' drop zone has always sat so); without one,
  // the 2 x 2 square centred on the wrapper.
  Rect ImageRect() const override;

 protected:
  void Awake() override;
};

#pragma once
// FoodCup: a simple food that stands in a cup holder, at the local position `Offest()`.
#include "kitchen/food/FoodSimple.h"
#include "platform/Vec.h"

class FoodCup : public FoodSimple {
 public:
  engine::Vec2 offset{0.f, 0.f};
  engine::Vec2 Offest() const { return offset; }
};

#pragma once
// FoodBiscuitBase: a biscuit that takes one filling of each role: an interlayer while raw (it
// changes the biscuit's look and goes to `_offsetFillingTransform`) and a powdering once cooked
// (to `_additionalOffsetFilling`); a burnt biscuit takes nothing.
#include "kitchen/food/FoodCookableBase.h"

class FoodBiscuitBase : public FoodCookableBase {
 public:
  engine::Ref<engine::GameObject> _additionalOffsetFilling;
  engine::Ref<engine::GameObject> _offsetFillingTransform;
  engine::SpritePtr _rawFull;
  engine::SpritePtr _cookedFull;

  StateCookable State() const override { return _stateCookable; }
  void State(StateCookable state) override;
  void ClearView() override;
  bool TryAddFilling(FoodSimple* filling, bool ignoreState) override;
};

#pragma once
// FoodCookableBase: a base cooked as a whole with whatever lies on it (a pita, a biscuit).
//
// From a plate it takes fillings only in `EnableCookableState`, and never a second filling of the
// same ingredient. Cooking it shows each filling's look for the new state (FooFeelingViewType),
// sets its cookable fillings cooked as well, and registers FoodGriddleGood; burning registers
// BurnFood and makes it garbage.
#include "kitchen/food/FoodWithFilling.h"
#include "kitchen/food/ICookable.h"
#include "platform/Sprite.h"

class FoodCookableBase : public FoodWithFilling, public ICookable {
 public:
  engine::SpritePtr _raw;
  engine::SpritePtr _cooked;
  engine::SpritePtr _burnt;
  StateCookable _stateCookable = StateCookable::Raw;
  engine::Ref<engine::SpriteRenderer> _render;
  StateCookable EnableCookableState = StateCookable::Raw;

  void Warning() override;
  StateCookable State() const override { return _stateCookable; }
  void State(StateCookable state) override;
  engine::SpriteRenderer* Renderer() const override { return _render.get(); }

  bool TryAddFilling(FoodSimple* filling, bool ignoreState) override;

 protected:
  void Awake() override;
  // Each filling with a FooFeelingViewType shows its view for this base and `state`, if any.
  void ShowFillingsFor(StateCookable state);
};

#pragma once
// FoodSimpleCookable: a simple food that cooks on the griddle (a sausage, a cutlet). Its own
// sprite renderer shows `_raw`, `_cooked` or `_burnt`; cooked and burnt refit its collider; a
// cooked food registers the achievement event FoodGriddleGood, a burnt one BurnFood and becomes
// garbage.
#include "kitchen/food/FoodSimple.h"
#include "kitchen/food/ICookable.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

class FoodSimpleCookable : public FoodSimple, public ICookable {
 public:
  engine::SpritePtr _raw;
  engine::SpritePtr _cooked;
  engine::SpritePtr _burnt;
  StateCookable _stateCookable = StateCookable::Raw;
  engine::Ref<engine::SpriteRenderer> _render;

  void State(StateCookable state) override;
  StateCookable State() const override { return _stateCookable; }
  void Warning() override;
  engine::SpriteRenderer* Renderer() const override { return _render.get(); }

 protected:
  void Awake() override;
};

// FoodNoodleBase: a cookable simple food with nothing added.
class FoodNoodleBase : public FoodSimpleCookable {};

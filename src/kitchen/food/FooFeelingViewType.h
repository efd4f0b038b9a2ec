#pragma once
// FooFeelingViewType: a filling that looks different depending on the base it lies on (and the
// base's cooking state). View gives the sprite of the first matching entry, or none.
#include <vector>

#include "data/FoodEnums.h"
#include "kitchen/food/ICookable.h"
#include "platform/Component.h"
#include "platform/Sprite.h"

struct ViewForType {
  Ingredient ingredient = Ingredient::Bun;
  StateCookable state = StateCookable::Raw;
  engine::SpritePtr sprite;
};

class FooFeelingViewType : public engine::Component {
 public:
  std::vector<ViewForType> _listView;

  engine::SpritePtr View(Ingredient ingredient) const;
  engine::SpritePtr View(Ingredient ingredient, StateCookable state) const;
};

#pragma once
// AchiveFlagView: the picture of a banner reward in an achievement's cell.
//
//   Ini(_sprite, inFlame)  in flame: `_flame` shown, the sprite on `_inFlameParent` at its own
//                          size, `_centerParent` hidden; otherwise `_flame` hidden and the sprite
//                          on `_centerParent`, shown.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"

class AchiveFlagView final : public engine::Component {
 public:
  engine::Ref<engine::Image> _inFlameParent;
  engine::Ref<engine::Image> _centerParent;
  engine::Ref<engine::Image> _flame;

  void Ini(const engine::SpritePtr& _sprite, bool inFlame);
};

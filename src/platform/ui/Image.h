#pragma once
// Image: a sprite stretched over its rect, tinted by its colour (Graphic.h). Without a sprite it
// fills the rect with its colour.
//
// preserveAspect keeps the sprite's proportions: the picture shrinks along the longer side to fit
// the rect, keeping the pivot point where it is. The pointer still hits the whole rect.
#include "platform/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
 public:
  SpritePtr sprite;
  bool preserveAspect = false;

  // The rect's size becomes the sprite's size in pixels (canvas units), with the current anchors.
  // Nothing happens without a sprite or without a RectTransform.
  void SetNativeSize();

  void Draw(const UiPlacement& placement, std::vector<DrawCommand>& out) const override;
};

}  // namespace engine

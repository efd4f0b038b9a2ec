#pragma once
// SpriteRenderer: draws a sprite at its object's world position, tinted by `color` (alpha
// included), sorted as every Renderer is (Renderer.h, SortingLayers.h, SortingGroup.h).
//
// Geometry, the same headless and in the window: the drawn size is the sprite's pixel size /
// its pixels per unit * the object's lossy scale; the sprite's pivot sits at the object's
// position; the picture turns with the object's world rotation. flipX / flipY mirror the picture
// about its pivot, and so does a negative scale (the two together cancel out). Without a sprite
// nothing is drawn.
#include <optional>

#include "platform/Color.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/WorldRect.h"

namespace engine {

class SpriteRenderer final : public Renderer {
 public:
  SpritePtr sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  // The world rectangle the picture covers (the box around it when turned). Without a sprite:
  // size 0 at the object's position.
  WorldRect Bounds() const;

  void Draw(std::vector<DrawCommand>& out) const override;
  // Animators tween `color`.
  std::optional<Color> AnimatedColor() const override { return color; }
  void SetAnimatedColor(Color tint) override { color = tint; }

 private:
  DrawCommand Command() const;
};

}  // namespace engine

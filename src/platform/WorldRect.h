#pragma once
// WorldRect: an axis-aligned rectangle in world units, given by its centre and size.
#include "platform/Vec.h"

namespace engine {

struct WorldRect {
  Vec2 center;
  Vec2 size;

  Vec2 min() const { return {center.x - size.x * 0.5f, center.y - size.y * 0.5f}; }
  Vec2 max() const { return {center.x + size.x * 0.5f, center.y + size.y * 0.5f}; }

  // The box around a rect of `size` whose `pivot` (0..1 from the left and from the bottom) sits
  // at `position`, turned by `degrees` counter-clockwise about the pivot.
  static WorldRect OfTurnedRect(Vec2 position, Vec2 size, Vec2 pivot, float degrees);
};

}  // namespace engine

#pragma once
// BoxCollider2D: a rectangle of `size` centred at `offset` in its object's local space (so it
// follows the object's world position, rotation and scale). The pointer goes down on the topmost
// enabled collider under it (PointerEvents.h).
#include "platform/Component.h"
#include "platform/Vec.h"

namespace engine {

class BoxCollider2D final : public Component {
 public:
  Vec2 size{1.f, 1.f};
  Vec2 offset{0.f, 0.f};

  // Whether the world point (x, y) lies inside the box (edges included).
  bool OverlapPoint(Vec2 world) const;
};

}  // namespace engine

/*
 * Tests the point in the object's local space, so comparing with half the size also works for a
 * rotated box.
 */
#include "platform/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  Vec3 local = gameObject()->InverseTransformPoint({world.x, world.y, gameObject()->position().z});
  return std::abs(local.x - offset.x) <= size.x * 0.5f && std::abs(local.y - offset.y) <= size.y * 0.5f;
}

}  // namespace engine

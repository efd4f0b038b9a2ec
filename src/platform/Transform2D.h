#pragma once
// Internal: the affine map of a transform. x and y are scaled, rotated about z and translated;
// z is scaled and offset on its own (the game is flat: rotation is about z only).
#include <cmath>
#include <numbers>

#include "platform/Vec.h"

namespace engine::detail {

struct Transform2D {
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f;  // x' = a x + b y + tx ; y' = c x + d y + ty
  float tx = 0.f, ty = 0.f;
  float zScale = 1.f, zOffset = 0.f;          // z' = zScale z + zOffset

  static Transform2D Local(Vec3 position, Vec3 scale, float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y,
            position.x,   position.y,    scale.z,      position.z};
  }

  Vec3 Apply(Vec3 p) const {
    return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, zScale * p.z + zOffset};
  }

  // This map, then `next`.
  Transform2D Then(const Transform2D& next) const {
    return {next.a * a + next.b * c,
            next.a * b + next.b * d,
            next.c * a + next.d * c,
            next.c * b + next.d * d,
            next.a * tx + next.b * ty + next.tx,
            next.c * tx + next.d * ty + next.ty,
            next.zScale * zScale,
            next.zScale * zOffset + next.zOffset};
  }

  // A degenerate map (a zero scale) inverts to the identity on that part.
  Transform2D Inverse() const {
    Transform2D inv;
    float det = a * d - b * c;
    if (det != 0.f) {
      inv.a = d / det;
      inv.b = -b / det;
      inv.c = -c / det;
      inv.d = a / det;
    }
    inv.tx = -(inv.a * tx + inv.b * ty);
    inv.ty = -(inv.c * tx + inv.d * ty);
    if (zScale != 0.f) inv.zScale = 1.f / zScale;
    inv.zOffset = -inv.zScale * zOffset;
    return inv;
  }
};

}  // namespace engine::detail

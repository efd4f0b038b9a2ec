/*
 * Computes the upright box around a turned rectangle by rotating its four corners about the pivot
 * and taking their extremes.
 */
#include "platform/WorldRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

WorldRect WorldRect::OfTurnedRect(Vec2 position, Vec2 size, Vec2 pivot, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(radians), s = std::sin(radians);
  // Edges are measured from the pivot: width 2 with pivot 0.25 gives left -0.5 and right 1.5.
  const float left = -pivot.x * size.x, right = (1.f - pivot.x) * size.x;
  const float bottom = -pivot.y * size.y, top = (1.f - pivot.y) * size.y;
  Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
  for (Vec2 corner : {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}}) {
    const Vec2 turned{corner.x * c - corner.y * s, corner.x * s + corner.y * c};
    low = {std::min(low.x, turned.x), std::min(low.y, turned.y)};
    high = {std::max(high.x, turned.x), std::max(high.y, turned.y)};
  }
  // The result is a centre and a size. Unturned, the example above has its centre 0.5 right of
  // `position` and keeps width 2.
  return {position + (low + high) * 0.5f, high - low};
}

}  // namespace engine

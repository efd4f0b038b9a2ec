/*
 * Converts between screen pixels and an object's own units, whose y axes point opposite ways.
 */
#include "platform/ui/UiPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 UiPlacement::ToLocal(Vec2 screen) const {
  return {scale.x != 0.f ? (screen.x - origin.x) / scale.x : 0.f,
          scale.y != 0.f ? (origin.y - screen.y) / scale.y : 0.f};
}

ScreenRect UiPlacement::OnScreen() const {
  // LocalMin is the lower corner: with origin.y 0, height 10, pivot 0.5 and scale 1 it lands at y
  // 5 and LocalMax at -5, so the top is the smaller value.
  const Vec2 a = ToScreen(LocalMin());
  const Vec2 b = ToScreen(LocalMax());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace engine

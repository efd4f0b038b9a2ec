#pragma once
// UiPlacement: where an interface object lies on the screen, as the canvas layout computes it
// (RectTransform.h). The object's rect is `size` in its own units with `pivot` at `origin`;
// `scale` says how many screen pixels one own unit covers on each axis (the canvas scale factor
// times the local scales of the object and its ancestors; negative when mirrored).
//
// Two spaces meet here: screen pixels ((0, 0) top-left, y down) and the object's local space
// (own units, y up, (0, 0) at the pivot point).
#include "platform/Vec.h"

namespace engine {

// An axis-aligned rectangle on the screen, in pixels: top-left corner, width and height.
struct ScreenRect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

  // Edges included.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct UiPlacement {
  Vec2 origin;               // screen pixels of the pivot point
  Vec2 size;                 // own units
  Vec2 pivot{0.5f, 0.5f};    // 0..1 from the left and from the bottom
  Vec2 scale{1.f, 1.f};      // screen pixels per own unit

  // The rect's lower-left and upper-right corners in local space.
  Vec2 LocalMin() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
  Vec2 LocalMax() const { return {(1.f - pivot.x) * size.x, (1.f - pivot.y) * size.y}; }

  Vec2 ToScreen(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y - local.y * scale.y}; }
  // The inverse of ToScreen; an axis of scale 0 maps to 0.
  Vec2 ToLocal(Vec2 screen) const;

  // The rect on the screen (mirroring folded back into a positive width and height).
  ScreenRect OnScreen() const;
  bool Contains(Vec2 screen) const { return OnScreen().Contains(screen); }
};

}  // namespace engine

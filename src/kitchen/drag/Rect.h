#pragma once
// An axis-aligned rectangle in world units: minimum corner (x, y), width and height. Drop zones
// and picture rectangles use it.
#include <algorithm>

#include "platform/Vec.h"

struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  static Rect Centered(engine::Vec2 center, engine::Vec2 size) {
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
  }
  engine::Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  engine::Vec2 size() const { return {width, height}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Edges included on the minimum side, excluded on the maximum side.
  bool Contains(engine::Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  // The smallest rectangle that holds both.
  static Rect Union(const Rect& a, const Rect& b) {
    const float minX = std::min(a.x, b.x), minY = std::min(a.y, b.y);
    return {minX, minY, std::max(a.xMax(), b.xMax()) - minX, std::max(a.yMax(), b.yMax()) - minY};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

#pragma once
// A picture as the game sees it: its name and geometry, known without drawing it, so the headless
// build computes the same rectangles as the windowed one. Pixels are decoded by the windowed
// backend only.
#include <memory>
#include <string>

namespace engine {

struct Sprite {
  std::string name;
  int width = 0;              // pixels
  int height = 0;             // pixels
  float pivotX = 0.5f;        // 0..1 from the left
  float pivotY = 0.5f;        // 0..1 from the bottom
  float pixelsPerUnit = 100.f;

  float WorldWidth() const { return width / pixelsPerUnit; }
  float WorldHeight() const { return height / pixelsPerUnit; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine

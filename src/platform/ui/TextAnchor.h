#pragma once
// Where something sits inside a rectangle: a text in its widget, the children of a layout group
// in the group's rect. Stored as its integer value (UpperLeft 0 ... LowerRight 8).
namespace engine {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// 0 for left, 0.5 for centre, 1 for right.
inline float HorizontalShare(TextAnchor anchor) { return static_cast<int>(anchor) % 3 * 0.5f; }
// 0 for upper, 0.5 for middle, 1 for lower (measured downwards from the top).
inline float VerticalShare(TextAnchor anchor) { return static_cast<int>(anchor) / 3 * 0.5f; }

}  // namespace engine

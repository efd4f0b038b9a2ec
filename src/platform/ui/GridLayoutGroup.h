#pragma once
// GridLayoutGroup: places the active children of its object in a grid of equal cells, row after
// row, `constraintCount` cells to a row (at least 1), left to right and top to bottom. Every
// placed child is given the size `cellSize`; cells stand `spacing` apart (x between columns, y
// between rows) within the group's rect less `padding`. The block of cells as a whole is placed
// by `childAlignment` (a short last row starts at the block's left edge).
//
// As with the horizontal row, children without a RectTransform are left alone, and a placed
// child is anchored at the group's top-left corner, so the group owns its position and size. The
// layout runs in every rendering phase and whenever SetLayout is called.
#include "platform/Vec.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
 public:
  RectOffset padding;
  Vec2 cellSize{100.f, 100.f};
  Vec2 spacing{0.f, 0.f};
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  int constraintCount = 1;

  void SetLayout() override;
};

}  // namespace engine

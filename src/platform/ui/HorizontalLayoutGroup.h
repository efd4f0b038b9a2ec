#pragma once
// HorizontalLayoutGroup: places the active children of its object left to right, each at its own
// size (it does not size them), `spacing` canvas units apart, within the group's rect less
// `padding`. The row as a whole, and each child across it, is placed by `childAlignment` (the row
// to the left, centre or right; each child to the top, middle or bottom of the rect).
//
// Children without a RectTransform are left alone. A placed child is anchored at the group's
// top-left corner (keeping its size), so the group owns its position: set it there by hand and the
// next layout moves it back. With fitWidthToChildren the group's own width becomes the row's
// (padding included), as the content of a scroll view needs.
//
// The layout runs in every rendering phase (innermost groups first) and whenever SetLayout is
// called (to read the children's places at once).
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  RectOffset padding;
  float spacing = 0.f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool fitWidthToChildren = false;

  void SetLayout() override;
};

}  // namespace engine

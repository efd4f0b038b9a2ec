#pragma once
// LayoutGroup: the base of the components that place the children of their object (the
// horizontal row, the grid). The rendering phase lays out every active group, innermost groups
// first, before anything is drawn (UiSystem.h); SetLayout does it at once, for code that reads
// the children's places before the next frame.
#include "platform/Component.h"

namespace engine {

class LayoutGroup : public Component {
 public:
  virtual void SetLayout() = 0;
};

}  // namespace engine

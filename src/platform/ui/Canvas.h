#pragma once
// Canvas: the root of a tree of interface widgets, drawn over the world in screen space (an
// overlay) and given the pointer before the world's colliders (WidgetPointer.h).
//
// A root canvas covers the whole screen (RectTransform.h). Its widgets are drawn in hierarchy
// order, so later siblings and children draw on top of earlier ones; canvases with a higher
// sortingOrder draw over those with a lower one, equal ones in hierarchy order. A canvas nested
// under another is laid out as an ordinary child, and its subtree is drawn at its own
// sortingOrder. A disabled canvas hides its subtree and takes no pointer.
//
// The scale factor of a root canvas comes from a CanvasScaler on the same object (1 without one:
// one canvas unit per pixel); nested canvases use their root's.
#include "platform/Component.h"

namespace engine {

class Canvas final : public Component {
 public:
  int sortingOrder = 0;

  // True when no canvas stands above this one.
  bool isRootCanvas() const;
  // The topmost canvas above (or this one).
  const Canvas* rootCanvas() const;
  // Screen pixels per canvas unit.
  float scaleFactor() const;

 protected:
  void Awake() override;
};

}  // namespace engine

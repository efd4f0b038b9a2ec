#pragma once
// RectTransform: the rectangle of an interface object, laid out in its parent's rectangle.
//
// The anchors are fractions of the parent's rect (0..1 from its left and bottom). anchorMin and
// anchorMax span the anchor rect (one point when they are equal). The object's size is the anchor
// rect's size plus sizeDelta; its pivot (0..1 within its own rect) sits at anchoredPosition from
// the anchor rect's point at the pivot's fractions. Units are canvas units, y up.
//
// The object's local position adds to anchoredPosition (an offset, what animators tween; zero
// unless something sets it), and its local scale scales the rect and everything beneath it about
// the pivot. Rotation is not used on canvases.
//
// Layout is computed when asked, from the canvas down (PlacementOf), so it always reflects the
// current hierarchy and screen size:
// - a root canvas (Canvas.h) covers the whole screen: its rect is the screen's size divided by
//   its scale factor, pivot in the centre; its own RectTransform, position and scale are unused;
// - an object with a RectTransform is placed in its parent's rect as above;
// - an object without one takes its parent's rect (moved by its local position, scaled by its
//   local scale);
// - above the topmost object, when no canvas is found, stands the screen at one pixel per unit.
#include "platform/Component.h"
#include "platform/Vec.h"
#include "platform/ui/UiPlacement.h"

namespace engine {

class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition{0.f, 0.f};
  Vec2 sizeDelta{100.f, 100.f};
  Vec2 pivot{0.5f, 0.5f};

  // Where the object lies now.
  UiPlacement placement() const;
  // The rect's size in canvas units (own units before the object's scale).
  Vec2 size() const;
  ScreenRect screenRect() const;
  // The pivot point in screen pixels.
  Vec2 screenPosition() const;
  bool Contains(Vec2 screenPoint) const { return screenRect().Contains(screenPoint); }

  // Sets sizeDelta so that size() becomes `size` with the current anchors.
  void SetSizeWithCurrentAnchors(Vec2 size);
};

// The placement of any object by the rules above.
UiPlacement PlacementOf(const GameObject& object);
// The whole screen as a root canvas of that scale factor sees it.
UiPlacement ScreenPlacement(float scaleFactor);
// `child` placed within its parent's placement `parent`.
UiPlacement ChildPlacement(const UiPlacement& parent, const GameObject& child);

}  // namespace engine

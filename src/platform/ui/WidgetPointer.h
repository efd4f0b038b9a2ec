#pragma once
// The pointer on the interface canvases. It runs at the frame's input step before the world's
// colliders are asked (PointerEvents.h), and a widget under the pointer keeps the pointer from
// them.
//
// The object under the pointer is the one with the topmost graphic (Graphic.h) that is a raycast
// target and contains the point: the highest canvas sortingOrder first, then the latest in drawing
// order. From it, each kind of event goes to the nearest object, itself or above, with an enabled
// handler of that kind (PointerHandlers.h):
//   - down: press handlers get OnPressed; the press object's components also get
//     Component::OnPointerDown (the hit object's, when no press handler is found);
//   - moving while held: once it has moved kDragThreshold pixels from where it went down (at
//     once for handlers that drag at once), the drag object gets OnBeginDrag, then OnDrag on every
//     move. When the drag object is not the press object, the press ends there: OnReleased, and
//     no tap follows;
//   - up: OnReleased to the press object; when the pointer is then over the same press object,
//     OnTapped and Component::OnPointerClick; OnEndDrag to a dragging object.
// While a widget holds the pointer (from down to up), and when the pointer comes up over a widget,
// the colliders get nothing.
#include "platform/GameObject.h"
#include "platform/Vec.h"

namespace engine {

class WidgetPointer {
 public:
  static constexpr float kDragThreshold = 10.f;  // screen pixels

  // The object under a screen point by the rules above, or null.
  static GameObject* Raycast(Vec2 screenPoint);
};

namespace detail {
// The input step's delivery to widgets; true when the colliders must get nothing this step.
bool DeliverWidgetPointer();
}  // namespace detail

}  // namespace engine

#pragma once
// What a widget component implements to take the pointer from the canvases (WidgetPointer.h).
// Components may implement either or both, beside Component:
//
//   class Button final : public Selectable { ... }              // Selectable is a PressHandler
//   class ScrollRect final : public Component, public DragHandler { ... }
//
// Each kind of event goes to the nearest object, from the one under the pointer upwards, that has
// an enabled handler of that kind, so a button's label passes presses to the button and a drag on
// a button inside a scroll view moves the scroll view.
#include "platform/Vec.h"

namespace engine {

struct PointerEventData {
  Vec2 position;       // screen pixels, now
  Vec2 pressPosition;  // where the pointer went down
  Vec2 delta;          // moved since the last event
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  // The pointer went down on this object.
  virtual void OnPressed(const PointerEventData& /*event*/) {}
  // The press ends: the pointer came up, or a drag of another object took it over.
  virtual void OnReleased(const PointerEventData& /*event*/) {}
  // The pointer came up over the object it went down on, without a drag taking it over (a tap).
  virtual void OnTapped(const PointerEventData& /*event*/) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // False: the drag begins once the pointer has moved kDragThreshold pixels from where it went
  // down; true: at its first move.
  virtual bool DragsAtOnce() const { return false; }
  virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
  // Every frame the pointer moves while dragging (the first one included).
  virtual void OnDrag(const PointerEventData& /*event*/) {}
  virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

}  // namespace engine

#pragma once
// Draggable: something the player picks up and drags (every food is one).
//
// A drag (the routine Drag) knows neither where it came from nor where it may go:
//   1. a non-interactive object does not start (nothing is registered);
//   2. EventSenderDrag(this) is registered;
//   3. every sprite renderer of the object and its descendants goes to the sorting layer "Drag"
//      (the first one's layer is remembered);
//   4. the drop targets are forgotten and EventDrag(this) is registered; one frame later every
//      drop target has answered with AddPlace;
//   5. while the primary pointer is down the object's origin follows it (no grab offset; z kept);
//   6. on release all the renderers go back to the remembered layer, and the targets are asked
//      in the order they answered (TryTake); the first that takes the object ends the asking and
//      EventDragAccept(this) is registered, otherwise EventDragCancel(this).
// The drag never moves the object back: whoever holds it (subscribed under it on the sender
// channels) reacts to the outcome.
//
// The sender channels are keyed by a Ref to the dragged object: the key names that object alone,
// also after it is gone, so a later object made at the same address never wakes the handlers of
// an earlier one, and an owner can always unsubscribe under the key it kept.
#include <vector>

#include "core/events/TypeEvent.h"
#include "core/events/TypeEventSender.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"

class PlaceForDraggable;

class Draggable : public engine::Component {
 public:
  Draggable();
  using Sender = engine::Ref<Draggable>;
  static Core::TypeEventSender<Sender> EventSenderDrag;
  static Core::TypeEvent<Draggable*> EventDrag;
  static Core::TypeEventSender<Sender> EventDragAccept;
  static Core::TypeEventSender<Sender> EventDragCancel;

  // Read and written through Interactive.
  bool _interactive = true;

  bool Interactive() const { return _interactive; }
  // Also enables or disables the object's own 2D collider to match.
  void Interactive(bool value);

  // Starts a drag from code, under the same rule as a press (ignored with two or more touches).
  void Take();
  void AddPlace(PlaceForDraggable* place);

  // The targets that answered the current drag, in answer order.
  const std::vector<engine::Ref<PlaceForDraggable>>& Places() const { return _places; }

 protected:
  void Awake() override;
  void OnPointerDown() override;

 private:
  engine::Routine Drag();

  std::vector<engine::Ref<PlaceForDraggable>> _places;
  // A drag's working lists, kept from drag to drag (room made when the food is made).
  std::vector<engine::SpriteRenderer*> _found;
  std::vector<engine::Ref<engine::SpriteRenderer>> _dragged;
  std::vector<engine::Ref<PlaceForDraggable>> _offered;
};

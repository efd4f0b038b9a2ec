/*
 * Keeps each target on the static EventDrag channel and tests drops against a stored world
 * rectangle. Awake computes that rectangle once, so a target that moves afterwards needs
 * SetDefaultDraggableZone or SetNewDraggableZone called again.
 */
#include "kitchen/drag/PlaceForDraggable.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

ENGINE_COMPONENT(PlaceForDraggable) {
  type.Field("_offset", &PlaceForDraggable::_offset).Field("_size", &PlaceForDraggable::_size);
}

void PlaceForDraggable::Awake() {
  Draggable::EventDrag.Subscribe(Core::Handler(this, &PlaceForDraggable::OnDrag));
  SetDefaultDraggableZone();
}

void PlaceForDraggable::OnDestroy() {
  // The channel is static and outlives the target, so the same handler pair has to come off here.
  Draggable::EventDrag.Unsubscribe(Core::Handler(this, &PlaceForDraggable::OnDrag));
}

void PlaceForDraggable::OnDrag(Draggable* draggable) {
  if (draggable != nullptr) draggable->AddPlace(this);
}

bool PlaceForDraggable::TryTake(Draggable* draggable) {
  if (engine::Input::touchCount() > 1 || draggable == nullptr) return false;
  const engine::Vec3 at = draggable->gameObject()->position();
  return _place.Contains({at.x, at.y});
}

// At position (3, 2) with no offset and size (1, 1), the zone runs from (2.5, 1.5) up to (3.5,
// 2.5).
void PlaceForDraggable::SetDefaultDraggableZone() {
  const engine::Vec3 at = gameObject()->position();
  _place = Rect::Centered(engine::Vec2{at.x, at.y} + _offset, _size);
}

void PlaceForDraggable::SetNewDraggableZone(const Rect& zone) { _place = zone; }

#pragma once
// PlaceForDraggable: something a dragged object can be dropped on (plates, griddle units, the
// trash can, customers, the special visitors).
//
// From its creation to its destruction a target answers every drag (EventDrag) by adding itself
// to the dragged object's targets, whether it is active, interactive or far away: TryTake does
// the filtering. The base TryTake refuses while two or more touches are down and otherwise
// answers whether the drop zone `_place` holds the dragged object's position (x, y). A subclass
// calls it first, adds its own conditions, and takes the object (re-parents it, changes its
// state or destroys it) before it answers true.
//
// Subclasses that extend Awake / OnDestroy call the base form, so the zone and the subscription
// always exist.
#include "kitchen/drag/Draggable.h"
#include "kitchen/drag/Rect.h"
#include "platform/Component.h"
#include "platform/Vec.h"

class PlaceForDraggable : public engine::Component {
 public:
  // The default zone: `_size`, centred on the object's position plus `_offset` (world units).
  engine::Vec2 _offset{0.f, 0.f};
  engine::Vec2 _size{1.f, 1.f};
  Rect _place;

  virtual bool TryTake(Draggable* draggable);
  void SetDefaultDraggableZone();
  void SetNewDraggableZone(const Rect& zone);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnDrag(Draggable* draggable);
};

#pragma once
// SpotSlot: one stand position at the counter. It is free while nobody (customer or visitor)
// stands there, that is while the position has no children; a customer stops being a child when
// it starts to leave, so its spot is free again while it walks away.
//
// StartMoodChange is registered by the day statistics when a mood changer's factor is applied to
// the spot; the customers placed on the spot listen to it.
#include "core/events/TypeEvent.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class SpotSlot {
 public:
  explicit SpotSlot(engine::GameObject* position) : _slotPosition(position) {}

  Core::TypeEvent<float> StartMoodChange;
  Core::TypeEvent<float> EndtMoodChange;

  engine::GameObject* SlotPosition() const { return _slotPosition.get(); }
  bool SlotFree() const { return _slotPosition && _slotPosition->childCount() == 0; }

 private:
  engine::Ref<engine::GameObject> _slotPosition;
};

#pragma once
// TrashCan: takes whatever is dropped on it (garbage, a good food, a plate's food), destroys it
// and charges the player the BinCost of the café's current level, read at the moment of use. It
// does not look at the balance: Game::RemoveMoney never lets it go below zero. After each use
// UseTrashCan is registered with the coins charged (0 included).
//
// While a garbage food is carried the can points at itself: on waking it makes the arrow
// "Pointer" from `_pointerTemplate` (a child at the can's position, turned by 180 degrees),
// hidden; Show on Food::StartDragGarbage, Close on Food::EndDragGarbage.
//
// `Interactive` false (the tutorial's switch) makes it refuse every drop.
//
// Scene data: the arrow's template is the field `_pointerTemplate`.
#include <cstdint>

#include "core/events/TypeEvent.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class TrashCan : public PlaceForDraggable {
 public:
  static Core::TypeEvent<uint32_t> UseTrashCan;

  engine::Ref<engine::GameObject> _pointerTemplate;
  engine::Ref<engine::GameObject> _pointer;
  engine::AudioClipPtr _soundTrash;
  bool Interactive = true;

  bool TryTake(Draggable* draggable) override;
  void Show();
  void Close();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

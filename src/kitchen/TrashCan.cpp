/*
 * Destroys what is dropped on the can, charges for it, and shows an arrow while garbage is
 * dragged. Awake makes the arrow and subscribes Show and Close to two Food channels; OnDestroy
 * gives both subscriptions back. Drops arrive separately, through TryTake.
 */
#include "kitchen/TrashCan.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "core/events/StaticChannels.h"
#include "data/Game.h"
#include "data/Today.h"
#include "kitchen/food/Food.h"
#include "platform/ComponentRegistry.h"
#include "platform/ObjectCopy.h"

Core::TypeEvent<uint32_t> TrashCan::UseTrashCan;

namespace {
// Stands below the definition of UseTrashCan because statics in one source file are initialised in
// order.
const bool channelsHooked = Core::ResetOnTestStart(TrashCan::UseTrashCan);
}  // namespace

ENGINE_COMPONENT(TrashCan) {
  type.Base<PlaceForDraggable>()
      .Field("_pointerTemplate", &TrashCan::_pointerTemplate)
      .Field("_pointer", &TrashCan::_pointer)
      .Field("_soundTrash", &TrashCan::_soundTrash)
      .Field("Interactive", &TrashCan::Interactive);
}

void TrashCan::Awake() {
  PlaceForDraggable::Awake();
  if (_pointerTemplate) {
    engine::GameObject* arrow = engine::Instantiate(_pointerTemplate.get(), gameObject());
    if (arrow != nullptr) {
      arrow->name("Pointer");
      arrow->position(gameObject()->position());
      // The half turn is added to the template's own rotation, so 30 degrees becomes 210.
      arrow->localRotation(arrow->localRotation() + 180.f);
      _pointer = arrow;
    }
  }
  Close();
  Food::StartDragGarbage.Subscribe(Core::Handler(this, &TrashCan::Show));
  Food::EndDragGarbage.Subscribe(Core::Handler(this, &TrashCan::Close));
}

void TrashCan::OnDestroy() {
  // The channels are static and can outlive the can, so each Subscribe in Awake needs its match
  // here.
  Food::StartDragGarbage.Unsubscribe(Core::Handler(this, &TrashCan::Show));
  Food::EndDragGarbage.Unsubscribe(Core::Handler(this, &TrashCan::Close));
  PlaceForDraggable::OnDestroy();
}

void TrashCan::Show() {
  if (_pointer) _pointer->SetActive(true);
}

void TrashCan::Close() {
  if (_pointer) _pointer->SetActive(false);
}

bool TrashCan::TryTake(Draggable* draggable) {
  // A refusal returns before anything is destroyed or charged, and the drag goes on to its next
  // place.
  if (!PlaceForDraggable::TryTake(draggable) || !Interactive) return false;
  engine::Destroy(draggable->gameObject());
  if (_soundTrash) AudioController::PlaySound(_soundTrash, 1.f);
  // Clamping comes before the cast: a BinCost of -5 charges 0 instead of wrapping to 4294967291.
  const auto cost =
      static_cast<uint32_t>(std::max(0, Today::CurrentRestaurantLevelConfig().BinCost));
  Game::RemoveMoney(cost, 0);
  UseTrashCan.Register(cost);
  return true;
}

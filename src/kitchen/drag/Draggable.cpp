/*
 * Runs a whole drag, from press to drop, as one coroutine that speaks to the outside through
 * static channels. Take starts Drag, drop targets answer its EventDrag by calling AddPlace, and
 * Drag then offers the object to them through TryTake. The working lists belong to the object and
 * are refilled by each drag.
 */
#include "kitchen/drag/Draggable.h"

#include <string>

#include "core/events/StaticChannels.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"

Core::TypeEventSender<Draggable::Sender> Draggable::EventSenderDrag;
Core::TypeEvent<Draggable*> Draggable::EventDrag;
Core::TypeEventSender<Draggable::Sender> Draggable::EventDragAccept;
Core::TypeEventSender<Draggable::Sender> Draggable::EventDragCancel;

namespace {
const bool channelsHooked =
    Core::ResetOnTestStart(Draggable::EventSenderDrag, Draggable::EventDrag,
                           Draggable::EventDragAccept, Draggable::EventDragCancel);
constexpr const char* kDragLayer = "Drag";
}  // namespace

ENGINE_COMPONENT(Draggable) { type.Field("_interactive", &Draggable::_interactive); }

void Draggable::Interactive(bool value) {
  _interactive = value;
  if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->Enabled(value);
}

Draggable::Draggable() {
  // Room for a burger with its fillings and the places a drop may reach, made with the food.
  constexpr std::size_t kRenderers = 16, kPlaces = 16;
  // These are starting capacities, not limits; a 17th renderer just makes the lists grow.
  _found.reserve(kRenderers);
  _dragged.reserve(kRenderers);
  _places.reserve(kPlaces);
  _offered.reserve(kPlaces);
}

// Sets the flag whatever it held before, so an owner that wants the object locked must do it after
// waking.
void Draggable::Awake() { Interactive(true); }

void Draggable::OnPointerDown() { Take(); }

void Draggable::Take() {
  if (engine::Input::touchCount() > 1) return;
  StartRoutine(Drag());
}

// Duplicates are kept: a place that answers twice is asked again if it refused the first time.
void Draggable::AddPlace(PlaceForDraggable* place) { _places.emplace_back(place); }

engine::Routine Draggable::Drag() {
  // Needed besides the disabled collider, because Take can be called from code without a press.
  if (!Interactive()) co_return;
  EventSenderDrag.Register(this);

  std::vector<engine::Ref<engine::SpriteRenderer>>& renderers = _dragged;
  gameObject()->GetComponentsInChildren(_found, true);
  // The raw pointers are copied into Refs because the list is used again after several frames,
  // when a renderer may be gone.
  renderers.assign(_found.begin(), _found.end());
  const std::string formerLayer = renderers.empty() ? std::string() : renderers[0]->sortingLayerName;
  for (auto& renderer : renderers) renderer->sortingLayerName = kDragLayer;

  // Clearing must come before EventDrag, or places that answer during the call would be lost.
  _places.clear();
  EventDrag.Register(this);
  co_await engine::WaitFrame();

  const float z = gameObject()->position().z;
  // Waiting before moving means the frame of release still updates the position, so the drop is
  // judged where the pointer was let go. A press released within the first frame leaves the object
  // where it was.
  while (engine::Input::pointerPressed()) {
    co_await engine::WaitFrame();
    if (engine::Camera* camera = engine::Camera::main()) {
      const engine::Vec2 pointer = engine::Input::pointerPosition();
      const engine::Vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.f});
      gameObject()->position({world.x, world.y, z});
    }
  }

  // The layer is restored before any TryTake, so a layer set by the taker is not overwritten.
  for (auto& renderer : renderers)
    if (renderer) renderer->sortingLayerName = formerLayer;

  // TryTake may change _places (a taker may move the food on): go through a copy.
  std::vector<engine::Ref<PlaceForDraggable>>& places = _offered;
  places.assign(_places.begin(), _places.end());
  for (const auto& place : places) {
    if (place && place->TryTake(this)) {
      // The taker may already have called Destroy on the object, as TrashCan does, so handlers
      // must not rely on it remaining usable.
      EventDragAccept.Register(this);
      co_return;
    }
  }
  EventDragCancel.Register(this);
}

/*
 * Turns the input step's pointer state into widget events. DeliverWidgetPointer starts a hold when
 * the pointer goes down on a graphic, passes movement to Move and ends the hold through Release.
 * The one HeldPointer carries the press object, the drag object and the positions between steps.
 * Its objects are held as Refs, since a handler may destroy them in the meantime.
 */
#include "platform/ui/WidgetPointer.h"

#include <utility>
#include <vector>

#include "platform/ComponentSnapshot.h"
#include "platform/Input.h"
#include "platform/Lifecycle.h"
#include "platform/ResetHooks.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
namespace {
using A = detail::ObjectAccess;

// A pointer that went down on a widget, until it comes up.
struct HeldPointer {
  bool held = false;
  Ref<GameObject> press;
  Ref<GameObject> drag;
  bool dragging = false;
  // Cleared when a drag on another object takes the pointer over; Release then sends no tap.
  bool tapEligible = true;
  Vec2 pressPosition;
  Vec2 last;
};

HeldPointer& State() {
  static HeldPointer state;
  // The hook is added on the first call only; a reset drops the hold without sending any release
  // events.
  static const bool hooked = [] {
    AddResetHook([] { state = HeldPointer{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

// The nearest object, `from` or above, with an enabled H.
template <class H>
GameObject* HandlerObject(GameObject* from) {
  for (GameObject* at = from; at != nullptr; at = at->parent())
    for (const auto& c : A::Components(*at))
      if (detail::ComponentCast<H>(c.get()) != nullptr && c->isActiveAndEnabled()) return at;
  return nullptr;
}

template <class H, class F>
void SendTo(GameObject* object, const char* step, F&& send) {
  // Works on a snapshot, because a handler may add, remove or disable components. Each one is
  // checked again just before its turn.
  for (const Ref<Component>& ref : detail::ComponentSnapshot(object)) {
    Component* c = ref.get();
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    if (H* handler = detail::ComponentCast<H>(c)) detail::Call(*c, step, [&] { send(*handler); });
  }
}

void SendPlain(GameObject* object, const char* step, void (*send)(Component&)) {
  for (const Ref<Component>& ref : detail::ComponentSnapshot(object))
    if (Component* c = ref.get(); c != nullptr && c->isActiveAndEnabled())
      detail::Call(*c, step, [&] { send(*c); });
}

// The object that takes presses for a hit object.
GameObject* PressObject(GameObject* hit) {
  if (hit == nullptr) return nullptr;
  GameObject* handler = HandlerObject<PressHandler>(hit);
  return handler != nullptr ? handler : hit;
}

bool DragsAtOnce(GameObject* object) {
  for (const auto& c : A::Components(*object))
    if (auto* handler = detail::ComponentCast<DragHandler>(c.get());
        handler && c->isActiveAndEnabled() && handler->DragsAtOnce())
      return true;
  return false;
}

void Move(HeldPointer& state, Vec2 position) {
  // The delta counts from the previous position, so `last` may only be updated after the event is
  // built.
  const PointerEventData event{position, state.pressPosition, position - state.last};
  state.last = position;
  GameObject* drag = state.drag.get();
  if (drag == nullptr) return;
  // Down at (100, 100), a move to (106, 100) covers 6 pixels and starts nothing; going on to (106,
  // 108) gives a distance of 10 and starts the drag. That same move then also sends OnDrag.
  if (!state.dragging &&
      (DragsAtOnce(drag) || (position - state.pressPosition).Length() >= WidgetPointer::kDragThreshold)) {
    state.dragging = true;
    SendTo<DragHandler>(drag, "OnBeginDrag", [&](DragHandler& h) { h.OnBeginDrag(event); });
    // When one object takes both press and drag, as a slider does, the press goes on and a tap can
    // still follow.
    if (state.press != drag) {
      // The drag takes the pointer over: the press ends without a tap.
      SendTo<PressHandler>(state.press.get(), "OnReleased", [&](PressHandler& h) { h.OnReleased(event); });
      state.press = nullptr;
      state.tapEligible = false;
    }
  }
  if (state.dragging) SendTo<DragHandler>(drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(event); });
}

void Release(HeldPointer& state, Vec2 position) {
  const PointerEventData event{position, state.pressPosition, {}};
  GameObject* press = state.press.get();
  SendTo<PressHandler>(press, "OnReleased", [&](PressHandler& h) { h.OnReleased(event); });
  // The new hit is resolved through PressObject too, so coming up over a different child of the
  // pressed widget still counts as a tap.
  if (press != nullptr && state.tapEligible && PressObject(WidgetPointer::Raycast(position)) == press) {
    SendTo<PressHandler>(press, "OnTapped", [&](PressHandler& h) { h.OnTapped(event); });
    SendPlain(press, "OnPointerClick", &A::OnPointerClick);
  }
  if (state.dragging)
    SendTo<DragHandler>(state.drag.get(), "OnEndDrag", [&](DragHandler& h) { h.OnEndDrag(event); });
  // Cleared last, since the drag object and the dragging flag are needed for OnEndDrag.
  state = HeldPointer{};
}

}  // namespace

GameObject* WidgetPointer::Raycast(Vec2 screenPoint) {
  GameObject* best = nullptr;
  std::pair<int, int> bestKey{};
  int order = 0;
  detail::WalkCanvases([&](GameObject& object, const UiPlacement& placement, int layer) {
    for (const auto& owned : A::Components(object)) {
      const Graphic* graphic = detail::ComponentCast<Graphic>(owned.get());
      if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
      // Pairs compare the layer first: {1, 0} beats {0, 7}. The order grows for graphics the point
      // misses as well, so it follows the drawing order, and on one layer the later graphic wins.
      const std::pair<int, int> key{layer, order++};
      if (graphic->Raycast(placement, screenPoint) && (best == nullptr || key > bestKey)) {
        best = &object;
        bestKey = key;
      }
    }
  });
  return best;
}

namespace detail {

bool DeliverWidgetPointer() {
  HeldPointer& state = State();
  const Vec2 position = Input::pointerPosition();
  if (Input::pointerDown()) {
    // A new press starts from a clean state, even if an earlier hold was never released.
    state = HeldPointer{};
    GameObject* hit = WidgetPointer::Raycast(position);
    if (hit == nullptr) return false;
    state.held = true;
    state.pressPosition = state.last = position;
    state.press = PressObject(hit);
    state.drag = HandlerObject<DragHandler>(hit);
    const PointerEventData event{position, position, {}};
    SendTo<PressHandler>(state.press.get(), "OnPressed", [&](PressHandler& h) { h.OnPressed(event); });
    SendPlain(state.press.get(), "OnPointerDown", &A::OnPointerDown);
    return true;
  }
  // Nothing is held here, so only a pointer coming up over a widget is kept from the colliders.
  if (!state.held) return Input::pointerUp() && WidgetPointer::Raycast(position) != nullptr;
  // Moving before releasing lets a drag receive the final position before OnEndDrag.
  if (position != state.last) Move(state, position);
  // Also releases when the pointer is simply no longer pressed. A down and up within one step
  // needs this: the down branch returns early, and the release follows in the next step.
  if (Input::pointerUp() || !Input::pointerPressed()) Release(state, position);
  return true;
}

}  // namespace detail
}  // namespace engine

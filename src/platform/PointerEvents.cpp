/*
 * Turns pointer presses and releases into component callbacks. Each input step asks the overlay
 * first, then finds the topmost collider under the pointer and compares the object hit on release
 * with the one remembered from the press. The ranking, the overlay and the pressed object live in
 * function-local statics; the reset clears only the pressed object.
 */
#include "platform/PointerEvents.h"

#include <tuple>

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/ComponentSnapshot.h"
#include "platform/ExceptionText.h"
#include "platform/Input.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"

namespace engine {
namespace {
using A = detail::ObjectAccess;

PointerEvents::SortingRank& Rank() {
  static PointerEvents::SortingRank rank;
  return rank;
}

PointerEvents::Overlay& OverlayDelivery() {
  static PointerEvents::Overlay overlay;
  return overlay;
}

// Whether the overlay takes this step's pointer; a failure of its own is one error line.
bool OverlayTakesPointer() {
  // Calling an empty std::function throws, which would log an error at every step.
  if (!OverlayDelivery()) return false;
  try {
    return OverlayDelivery()();
  } catch (...) {
    Log::Error("Exception in pointer overlay: " + detail::ExceptionText(std::current_exception()));
    return false;
  }
}

Ref<GameObject>& PressedOn() {
  static Ref<GameObject> pressed;
  return pressed;
}

// Works on a snapshot and checks each component again just before its call, so one that an earlier
// handler removed or disabled is skipped.
void Send(GameObject& target, const char* step, void (*send)(Component&)) {
  for (const Ref<Component>& ref : detail::ComponentSnapshot(&target))
    if (Component* c = ref.get(); c && c->isActiveAndEnabled())
      detail::Call(*c, step, [&] { send(*c); });
}

}  // namespace

void PointerEvents::SetSortingRank(SortingRank rank) { Rank() = std::move(rank); }

void PointerEvents::SetOverlay(Overlay overlay) { OverlayDelivery() = std::move(overlay); }

GameObject* PointerEvents::Raycast(Vec2 screenPosition) {
  Camera* camera = Camera::main();
  if (camera == nullptr) return nullptr;
  Vec3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.f});
  GameObject* best = nullptr;
  std::tuple<long long, float, std::uint64_t> bestKey{};
  // The runtime's own list (no copy): nothing here makes or ends a component.
  for (Component* component : detail::LiveComponentsOfType<BoxCollider2D>()) {
    auto* collider = detail::ComponentCast<BoxCollider2D>(component);
    if (!collider->isActiveAndEnabled() || !collider->OverlapPoint(world.xy())) continue;
    GameObject* object = collider->gameObject();
    long long rank = Rank() ? Rank()(*object) : 0;
    // Larger key wins: rank, then nearness (negated z), then creation.
    std::tuple<long long, float, std::uint64_t> key{rank, -object->position().z, object->serial()};
    // The first hit is taken without comparing: at rank 0 and z 5 its key starts (0, -5), which is
    // below the zeroed bestKey. A later hit at z 2 wins, as -2 > -5.
    if (best == nullptr || key > bestKey) {
      best = object;
      bestKey = key;
    }
  }
  return best;
}

namespace detail {

void DeliverPointerEvents() {
  BeginInputFrame();
  const bool covered = OverlayTakesPointer();
  if (Input::pointerDown()) {
    GameObject* target = covered ? nullptr : PointerEvents::Raycast(Input::pointerPosition());
    // A covered press or a miss stores null, so releasing over a collider later is not a tap.
    PressedOn() = target;
    if (target != nullptr) Send(*target, "OnPointerDown", &A::OnPointerDown);
  }
  if (Input::pointerUp()) {
    GameObject* target = covered ? nullptr : PointerEvents::Raycast(Input::pointerPosition());
    bool tap = target != nullptr && PressedOn() == target;
    // Cleared on every release and before the handlers run, so an old press cannot pair with a
    // later release.
    PressedOn() = nullptr;
    if (tap) Send(*target, "OnPointerClick", &A::OnPointerClick);
  }
}

void ResetPointerEvents() { PressedOn() = nullptr; }

}  // namespace detail
}  // namespace engine

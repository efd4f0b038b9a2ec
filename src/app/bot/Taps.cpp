/*
 * Turns a widget's rectangle into a pointer press and release, and finds buttons by the calls
 * stored in their clicks. TapWidget runs the game for two frames itself, so a caller can compare
 * the game's state right before and after it.
 */
#include "app/bot/Taps.h"

#include <cmath>

#include "platform/Input.h"
#include "platform/ui/RectTransform.h"

namespace bot {

void TapWidget(const engine::GameObject& widget) {
  const auto* rect = widget.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const engine::ScreenRect r = rect->screenRect();
  const engine::Vec2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  // Press and release need a frame each: set within one frame, the release would replace the press
  // before the game saw it.
  engine::Input::SetPointer(middle, true, 1);
  engine::headless::Step();
  engine::Input::SetPointer(middle, false, 0);
  engine::headless::Step();
}

bool FullyShown(const engine::GameObject& widget) {
  if (!widget.activeInHierarchy()) return false;
  for (const engine::GameObject* at = &widget; at != nullptr; at = at->parent()) {
    const engine::Vec3 scale = at->localScale();
    // A parent at scale 0.98 is enough for false: 0.02 is over the tolerance of 0.001.
    if (std::fabs(scale.x - 1.f) > 1e-3f || std::fabs(scale.y - 1.f) > 1e-3f) return false;
  }
  return true;
}

engine::Button* ButtonCalling(const engine::GameObject& root, std::string_view step) {
  for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
    for (const engine::PersistentCall& call : button->onClick.calls)
      if (call.call == step) return button;
  return nullptr;
}

engine::Button* ButtonShowing(const engine::GameObject& window) {
  for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
    for (const engine::PersistentCall& call : button->onClick.calls)
      if (call.call == "Show" && call.target.get() == &window) return button;
  return nullptr;
}

}  // namespace bot

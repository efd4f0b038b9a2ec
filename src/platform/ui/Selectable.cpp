/*
 * Turns presses into a flag and the flag into a tint: the pointer handlers only set pressed_, and
 * ApplyStateTint later writes the matching colour to the graphic.
 */
#include "platform/ui/Selectable.h"

namespace engine {

Graphic* Selectable::stateGraphic() const {
  if (Graphic* target = targetGraphic.get()) return target;
  return GetComponent<Graphic>();
}

Color Selectable::stateColor() const {
  // Tested first, so disabledColor wins even during a press.
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Selectable::ApplyStateTint() {
  if (Graphic* graphic = stateGraphic()) graphic->stateTint(stateColor());
}

void Selectable::OnPressed(const PointerEventData&) { pressed_ = IsInteractable(); }

void Selectable::OnReleased(const PointerEventData&) { pressed_ = false; }

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* graphic = stateGraphic()) graphic->stateTint(Color::White());
}

}  // namespace engine

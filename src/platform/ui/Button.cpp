/*
 * Exposes the button's fields to scenes and turns a tap into onClick while the button is
 * interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/SelectableFields.h"

namespace engine {

ENGINE_COMPONENT(Button) { detail::DescribeSelectable(type).Field("onClick", &Button::onClick); }

void Button::OnTapped(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine

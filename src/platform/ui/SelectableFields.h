#pragma once
// Internal: the stored fields every Selectable type registers (ComponentRegistry.h).
#include "platform/ComponentRegistry.h"
#include "platform/ui/Selectable.h"

namespace engine::detail {

template <class T>
TypeBuilder<T>& DescribeSelectable(TypeBuilder<T>& type) {
  return type.Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor);
}

}  // namespace engine::detail

#pragma once
// Button: a widget the player taps. A tap (the pointer down and up on it, without a drag taking
// it over; WidgetPointer.h) invokes onClick while the button is interactable (Selectable.h).
//
//   button->onClick.AddListener([this] { Open(); });
//
// In scenes, onClick is a list of authored calls (WidgetEvent.h).
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace engine {

class Button final : public Selectable {
 public:
  WidgetEvent<> onClick{"onClick"};

  void OnTapped(const PointerEventData& event) override;
};

}  // namespace engine

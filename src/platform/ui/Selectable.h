#pragma once
// Selectable: the base of the widgets the player presses (Button, Toggle, Slider).
//
// interactable: while false the widget ignores the pointer (it still takes it, so nothing beneath
// gets it) and shows disabledColor.
//
// The state shows on a graphic: targetGraphic, or the Graphic on the same object when that is
// empty. Its state tint (Graphic.h) is normalColor, pressedColor while the pointer holds the
// widget down, disabledColor while it is not interactable. The tint is applied in every frame's
// rendering phase, so what is drawn always shows the current state. A disabled selectable gives its
// graphic back the plain tint (white).
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

class Selectable : public Component, public PressHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // interactable, enabled, and on an object active in the hierarchy.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // The pointer went down on it and has not come up or been taken over by a drag.
  bool isPressed() const { return pressed_; }
  // The graphic that shows the state (null when there is none).
  Graphic* stateGraphic() const;
  // The tint of the current state.
  Color stateColor() const;
  // Puts the current state's tint on the state graphic (the rendering phase calls it).
  void ApplyStateTint();

  void OnPressed(const PointerEventData& event) override;
  void OnReleased(const PointerEventData& event) override;

 protected:
  void OnDisable() override;

 private:
  bool pressed_ = false;
};

}  // namespace engine

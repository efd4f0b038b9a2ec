#pragma once
// Graphic: the base of the widgets that draw on a canvas (Image, Text).
//
// Every frame, in the rendering phase, each enabled graphic on an active object beneath an
// enabled canvas draws itself in screen space (Canvas.h tells the order). Its colour is `color`
// times its state tint: the colour a Button, Toggle or Slider gives the graphic it targets for
// its state (normal, pressed, disabled; Selectable.h). A graphic whose colour has no alpha left
// draws nothing, but still takes the pointer.
//
// raycastTarget: the graphic takes the pointer where its rect is (WidgetPointer.h), which also
// keeps the pointer from the widgets beneath it and from the world's colliders.
//
// Animators tween `color` (Component::AnimatedColor).
#include <optional>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/RenderQueue.h"
#include "platform/ui/UiPlacement.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  Color stateTint() const { return stateTint_; }
  void stateTint(Color tint) { stateTint_ = tint; }
  // color times the state tint, channel by channel.
  Color drawnColor() const;

  // What it draws at `placement`, in screen space; the canvas fills in layer and order.
  virtual void Draw(const UiPlacement& placement, std::vector<DrawCommand>& out) const = 0;
  // Whether it takes the pointer at that screen point.
  virtual bool Raycast(const UiPlacement& placement, Vec2 screenPoint) const;

  std::optional<Color> AnimatedColor() const override { return color; }
  void SetAnimatedColor(Color value) override { color = value; }

 protected:
  // A screen command covering `size` own units about the placement's pivot point.
  static DrawCommand ScreenCommand(const UiPlacement& placement, Vec2 size);

 private:
  Color stateTint_ = Color::White();
};

// Channel by channel.
Color Multiply(Color a, Color b);

}  // namespace engine

#pragma once
// FollowWidget: keeps a world object over an interface widget, such as the point that coins fly
// to, over the coin counter at the top of the screen. Every frame (and when it starts) the object's
// world x and y become the point under the middle of `widget`'s rectangle, through the main
// camera; z is kept. So the point stays on the widget whatever the window's shape and the camera's
// fit. Nothing moves without a widget or a camera.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class FollowWidget final : public Component {
 public:
  Ref<RectTransform> widget;

  void Follow();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace engine

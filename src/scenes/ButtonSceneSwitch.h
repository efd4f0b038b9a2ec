#pragma once
// ButtonSceneSwitch: a button that loads a scene in place of the open ones when tapped, with no
// curtain and no advertisement. It binds the Button on its own object when created; an empty
// `_sceneName` makes the tap do nothing.
#include <string>

#include "platform/Component.h"

class ButtonSceneSwitch final : public engine::Component {
 public:
  std::string _sceneName;

 protected:
  void Awake() override;

 private:
  void Switch();
};

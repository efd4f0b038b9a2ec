#pragma once
// DevelopmentKeyToggle: in a development build, a key switches an object on and off (F9 shows the
// testers' overlays). A release build leaves the object as the scene has it.
#include "platform/Component.h"
#include "platform/Keyboard.h"
#include "platform/Ref.h"

class DevelopmentKeyToggle final : public engine::Component {
 public:
  int _key = static_cast<int>(engine::Key::F9);
  engine::Ref<engine::GameObject> _target;

 protected:
  void Update() override;
};

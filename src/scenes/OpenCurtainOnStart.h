#pragma once
// OpenCurtainOnStart: opens the scene's curtain at the scene's first frame (SceneSwitcher::Open,
// so the menu's first curtain after the start scene opens fast). It stands in for the menu and
// day screens of scenes that have no screen of their own to open the curtain yet.
#include "platform/Component.h"
#include "platform/Ref.h"

class SceneSwitcher;

class OpenCurtainOnStart final : public engine::Component {
 public:
  engine::Ref<SceneSwitcher> _switcher;

 protected:
  void Start() override;
};

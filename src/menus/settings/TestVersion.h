#pragma once
// TestVersion: in a development build, a red label on top of every scene: "Test version:" and the
// game's version. A release build switches its object off.
#include "platform/Component.h"

class TestVersion final : public engine::Component {
 protected:
  void Awake() override;
};

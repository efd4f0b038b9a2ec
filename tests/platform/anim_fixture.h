#pragma once
// Shared by the animation tests: a scratch assets root to write controllers into, and a test
// component with a colour and steps that animation events can call.
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/anim/Animator.h"
#include "services_fixture.h"
#include "support/HeadlessFixture.h"

namespace anim_test {

// Registered as "Swatch": field "color"; steps "Ring" (no argument) and "Note" (a string).
class Swatch : public engine::Component {
 public:
  engine::Color color;
  int rings = 0;
  std::vector<std::string> notes;

  std::optional<engine::Color> AnimatedColor() const override { return color; }
  void SetAnimatedColor(engine::Color c) override { color = c; }
  void Ring() { ++rings; }
  void Note(const std::string& text) { notes.push_back(text); }
};

class AnimTest : public HeadlessTest {
 protected:
  void SetUp() override;

  // Writes animations/<name>.json into the scratch assets root.
  void Controller(const std::string& name, const std::string& json);
  // An Animator playing `controller` on `object` (a new root "Stage" when null).
  engine::Animator* Animate(const std::string& controller, engine::GameObject* object = nullptr);

  services_test::ScratchFolder scratch;
};

}  // namespace anim_test

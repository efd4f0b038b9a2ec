/*
 * Points asset loading at a scratch folder, so an Animator finds by name the controller JSON a
 * test has just written there.
 */
#include "anim_fixture.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace anim_test {

ENGINE_COMPONENT(Swatch) {
  type.Field("color", &Swatch::color).Step("Ring", &Swatch::Ring).Step("Note", &Swatch::Note);
}

void AnimTest::SetUp() {
  HeadlessTest::SetUp();
  engine::Resources::SetRoot(scratch.Path());
}

void AnimTest::Controller(const std::string& name, const std::string& json) {
  services_test::WriteFile(scratch / ("animations/" + name + ".json"), json);
}

engine::Animator* AnimTest::Animate(const std::string& controller, engine::GameObject* object) {
  // The controller name is assigned after AddComponent returns, so binding has to wait for a later
  // call or step.
  if (object == nullptr) object = engine::GameObject::Create("Stage");
  auto* animator = object->AddComponent<engine::Animator>();
  animator->controller = controller;
  return animator;
}

}  // namespace anim_test

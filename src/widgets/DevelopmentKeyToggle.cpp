/*
 * Flips the target's active state on a key press, checked every frame; without CAFE_DEVELOP
 * defined, Update has an empty body.
 */
#include "widgets/DevelopmentKeyToggle.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(DevelopmentKeyToggle) {
  type.Field("_key", &DevelopmentKeyToggle::_key).Field("_target", &DevelopmentKeyToggle::_target);
}

void DevelopmentKeyToggle::Update() {
#ifdef CAFE_DEVELOP
  if (_target && engine::Keyboard::Pressed(static_cast<engine::Key>(_key))) _target->SetActive(!_target->activeSelf());
#endif
}

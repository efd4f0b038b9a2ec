/*
 * Links the tap of the Button on the same object to a scene load. Awake adds the listener once,
 * while the scene name is read at each tap, so a later change to it takes effect.
 */
#include "scenes/ButtonSceneSwitch.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"

ENGINE_COMPONENT(ButtonSceneSwitch) { type.Field("_sceneName", &ButtonSceneSwitch::_sceneName); }

void ButtonSceneSwitch::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (button == nullptr) {
    engine::Log::Warning("ButtonSceneSwitch: no Button on '" + gameObject()->path() + "'.");
    return;
  }
  // The button may outlive this component: the listener asks whether it is still there.
  button->onClick.AddListener([self = engine::Ref<ButtonSceneSwitch>(this)] {
    if (self) self->Switch();
  });
}

void ButtonSceneSwitch::Switch() {
  if (!_sceneName.empty()) engine::SceneManager::LoadScene(_sceneName);
}

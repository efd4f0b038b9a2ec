/*
 * Finds the Button on its own object in Start and adds a click listener there, which OnDestroy
 * takes off again.
 */
#include "audio/PlaySoundOnClickButton.h"

#include "audio/AudioController.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

ENGINE_COMPONENT(PlaySoundOnClickButton) { type.Field("_sound", &PlaySoundOnClickButton::_sound); }

void PlaySoundOnClickButton::Start() {
  _button = GetComponent<engine::Button>();
  if (_button == nullptr) {
    engine::Log::Warning("PlaySoundOnClickButton on '" + gameObject()->path() + "': no Button");
    return;
  }
  // The lambda holds `this` and reads `_sound` at each click, so OnDestroy has to remove it.
  _listener = _button->onClick.AddListener([this] { AudioController::PlaySound(_sound, 1.f); });
}

void PlaySoundOnClickButton::OnDestroy() {
  if (_button != nullptr) _button->onClick.RemoveListener(_listener);
}

/*
 * Ties a Toggle to the player's music preference and the audio switch, with the meaning inverted.
 * Awake fills in the toggle and adds the listener, and OnDestroy removes it.
 */
#include "audio/SoundSettingToggle.h"

#include "audio/AudioController.h"
#include "data/Game.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

ENGINE_COMPONENT(SoundSettingToggle) {}

void SoundSettingToggle::Awake() {
  _toggle = GetComponent<engine::Toggle>();
  if (_toggle == nullptr) {
    engine::Log::Warning("SoundSettingToggle on '" + gameObject()->path() + "': no Toggle");
    return;
  }
  // Set before the listener is added, so showing the stored value does not write it back.
  _toggle->isOn(!Game::Player().MusicOn);
  _listener = _toggle->onValueChanged.AddListener([](bool soundOff) {
    Game::Player().MusicOn = !soundOff;
    AudioController::setSoundOn(Game::Player().MusicOn);
  });
}

void SoundSettingToggle::OnDestroy() {
  if (_toggle != nullptr) _toggle->onValueChanged.RemoveListener(_listener);
}

/*
 * Plays a sound when the Toggle on the same object changes, but listens only after a wait run as a
 * routine. Start and OnEnable both lead to Begin, which starts ListenLater, and that adds the
 * listener.
 */
#include "audio/PlaySoundOnClickToggle.h"

#include "audio/AudioController.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

ENGINE_COMPONENT(PlaySoundOnClickToggle) {
  type.Field("_sound", &PlaySoundOnClickToggle::_sound)
      .Field("_delayBeforeWork", &PlaySoundOnClickToggle::_delayBeforeWork);
}

void PlaySoundOnClickToggle::Start() {
  _started = true;
  Begin();
}

void PlaySoundOnClickToggle::OnEnable() {
  // An enable that comes before Start does nothing, as Start calls Begin itself.
  if (_started) Begin();
}

void PlaySoundOnClickToggle::Begin() {
  // Begin may run again at a later activation; an existing listener or a wait in progress must not
  // be doubled.
  if (_listener != 0 || _waiting.Running()) return;
  _toggle = GetComponent<engine::Toggle>();
  if (_toggle == nullptr) {
    engine::Log::Warning("PlaySoundOnClickToggle on '" + gameObject()->path() + "': no Toggle");
    return;
  }
  _waiting = StartRoutine(ListenLater());
}

engine::Routine PlaySoundOnClickToggle::ListenLater() {
  co_await engine::WaitSeconds(_delayBeforeWork);
  if (_toggle == nullptr) co_return;
  _listener = _toggle->onValueChanged.AddListener(
      [this](bool) { AudioController::PlaySound(_sound, 1.f); });
}

void PlaySoundOnClickToggle::OnDestroy() {
  if (_toggle != nullptr && _listener != 0) _toggle->onValueChanged.RemoveListener(_listener);
}

/*
 * Ties the pause window to game time and audio: the buttons and the application callbacks all end
 * in Show or Close, which switch the two together so that they stay in step.
 */
#include "day/Pause.h"

#include "audio/AudioController.h"
#include "day/IngameProcessController.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

ENGINE_COMPONENT(Pause) {
  type.Base<Window>().Field("_open", &Pause::_open).Field("_close", &Pause::_close);
}

void Pause::Awake() {
  Window::Awake();
  // The returned id is kept because OnDestroy needs it to remove this listener.
  if (_open) _openListener = _open->onClick.AddListener([this] { Show(); });
  if (_close) _closeListener = _close->onClick.AddListener([this] { Close(); });
}

void Pause::OnDestroy() {
  if (_open) _open->onClick.RemoveListener(_openListener);
  if (_close) _close->onClick.RemoveListener(_closeListener);
  if (AudioController::Pause()) AudioController::Pause(false);
}

void Pause::Show(float /*deley*/) {
  Window::Show(0.f);
  if (ViewMark) ViewMark->SetActive(true);
  engine::Time::timeScale(0.f);
  AudioController::Pause(true);
}

void Pause::Close(float /*deley*/) {
  Window::Close(0.f);
  engine::Time::timeScale(1.f);
  AudioController::Pause(false);
}

void Pause::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) ShowDuringGameplay();
}

void Pause::OnApplicationPause(bool paused) {
  if (paused) ShowDuringGameplay();
}

// The day stays in Gameplay while paused, so losing focus and being paused in succession may call
// Show twice; the second call just sets the same values again.
void Pause::ShowDuringGameplay() {
  if (IngameProcessController::DayState() == DayState::Gameplay) Show();
}

#pragma once
// Pause: the pause window of a working day. While it is open game time stands still and the
// sound is turned down (AudioController::Pause).
//
//   Show()    shows the window at once and activates its view root; time scale 0; audio paused.
//   Close()   closes the window at once; time scale 1; audio no longer paused.
//   The application losing its focus, or being paused by the system, opens it, but only during
//   the day's play (DayState Gameplay): not over the start or the results window.
//   Destruction clears the audio pause it may have left.
//
// Scene data: the buttons `_open` (shows it) and `_close` (closes it).
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/Window.h"

class Pause : public Window {
 public:
  engine::Ref<engine::Button> _open;
  engine::Ref<engine::Button> _close;

  using Window::Show;
  // The delay is not used: the pause opens and closes at once.
  void Show(float deley = 0.f) override;
  void Close(float deley = 0.f) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowDuringGameplay();

  int _openListener = 0;
  int _closeListener = 0;
};

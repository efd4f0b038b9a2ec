#pragma once
// EscapeKey: what Escape (and the phone's back button) does in a scene, in this order:
//   1. a window is open: the one shown last in the scene closes (the start-of-day and the results
//      windows stay: a day is started and left through their buttons);
//   2. a working day is being played: the pause window opens (`_pause`);
//   3. otherwise, in the menu, the quit window asks whether to leave the game (`_quitWindow`).
// QuitGame() (the quit window's yes, the settings' quit button) leaves the game; the progress is
// saved as when the window is closed.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "windows/Window.h"

class EscapeKey final : public engine::Component {
 public:
  engine::Ref<Window> _pause;
  engine::Ref<Window> _quitWindow;

  void Back();
  void QuitGame();

 protected:
  void Update() override;
};

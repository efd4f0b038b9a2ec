#pragma once
// Settings: the settings window, opened from the menu and from the pause window. It holds the
// sound switch (SoundSettingToggle), the language buttons (LengugeToggle), the progress reset
// (behind a confirmation window), the rate, more-games and support buttons and the version label.
//
//   Created       the support button `_supportBtn` is shrunk to fit under the panel when the
//                 free height there is smaller than the button; the scene anchors it to the
//                 screen's lower right corner. Then the window's own set-up.
//   First active  the support button sends the feedback mail (ClickSendMessage).
//   Rate(), MoreGames()  the rate and more-games buttons.
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/Window.h"

class Settings final : public Window {
 public:
  engine::Ref<engine::Button> _supportBtn;

  void ClickSendMessage();
  void Rate();
  void MoreGames();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PlaceSupportButton();
  int _supportListener = 0;
  bool _bound = false;
};

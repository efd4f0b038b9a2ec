#pragma once
// RestartProgressButton: the "yes" of the progress-reset confirmation. Tapped, it starts the
// player afresh (Game::RestartProgress, saved at once) and reloads the menu so that it shows the
// new progress. It acts once per showing of its window: a second tap while the menu reloads
// resets nothing more.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

class SceneSwitcher;

class RestartProgressButton final : public engine::Component {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<SceneSwitcher> _switcher;

  void Restart();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int _listener = 0;
  bool _done = false;
};

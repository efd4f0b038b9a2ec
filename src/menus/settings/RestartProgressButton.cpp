/*
 * Resets the player's progress and then switches to the main scene, guarded by a flag that lets
 * Restart act once until the object is enabled again.
 */
#include "menus/settings/RestartProgressButton.h"

#include "data/Game.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "scenes/SceneSwitcher.h"

ENGINE_COMPONENT(RestartProgressButton) {
  type.Field("_button", &RestartProgressButton::_button)
      .Field("_switcher", &RestartProgressButton::_switcher)
      .Step("Restart", &RestartProgressButton::Restart);
}

void RestartProgressButton::Awake() {
  if (!_button) _button = GetComponent<engine::Button>();
  if (_button) _listener = _button->onClick.AddListener([this] { Restart(); });
}

void RestartProgressButton::OnEnable() { _done = false; }

void RestartProgressButton::OnDestroy() {
  if (_button) _button->onClick.RemoveListener(_listener);
}

void RestartProgressButton::Restart() {
  if (_done) return;
  // Set before the reset and the scene switch, so a call that arrives during either returns at the
  // check above.
  _done = true;
  engine::Log::Message("Settings: the progress is reset.");
  Game::RestartProgress();
  if (_switcher) _switcher->StartSwitch(SceneSwitcher::kMainScene);
}

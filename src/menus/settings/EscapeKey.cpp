/*
 * Gives Escape one meaning at a time by trying three cases in order and stopping at the first that
 * applies. Update only detects the key; Back decides, and as a registered step it can also be
 * called from the scene.
 */
#include "menus/settings/EscapeKey.h"

#include "data/Today.h"
#include "day/TaskWindow.h"
#include "day/statistics/EndDay.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Keyboard.h"
#include "platform/Log.h"

ENGINE_COMPONENT(EscapeKey) {
  type.Field("_pause", &EscapeKey::_pause)
      .Field("_quitWindow", &EscapeKey::_quitWindow)
      .Step("Back", &EscapeKey::Back)
      .Step("QuitGame", &EscapeKey::QuitGame);
}

namespace {

// The windows a day is moved on by: Escape leaves them open.
bool StaysOpen(const Window& window) {
  return dynamic_cast<const TaskWindow*>(&window) != nullptr || dynamic_cast<const EndDay*>(&window) != nullptr;
}

}  // namespace

void EscapeKey::Update() {
  if (engine::Keyboard::Pressed(engine::Key::Escape)) Back();
}

void EscapeKey::Back() {
  Window* top = nullptr;
  // Later matches overwrite earlier ones, so the last shown window in the search order wins.
  for (Window* window : engine::FindObjectsOfType<Window>())
    if (window->View()) top = window;
  if (top != nullptr) {
    if (!StaysOpen(*top)) top->Close(0.f);
    // Returns even when the window stays open, so neither the pause nor the quit window opens over
    // it.
    return;
  }
  if (_pause && Today::DayState() == DayState::Gameplay) {
    _pause->Show(0.f);
    return;
  }
  if (_quitWindow && _quitWindow->IsMenuScene()) _quitWindow->Show(0.f);
}

void EscapeKey::QuitGame() {
  engine::Log::Message("The player quits the game.");
  engine::Application::Quit();
}

/*
 * Opens and closes a window by setting its animators' "View" flag, with a sound, an event and a
 * return to the previous window. Show and Close finish at once, while the routine started by
 * Animate carries out the sound and the window's own animation after the delay. `_state` differs
 * from NonAction only while one of them runs, so a nested call on the same window is refused.
 */
#include "windows/Window.h"

#include "audio/AudioController.h"
#include "data/Game.h"
#include "data/Today.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneManager.h"

ENGINE_COMPONENT(Window) {
  type.Field("_anim", &Window::_anim)
      .Field("_shadowAnim", &Window::_shadowAnim)
      .Field("ViewMark", &Window::ViewMark)
      .Field("_soundShow", &Window::_soundShow)
      .Field("_soundClose", &Window::_soundClose)
      .Field("_state", &Window::_state)
      .Field("_prewWindow", &Window::_prewWindow)
      .Step("Show", static_cast<void (Window::*)(float)>(&Window::Show))
      .Step("Close", &Window::Close);
}

void Window::Awake() {
  if (!_anim) _anim = GetComponent<engine::Animator>();
}

// Without a ViewMark the window never counts as shown, so Close does nothing.
bool Window::View() const { return ViewMark && ViewMark->activeSelf(); }

void Window::Show(float deley) {
  if (View() || _state != State::NonAction) return;
  if (ViewMark && !ViewMark->activeSelf()) ViewMark->SetActive(true);
  _state = State::Open;
  if (_anim) Animate(deley, _soundShow, true);
  if (_shadowAnim) _shadowAnim->SetBool("View", true);
  ShowEvent.Register();
  _state = State::NonAction;
}

void Window::Show(const engine::Ref<Window>& prewWindow, float deley) {
  _prewWindow = prewWindow;
  Show(deley);
}

void Window::Close(float deley) {
  if (!View() || _state != State::NonAction) return;
  _state = State::Close;
  if (_anim) Animate(deley, _soundClose, false);
  // The shadow stays on when a previous window is about to come back.
  if (_shadowAnim && !_prewWindow) _shadowAnim->SetBool("View", false);
  CloseEvent.Register();
  if (_prewWindow) {
    _prewWindow->Show(0.f);
    // Cleared so that the next Close does not reopen the same window again.
    _prewWindow = nullptr;
  }
  Game::SavePlayer();
  _state = State::NonAction;
}

bool Window::IsMenuScene() const {
  return engine::SceneManager::ActiveSceneName() == kMenuScene;
}

int Window::GetCurrentRestaurant() const {
  // A negative menu restaurant means none is chosen, and the last restaurant is used instead.
  if (IsMenuScene() && Today::MenuRestaurant() >= 0) return Today::MenuRestaurant();
  return Game::IndexLastRestaurant();
}

void Window::Animate(float deley, const engine::AudioClipPtr& sound, bool view) {
  // A show or close still waiting for its delay is superseded by the newer one.
  StopRoutine(_animation);
  _animation = StartRoutine(SetView(deley, sound, view));
}

// The clip is taken by value because the routine may still be waiting after the caller's reference
// has gone.
engine::Routine Window::SetView(float deley, engine::AudioClipPtr sound, bool view) {
  if (deley > 0.f) co_await engine::WaitRealSeconds(deley);
  if (sound) AudioController::PlaySound(sound, 1.f);
  if (_anim) _anim->SetBool("View", view);
}

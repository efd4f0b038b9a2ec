#pragma once
// Window: the base of every modal window (results, settings, upgrades, ...).
//
// The window counts as shown while its view root `ViewMark` is active. Show activates it and
// sets the "View" flag of the window's animator (and of the shared dimming shadow behind
// windows); Close clears the flags and leaves `ViewMark` alone: the close animation ends by
// deactivating it, so until then the window still counts as shown. Both ignore a call while the
// window is already in the condition asked for, or while another Show or Close is under way
// (`_state`). A show or close still waiting for its delay is dropped when the next one starts,
// so a window closed during its show delay does not pop up afterwards.
//
//   Show(deley)    activates ViewMark; after `deley` seconds of real time (at once for 0) plays
//                  `_soundShow` and sets the animator's "View"; sets the shadow's "View" at once;
//                  registers ShowEvent.
//   Show(w, deley) remembers window `w` as `_prewWindow`, then Show(deley).
//   Close(deley)   after `deley` seconds plays `_soundClose` and clears the animator's "View";
//                  clears the shadow's at once unless a previous window is waiting; registers
//                  CloseEvent; shows `_prewWindow` again (the shadow stays) and forgets it; saves
//                  the player's progress (Game::SavePlayer).
//
// Buttons and animation events reach a window through its steps "Show" and "Close" (the delay as
// the argument).
//
// Subclasses that override one Show overload bring the other back with `using Window::Show;`.
#include "core/events/TypeEvent.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"

class Window : public engine::Component {
 public:
  enum class State { Close = 0, Open = 1, NonAction = 2 };

  // The scene of the café-selection menu.
  static constexpr const char* kMenuScene = "Main";

  // The window's animator; the one on the window's own object when not set.
  engine::Ref<engine::Animator> _anim;
  // The shared shadow behind windows; optional.
  engine::Ref<engine::Animator> _shadowAnim;
  // The window's view root.
  engine::Ref<engine::GameObject> ViewMark;
  // Played when the show / close animation starts; optional.
  engine::AudioClipPtr _soundShow;
  engine::AudioClipPtr _soundClose;
  // Open while a show is in progress, Close while a close is, NonAction otherwise.
  State _state = State::NonAction;
  // The window shown again when this one closes.
  engine::Ref<Window> _prewWindow;

  Core::TypeEvent<> ShowEvent;
  Core::TypeEvent<> CloseEvent;

  // ViewMark is active.
  virtual bool View() const;
  virtual void Show(float deley = 0.f);
  virtual void Show(const engine::Ref<Window>& prewWindow, float deley = 0.f);
  virtual void Close(float deley = 0.f);

  // The active scene is the menu.
  bool IsMenuScene() const;
  // The café the window is about: in the menu the café selected in its carousel
  // (Today::MenuRestaurant), elsewhere the café being played (Game::IndexLastRestaurant).
  int GetCurrentRestaurant() const;

 protected:
  void Awake() override;

 private:
  void Animate(float deley, const engine::AudioClipPtr& sound, bool view);
  engine::Routine SetView(float deley, engine::AudioClipPtr sound, bool view);

  engine::RoutineHandle _animation;
};

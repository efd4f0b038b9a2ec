#pragma once
// AchiveMarcerMonitor: the mark on the menu's achievements button, shown while an achievement of
// the café selected in the carousel has a reward waiting.
//
//   Change(index)  matches every café's records with the configuration, then shows the mark
//                  exactly when some achievement of café `index` has a reward waiting. When the
//                  results of a day asked for it (NeedAnim) the request is used up, and a shown
//                  mark's button plays its animator's trigger "Play" 1 s (real time) later.
//   NeedAnim()     (static; the results window) the next Change plays the animation.
//
// It follows the carousel (Change whenever it stops on a café) and, when `_window` is set, that
// window's closing (the achievements window: rewards collected there take the mark away).
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/anim/Animator.h"
#include "windows/Window.h"

class ScrollingMenu;

class AchiveMarcerMonitor final : public engine::Component {
 public:
  static constexpr float kAnimDelay = 1.f;

  engine::Ref<engine::GameObject> _mark;
  engine::Ref<ScrollingMenu> _scrollMenu;
  engine::Ref<engine::Animator> _btnAnim;
  engine::Ref<Window> _window;

  static void NeedAnim();
  void Change(int index);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnWindowClosed();
  engine::Routine PlayLater();

  int _listener = -1;
};

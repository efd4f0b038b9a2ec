#pragma once
// LevelUp: the window that announces a new café level, in front of the results window.
//
//   OkButton()  (its button) closes this window at once, then shows the results window
//               `_endDayWindow`. The rating prompt (`_estimateWindow`), which would be shown
//               instead when it is due, is never due yet.
#include "day/statistics/EndDay.h"
#include "platform/Ref.h"
#include "windows/Window.h"

class LevelUp : public Window {
 public:
  engine::Ref<EndDay> _endDayWindow;
  engine::Ref<Window> _estimateWindow;

  void OkButton();
};

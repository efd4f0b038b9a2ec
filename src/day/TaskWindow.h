#pragma once
// TaskWindow: the start-of-day window. The day screen shows it when the café scene is created;
// its play button starts the day.
//
//   Show(_d)  saves the progress, refreshes the texts and shows the window after 1 second (the
//             argument is not used): the day text "<InfoDay> №<DayNumber + 1>", the level text
//             "<Level> №<Level + 1>" (the words translated), and the main text bound to
//             "Tutorial_day_text" on café 0's first day, "Start_day_text" otherwise. Logs
//             "Restaurant Index On Task = <café>".
//   Play()    game time runs (time scale 1) and the window closes at once, which registers its
//             CloseEvent: the day flow goes on from there.
//
// Buttons reach it through the steps "Play", "Show" and "Close".
#include <string>

#include "platform/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "windows/Window.h"

class TaskWindow : public Window {
 public:
  static constexpr float kShowDelay = 1.f;

  engine::Ref<engine::Text> _dayText;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::LocalizedText> _mainText;
  // Empty until the window is shown.
  std::string _dayTextFormat;
  std::string _levelTextFormat;

  using Window::Show;
  void Show(float _d) override;
  void Play();

 private:
  void RefreshTexts();
};

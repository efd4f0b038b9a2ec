/*
 * Opens the day by saving the progress, filling the texts from the current café's record and
 * showing the window, then hands over to the day flow when it closes. The texts are refreshed
 * before the window is shown, so it never opens with the previous day's numbers.
 */
#include "day/TaskWindow.h"

#include "core/StringExt.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "day/IngameProcessController.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Time.h"

ENGINE_COMPONENT(TaskWindow) {
  type.Base<Window>()
      .Field("_dayText", &TaskWindow::_dayText)
      .Field("_levelText", &TaskWindow::_levelText)
      .Field("_mainText", &TaskWindow::_mainText)
      .Field("_dayTextFormat", &TaskWindow::_dayTextFormat)
      .Field("_levelTextFormat", &TaskWindow::_levelTextFormat)
      .Step("Play", &TaskWindow::Play);
}

void TaskWindow::Show(float /*_d*/) {
  Game::SavePlayer();
  RefreshTexts();
  Window::Show(kShowDelay);
}

void TaskWindow::Play() {
  engine::Time::timeScale(1.f);
  Close(0.f);
}

void TaskWindow::RefreshTexts() {
  const int index = IngameProcessController::Restaurant();
  const RestaurantData& cafe = IngameProcessController::CurrentRestaurant();
  // Both formats are rebuilt at each showing, so they follow the current language and replace
  // whatever the scene data held.
  _dayTextFormat = StringExt::Locale("InfoDay") + " №{0}";
  _levelTextFormat = StringExt::Locale("Level") + " №{0}";
  // The stored numbers count from 0 and the shown ones from 1: DayNumber 0 reads as 1, Level 4 as
  // 5.
  if (_dayText) _dayText->text = StringExt::Format(_dayTextFormat, SaturatingAdd(cafe.DayNumber, 1));
  if (_levelText) _levelText->text = StringExt::Format(_levelTextFormat, SaturatingAdd(cafe.Level, 1));
  if (_mainText)
    _mainText->SetTerm(index == 0 && cafe.DayNumber == 0 ? "Tutorial_day_text" : "Start_day_text");
  engine::Log::Message("Restaurant Index On Task = " + std::to_string(index));
}

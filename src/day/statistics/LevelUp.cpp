/*
 * Chains two windows: the button's step closes this one and opens the results.
 */
#include "day/statistics/LevelUp.h"

#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(LevelUp) {
  type.Base<Window>()
      .Field("_endDayWindow", &LevelUp::_endDayWindow)
      .Field("_estimateWindow", &LevelUp::_estimateWindow)
      .Step("OkButton", &LevelUp::OkButton);
}

void LevelUp::OkButton() {
  Close(0.f);
  // With no results window set, the button only closes.
  if (_endDayWindow) _endDayWindow->Show();
}

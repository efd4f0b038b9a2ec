#pragma once
// DayLesson: what the day flow knows of a lesson script. On a tutorial day the day flow hands the
// start of the day to the scene's lesson script instead of the customer generator; the script
// itself (its steps, the pointing hand) stands above the day, in the tutorials.
#include "core/events/Handler.h"
#include "platform/Component.h"

class DayLesson : public engine::Component {
 public:
  // The working day begins: the lesson takes over.
  virtual void StartDay() = 0;

  // The handler the day flow subscribes to its StartDay channel; the script takes it back with
  // the same handler when it is destroyed.
  Core::Handler<void()> StartDayHandler() { return Core::Handler(this, &DayLesson::StartDay); }
};

#pragma once
// Moves the local clock (engine::Clock) on with the frames: every frame's real seconds add up,
// and each whole second passed moves the clock one second. Scenario runs and recorded windowed
// sessions both drive the clock this way, so a replay sees the same time at every frame.
#include "platform/Clock.h"

namespace app::scenario {

class FrameClock {
 public:
  // Fixes the clock at `start`.
  void Start(engine::LocalDateTime start);
  // One frame of `seconds` real time has run.
  void Advance(double seconds);

 private:
  double carry_ = 0.0;  // seconds not yet added to the clock
};

}  // namespace app::scenario

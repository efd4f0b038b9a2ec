/*
 * Start drops any carried fraction; Advance passes only whole seconds to the engine's clock.
 */
#include "app/scenario/FrameClock.h"

#include <cmath>

namespace app::scenario {

void FrameClock::Start(engine::LocalDateTime start) {
  engine::Clock::Set(start);
  carry_ = 0.0;
}

void FrameClock::Advance(double seconds) {
  carry_ += seconds;
  const double whole = std::floor(carry_);
  if (whole < 1.0) return;
  // Two frames of 0.75 s make 1.5: the clock moves 1 s and 0.5 is carried on.
  carry_ -= whole;
  engine::Clock::Advance(std::chrono::seconds(static_cast<long long>(whole)));
}

}  // namespace app::scenario

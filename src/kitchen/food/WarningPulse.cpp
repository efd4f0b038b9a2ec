/*
 * Tints a renderer frame by frame for the warning, with Green turning the time left into a colour
 * channel.
 */
#include "kitchen/food/WarningPulse.h"

#include <cmath>
#include <numbers>

#include "platform/Time.h"

namespace WarningPulse {

float Green(float remaining) {
  // The absolute value makes two dips: 0.5 s in, the sine is 1 and the result 0.5; at 1 s it is
  // back to 1.
  return 1.f - 0.5f * std::fabs(std::sin(2.f * std::numbers::pi_v<float> * (kSeconds - remaining) /
                                         kSeconds));
}

engine::Routine Run(engine::Ref<engine::SpriteRenderer> renderer) {
  float remaining = kSeconds;
  while (remaining > 0.f) {
    remaining -= engine::Time::deltaTime();
    if (renderer) {
      const float g = Green(remaining);
      renderer->color = engine::Color(1.f, g, g, 1.f);
    }
    co_await engine::WaitFrame();
  }
}

}  // namespace WarningPulse

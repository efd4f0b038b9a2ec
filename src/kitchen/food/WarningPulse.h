#pragma once
// The griddle's burn warning on a cookable food: for two seconds of game time the renderer's
// colour pulses from white to pink and back twice, (1, g, g, 1) with
// g = 1 - 0.5 |sin(2 pi (2 - t) / 2)|, t being the time left after this frame. The last colour
// stays (it is not reset).
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SpriteRenderer.h"

namespace WarningPulse {

constexpr float kSeconds = 2.f;

// The green (and blue) channel of the pulse with `remaining` seconds left.
float Green(float remaining);

// The routine; a food runs it with StartRoutine. A missing renderer is left alone.
engine::Routine Run(engine::Ref<engine::SpriteRenderer> renderer);

}  // namespace WarningPulse

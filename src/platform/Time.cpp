/*
 * Keeps the frame's deltas, the time scale and two running clocks in one static state. AdvanceTime
 * updates them together once per frame and the getters only read them, so the values stay the same
 * throughout a frame.
 */
#include "platform/Time.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace engine {
namespace {

struct TimeState {
  float delta = 0.f;
  float unscaledDelta = 0.f;
  float scale = 1.f;
  // Doubles, because adding small frame times to a large float total would lose precision; time()
  // narrows only the result.
  double gameClock = 0.0;
  double realClock = 0.0;
  int frames = 0;
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::deltaTime() { return State().delta; }
float Time::unscaledDeltaTime() { return State().unscaledDelta; }
float Time::timeScale() { return State().scale; }
float Time::time() { return static_cast<float>(State().gameClock); }
float Time::unscaledTime() { return static_cast<float>(State().realClock); }
int Time::frameCount() { return State().frames; }

void Time::timeScale(float scale) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused as well
  // as negative values.
  if (!(scale >= 0.f)) {
    Log::Warning("Time.timeScale: " + std::to_string(scale) + " is not allowed; using 0");
    scale = 0.f;
  }
  State().scale = scale;
}

namespace detail {

void AdvanceTime(float unscaledSeconds) {
  TimeState& state = State();
  // With a scale of 0.5, a pause of 2 s counts as 1/3 s real and 1/6 s of game time; a negative
  // step counts as 0.
  float real = std::clamp(unscaledSeconds, 0.f, Time::kMaxFrameSeconds);
  state.unscaledDelta = real;
  state.delta = real * state.scale;
  state.realClock += real;
  state.gameClock += state.delta;
  ++state.frames;
}

double GameClock() { return State().gameClock; }
double RealClock() { return State().realClock; }
void ResetTime() { State() = TimeState{}; }

}  // namespace detail
}  // namespace engine

#pragma once
// Frame timing. The frame loop advances it once at the start of every frame (Engine::Step).
//
// - deltaTime(): game seconds of this frame = unscaledDeltaTime() * timeScale(); 0 while the
//   time scale is 0. time(): game seconds since start, the current frame included.
// - unscaledDeltaTime() / unscaledTime(): the same in real seconds, ignoring the time scale.
// - A frame lasts at most kMaxFrameSeconds (longer pauses of the device are cut to it), so a
//   hitch never makes game logic jump far.
// - frameCount(): frames begun since start; 0 before the first frame, 1 during it.
// - Headless runs step exactly kHeadlessStep (1/60 s) per frame.
namespace engine {

class Time {
 public:
  static constexpr float kHeadlessStep = 1.f / 60.f;
  static constexpr float kMaxFrameSeconds = 1.f / 3.f;

  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  // Negative values are refused with a warning (the scale becomes 0).
  static void timeScale(float scale);
  static float time();
  static float unscaledTime();
  static int frameCount();
};

namespace detail {
// Called by the frame loop at the start of a frame.
void AdvanceTime(float unscaledSeconds);
// Exact accumulated clocks, used by routine waits.
double GameClock();
double RealClock();
void ResetTime();
}  // namespace detail

}  // namespace engine

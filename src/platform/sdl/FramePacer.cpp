/*
 * Keeps due_, the time of the next frame, which WaitBefore reads and both Begin methods advance.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace engine::sdl {

double FramePacer::WaitBefore(double now, int fps) const {
  if (!started_ || fps <= 0) return 0.0;
  return std::max(0.0, due_ - now);
}

float FramePacer::Begin(double now, int fps) {
  const double period = fps > 0 ? 1.0 / fps : 0.0;
  const double elapsed = started_ ? now - lastBegin_ : period;
  // At 50 fps with due_ 1.00, a frame at 1.01 leaves the next due at 1.02; one at 1.05 moves it to
  // 1.07.
  if (!started_ || now - due_ > period) due_ = now;
  due_ += period;
  started_ = true;
  lastBegin_ = now;
  return static_cast<float>(std::max(0.0, elapsed));
}

float FramePacer::BeginUnpaced(double now, int fps) {
  const float elapsed = Begin(now, fps);
  due_ = now;
  return elapsed;
}

}  // namespace engine::sdl

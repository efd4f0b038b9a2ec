/*
 * Shapes tween progress: a clamped t goes through one curve's formula, and authored names map to
 * curves by exact, case-sensitive match.
 */
#include "platform/anim/Easing.h"

#include <algorithm>

namespace engine {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::EaseIn:
      return t * t;
    case Ease::EaseOut:
      return 1.f - (1.f - t) * (1.f - t);
    case Ease::EaseInOut:
      return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Ease::Back: {
      constexpr float kOvershoot = 1.70158f;
      const float u = t - 1.f;
      // At t = 0, u is -1 and this gives 1 - 2.70158 + 1.70158 = 0; at t = 0.6 it gives about
      // 1.099.
      return 1.f + (kOvershoot + 1.f) * u * u * u + kOvershoot * u * u;
    }
  }
  return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  if (name == "easeIn") return Ease::EaseIn;
  if (name == "easeOut") return Ease::EaseOut;
  if (name == "easeInOut") return Ease::EaseInOut;
  if (name == "back") return Ease::Back;
  return std::nullopt;
}

}  // namespace engine

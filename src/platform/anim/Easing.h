#pragma once
// Easing curves for tweens: each maps progress t in [0, 1] to the tween's share of the way,
// 0 at t = 0 and 1 at t = 1.
//   linear     t
//   easeIn     t^2                               (starts slow)
//   easeOut    1 - (1 - t)^2                     (ends slow)
//   easeInOut  2t^2 below one half, mirrored above it
//   back       overshoots past 1 by 10% near t = 0.6, then settles (the pop-in of windows)
#include <optional>
#include <string_view>

namespace engine {

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, Back };

// t outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

// The curve named as authored ("linear", "easeIn", "easeOut", "easeInOut", "back").
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine

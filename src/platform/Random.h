#pragma once
// The game's one shared random generator: PCG32 (XSH-RR, 64-bit state), with our own mapping to
// ranges, so a seed gives the same sequence on every machine and compiler.
//
// At process start it is seeded from the device's entropy; engine::Reset seeds it with
// kDefaultSeed, and tests or scripted runs seed it explicitly.
#include <cstdint>

namespace engine {

class Random {
 public:
  static constexpr std::uint32_t kDefaultSeed = 0;

  static void Seed(std::uint32_t seed);
  // Uniform in [a, b], both ends included (either order; a when they are equal).
  static float Range(float a, float b);
  // Uniform in [a, b); a when b <= a.
  static int Range(int a, int b);
  // The next raw 32 bits.
  static std::uint32_t Next();
};

}  // namespace engine

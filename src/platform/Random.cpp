#include "platform/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// PCG32 as published by M. O'Neill (pcg32_srandom_r / pcg32_random_r), stream 54.
struct Pcg32 {
  std::uint64_t state = 0;
  std::uint64_t increment = 0;

  void Seed(std::uint64_t seed, std::uint64_t stream) {
    state = 0;
    increment = (stream << 1u) | 1u;
    Next();
    state += seed;
    Next();
  }

  std::uint32_t Next() {
    std::uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rotation) | (xorshifted << ((-rotation) & 31u));
  }

  // Uniform in [0, bound) without bias (rejection of the short last interval).
  std::uint32_t Below(std::uint32_t bound) {
    std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
      std::uint32_t r = Next();
      if (r >= threshold) return r % bound;
    }
  }
};

constexpr std::uint64_t kStream = 54;

Pcg32& Generator() {
  static Pcg32 generator = [] {
    Pcg32 g;
    g.Seed(std::random_device{}(), kStream);
    return g;
  }();
  return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().Seed(seed, kStream); }

std::uint32_t Random::Next() { return Generator().Next(); }

float Random::Range(float a, float b) {
  // 24 random bits over 2^24 - 1 steps: both ends reachable, every step exact in a float.
  float unit = static_cast<float>(Generator().Next() >> 8) / 16777215.f;
  float value = a + (b - a) * unit;
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(static_cast<std::int64_t>(a) + Generator().Below(span));
}

}  // namespace engine

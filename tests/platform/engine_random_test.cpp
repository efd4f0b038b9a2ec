// The shared generator: the same sequence everywhere for a seed, and its ranges.
#include <array>

#include <gmock/gmock.h>

#include "platform/Random.h"

using engine::Random;
using ::testing::ElementsAre;

namespace {

// The published PCG32 reference output for seed 42, stream 54.
TEST(RandomTest, SeedGivesThePublishedPcg32Sequence) {
  Random::Seed(42);
  std::array<std::uint32_t, 6> raw{};
  for (auto& value : raw) value = Random::Next();
  EXPECT_THAT(raw, ElementsAre(0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu,
                               0xcbed606eu));
}

TEST(RandomTest, RangesMapTheSequenceTheSameWayEverywhere) {
  Random::Seed(42);
  // Braced initializers are evaluated left to right, so the draws land in sequence order. The
  // results equal the first three raw values modulo 10: 0xa15c02b7 is 2707161783, which gives 3.
  EXPECT_THAT((std::array{Random::Range(0, 10), Random::Range(0, 10), Random::Range(0, 10)}),
              ElementsAre(3, 7, 4));
  Random::Seed(42);
  EXPECT_FLOAT_EQ(Random::Range(0.f, 1.f), 0.630310215f);
  // This takes the second raw value: 0x7b47f409 / 2^32 is about 0.48157, and 2 + 2 * 0.48157 gives
  // 2.96313.
  EXPECT_FLOAT_EQ(Random::Range(2.f, 4.f), 2.963133392f);
  Random::Seed(7);
  EXPECT_THAT((std::array{Random::Range(0, 100), Random::Range(0, 100), Random::Range(0, 100),
                          Random::Range(0, 100), Random::Range(0, 100)}),
              ElementsAre(3, 28, 33, 30, 80));
}

TEST(RandomTest, IntegerRangeExcludesItsEndAndFloatRangeIncludesBoth) {
  Random::Seed(1);
  std::array<int, 3> seen{};
  for (int i = 0; i < 3000; ++i) {
    int v = Random::Range(-1, 2);
    ASSERT_TRUE(v >= -1 && v < 2) << v;
    // Adding 1 shifts the values -1, 0 and 1 to the indexes 0, 1 and 2.
    ++seen[static_cast<std::size_t>(v + 1)];
  }
  // An even spread is about 1000 per value, so 800 leaves room for chance.
  EXPECT_THAT(seen, ::testing::Each(::testing::Gt(800)));
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed integer range gives its first argument, while a reversed float range
  // below still covers the span between its bounds.
  EXPECT_EQ(Random::Range(7, 3), 7);
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(4.f, 2.f);
    ASSERT_TRUE(f >= 2.f && f <= 4.f) << f;
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace

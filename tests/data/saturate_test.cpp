// Sums of money, days, levels and counts that stop at their type's bounds instead of wrapping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "data/Saturate.h"
#include "data/progress/AchievementDate.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr uint32_t kUMax = std::numeric_limits<uint32_t>::max();

TEST(Saturate, SumsAndDifferencesStopAtTheBounds) {
  struct Case {
    int a, b, sum, difference;
  };
  // Each row gives both results for one pair. For -5 and kMax the difference would be -2147483652,
  // four below the lowest int, and stops at kMin, while the sum fits and stays exact.
  const Case cases[] = {
      {2, 3, 5, -1},
      {kMax, 1, kMax, kMax - 1},
      {kMax - 2, 5, kMax, kMax - 7},
      {kMin, -1, kMin, kMin + 1},
      {kMin, 1, kMin + 1, kMin},
      {-5, kMax, kMax - 5, kMin},
      {kMax, kMin, -1, kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
  EXPECT_EQ(SaturatingAdd(kUMax - 1, 2u), kUMax);
  // Plain unsigned arithmetic would give 4294967294 here.
  EXPECT_EQ(SaturatingSub(3u, 5u), 0u);
  // The lowest int has no positive counterpart, so its negation is held one short, at kMax.
  EXPECT_EQ(SaturatingNegate(kMin), kMax);
  EXPECT_EQ(SaturatingNegate(-7), 7);
  EXPECT_EQ(SaturatingNegate(kMax), kMin + 1);
}

// Fractions are cut toward zero and NaN becomes 0. A plain cast of a float outside the target's
// range is undefined behaviour in C++, so the range must be checked before converting.
TEST(Saturate, CastsHoldANumberWithinTheTarget) {
  EXPECT_EQ(SaturatingCast<int>(1e12f), kMax);
  EXPECT_EQ(SaturatingCast<int>(-1e12), kMin);
  EXPECT_EQ(SaturatingCast<int>(2147483647.0), kMax);
  // Floats of this size are 128 apart, and kMax itself rounds up to 2^31 as a float.
  EXPECT_EQ(SaturatingCast<int>(2147483520.f), 2147483520) << "the largest float below 2^31";
  EXPECT_EQ(SaturatingCast<int>(-3.7f), -3);
  EXPECT_EQ(SaturatingCast<int>(std::nanf("")), 0);
  EXPECT_EQ(SaturatingCast<int>(std::numeric_limits<float>::infinity()), kMax);
  EXPECT_EQ(SaturatingCast<int>(kUMax), kMax);
  EXPECT_EQ(SaturatingCast<uint32_t>(-1), 0u);
  EXPECT_EQ(SaturatingCast<uint32_t>(-0.5f), 0u);
}

// A huge count (a day's tips counted at once) completes the level instead of wrapping below it.
TEST(Saturate, AnAchievementCountNeverWrapsBelowItsTarget) {
  AchievementConfig config;
  config.Levels = {{1000, AchievementPriceType::Coin, 5}, {2000, AchievementPriceType::Coin, 9}};
  AchievementDate date = AchievementDate::InitNew(config);
  date.Action(10);
  // 10 + kMax would wrap to a negative count. Held at the bound, it completes the 1000 level and
  // leaves one reward waiting; the surplus does not complete the 2000 level as well.
  date.Action(kMax);
  EXPECT_EQ(date._level, 1);
  EXPECT_EQ(date._countDo, 1);
  EXPECT_EQ(date.Count(), 1000);
}

}  // namespace

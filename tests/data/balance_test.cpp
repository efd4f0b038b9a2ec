// The adaptive balance: how a café's recent earnings move the customers' patience.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "data/Game.h"
#include "data/progress/BalansData.h"
#include "support/HeadlessFixture.h"

namespace {

class BalanceTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Two cafés, since the tests use index 0 and index 1.
    Game::Player().Restaurants.resize(2);
  }
};

// The scaler is 0.95 raised to pow: 0.95 x 0.95 = 0.9025 for 2, and 1 / 0.9025, about 1.108, for
// -2. A fresh record gives 1, as a power of 0 does.
TEST_F(BalanceTest, TheScalerIsDeltaToThePower) {
  BalansData balance;
  EXPECT_EQ(balance.Sceler(), 1.f);
  balance.pow = 2;
  EXPECT_NEAR(balance.Sceler(), 0.9025f, 1e-6f);
  balance.PowChange(-4);
  EXPECT_EQ(balance.pow, -2);
  EXPECT_NEAR(balance.Sceler(), 1.108f, 1e-3f);
}

TEST_F(BalanceTest, FourDaysAboveTheTargetRaiseThePowerAndOnlyFour) {
  BalansData balance;
  // Café 1 at level 0: the target is 263.65744 / 0.8 x 3 = 988.7.
  for (int day = 0; day < 3; ++day) {
    balance.AddNewCosts(1, 0, day, 5000.f);
    EXPECT_EQ(balance.pow, 0) << "fewer than four days on record never count";
  }
  EXPECT_TRUE(log.Contains("target gold:988.7"));
  balance.AddNewCosts(1, 0, 3, 1000.f);  // mean (3 x 5000 + 1000) / 4
  EXPECT_EQ(balance.pow, 1);
  EXPECT_EQ(balance.LastCosts.size(), 4u);

  BalansData justBelow;
  for (int day = 0; day < 4; ++day) justBelow.AddNewCosts(1, 0, day, 988.f);
  EXPECT_EQ(justBelow.pow, 0);
  // The means of the last four days: 988.25, 988.5, 988.75, 989: the last two beat 988.7.
  for (int day = 4; day < 8; ++day) justBelow.AddNewCosts(1, 0, day, 989.f);
  EXPECT_EQ(justBelow.pow, 2) << "each day whose four-day mean beats the target counts";
  // Stats keeps an entry for each of the eight days, while the mean looks back over four.
  ASSERT_EQ(justBelow.Stats.size(), 8u);
  EXPECT_EQ(justBelow.Stats.back().moneyOfDay, 989);
  EXPECT_EQ(justBelow.Stats.back().pow, 2);
}

// A stored list longer than the days kept: the day's end keeps the last four, in order.
TEST_F(BalanceTest, ALongStoredListOfEarningsKeepsItsLastFourDays) {
  BalansData balance;
  // Were these thousand days still in the mean, it would lie near 10000 and raise pow.
  balance.LastCosts.assign(1000, 10000.f);
  balance.LastCosts.insert(balance.LastCosts.end(), {10.f, 20.f, 30.f});
  balance.AddNewCosts(1, 0, 0, 40.f);
  EXPECT_EQ(balance.LastCosts, (std::vector<float>{10.f, 20.f, 30.f, 40.f}));
  EXPECT_EQ(balance.pow, 0) << "the mean of the days kept, 25, is below the target 988.7";
}

TEST_F(BalanceTest, ThePowerAndTheDaysEarningsStopAtTheBoundsOfAnInt) {
  const int kMax = std::numeric_limits<int>::max();
  BalansData balance;
  // One below the top, so adding 5 would overflow an int; PowChange stops at the bound instead,
  // and likewise at the bottom.
  balance.pow = kMax - 1;
  balance.PowChange(5);
  EXPECT_EQ(balance.pow, kMax);
  balance.pow = std::numeric_limits<int>::min() + 1;
  balance.PowChange(-5);
  EXPECT_EQ(balance.pow, std::numeric_limits<int>::min());

  balance.pow = kMax;
  // 1e12 is beyond an int, and converting such a float directly is undefined in C++, so the amount
  // must be bounded before it is stored as moneyOfDay.
  for (int day = 0; day < 4; ++day) balance.AddNewCosts(1, 0, day, 1e12f);
  EXPECT_EQ(balance.pow, kMax) << "a fourth good day at the top stays at the top";
  EXPECT_EQ(balance.Stats.back().moneyOfDay, kMax);
}

TEST_F(BalanceTest, TheTargetFollowsTheCafesLevelAndHighLevelsUseTheLast) {
  EXPECT_FLOAT_EQ(BalansData::TargetGold(48), 3841.521f);
  EXPECT_FLOAT_EQ(BalansData::TargetGold(70), 1565.029f);
  Game::Player().Restaurants[0].Level = 48;
  BalansData balance;
  // The target is 3841.521 / 0.8 = 4801.9, so a mean of 4000 falls short.
  for (int day = 0; day < 4; ++day) balance.AddNewCosts(0, 48, day, 4000.f);
  EXPECT_EQ(balance.pow, 0) << "café 0 at level 48 needs more than 4801.9";
  // The mean stays 4000; the target alone changes. Level 49 gets the same 1565.029 as level 70,
  // and 1565.029 / 0.8 = 1956.3, so the day now counts.
  Game::Player().Restaurants[0].Level = 49;
  balance.AddNewCosts(0, 49, 4, 4000.f);
  EXPECT_EQ(balance.pow, 1) << "level 49 needs more than 1956.3";
}

}  // namespace

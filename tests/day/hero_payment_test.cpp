// A served customer's payment: the tip by patience band, the tap, and leaving unpaid.
#include "hero_fixture.h"

namespace {

// Brings a customer to the point of paying, then taps it or lets the time run out, and compares
// the recorded payments, events and exit mood. The tip depends on the patience left when the last
// dish was served, which stays frozen while the customer waits. Paying uses this by overwriting
// the patience after the freeze, so a test can choose an exact mood.
class HeroPaymentTest : public HeroTest {
 protected:
  // A coffee customer (10 coins) served and waiting to pay at `mood`.
  Hero* Paying(float x, float mood = -1.f, bool vip = false) {
    // One drink on the menu fixes the price at 10, so a tip share of 0.1 is one coin.
    storage->_foods = {coffee};
    Hero* hero = Seated(x, vip);
    EXPECT_EQ(ServeAll(hero), 1);
    Step(2);  // the frame after the last dish still drains; then patience is frozen
    // The inverse of Mood(): the share times the full waiting time. Set before the freeze it would
    // still drain, and 0.25 could slip into the band below. A negative mood keeps the patience the
    // customer really has.
    if (mood >= 0.f) hero->_timeWait = mood * hero->_heroWaitTime;
    return hero;
  }
};

TEST_F(HeroPaymentTest, TheTipFollowsThePatienceBandAndRoundsHalvesToEven) {
  struct Case {
    float mood;
    std::vector<float> minTips, maxTips;
    uint32_t tip;
  };
  const std::vector<float> bands{0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  // A band is a quarter of the mood: 0.24 is in band 0, 0.25 in band 1, 0.99 in band 3, and from 1
  // upwards it stays at band 4. Using the same list for minimum and maximum leaves the draw one
  // value, so 0.74 gives 0.3 x 10 = 3.
  const Case cases[] = {
      {0.24f, bands, bands, 1},
      {0.25f, bands, bands, 2},
      {0.74f, bands, bands, 3},
      {0.99f, bands, bands, 4},
      {1.f, bands, bands, 5},
      {1.6f, bands, bands, 5},
      {0.9f, bands, {0.1f, 0.2f}, 2},  // the shorter list caps the band at 1
      {0.9f, {0.1f, 0.2f}, bands, 2},
      {0.9f, {}, {}, 0},
      {0.1f, {0.25f}, {0.25f}, 2},  // 2.5 -> 2
      {0.1f, {0.75f}, {0.75f}, 8},  // 7.5 -> 8
      {0.1f, {0.35f}, {0.35f}, 4},
  };
  float x = -7.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mood " << c.mood << ", case " << (&c - cases));
    Level().Client.MinTips = c.minTips;
    Level().Client.MaxTips = c.maxTips;
    Hero* hero = Paying(x, c.mood);
    x += 2.f;
    // Drops the payment of the case before, so the size and index below refer to this customer.
    payments.clear();
    Tap(hero);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].price, 10u);
    EXPECT_EQ(payments[0].tip, c.tip);
  }
}

TEST_F(HeroPaymentTest, ACorrectDishAtNinetyPercentLeavesOneHundredFifteenAndTheLastBand) {
  Level().Client.StartMoodMin = Level().Client.StartMoodMax = 0.9f;
  storage->_foods = {coffee};
  Hero* hero = Seated();
  ASSERT_TRUE(hero->TryTake(Copy(hero->Order()[0].get(), SpotOf(hero))));
  // The dish adds 0.25 without a cap at 1, so 0.9 becomes 1.15 and the fill reaches 20 x 1.15 =
  // 23.
  EXPECT_NEAR(hero->Mood(), 1.15f, 1e-4f);
  Step(3);
  const auto* fill = bars->GetChild(0)->GetChild(1)->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(fill->sizeDelta.y, 23.f, 0.01f) << "the bar grows past full";
  Tap(hero);
  ASSERT_EQ(payments.size(), 1u);
  EXPECT_EQ(payments[0].tip, 5u);
}

TEST_F(HeroPaymentTest, TappedThePayingCustomerPaysAndLeavesWithItsFrozenMood) {
  Hero* hero = Paying(2.f);
  // Read before the tap, so the check shows that neither the tap nor the second that follows
  // changes the mood reported on leaving.
  const float frozen = hero->Mood();
  Tap(hero);  // a tap while it waited for food did nothing (ServeAll was first)
  StepSeconds(1.f);
  EXPECT_EQ(heard, (Heard{"StartMoveToSpot", "MoveToSpot", "StartPay", "Pay", "Exit",
                          "StartMoveOut"}));
  ASSERT_EQ(exitMoods.size(), 1u);
  EXPECT_FLOAT_EQ(exitMoods[0], frozen);
  EXPECT_TRUE(log.Contains("EventAchievement: Not contained key [ClientServed]"));
  // Must stand before the VIP part, because the log keeps growing and would then contain this key.
  EXPECT_FALSE(log.Contains("[VipServed]"));
  EXPECT_EQ(Plays(startPay), 1);
  EXPECT_EQ(Plays(endPay), 1);
  EXPECT_EQ(Plays(notOk), 0);

  Hero* vip = Paying(-2.f, -1.f, /*vip=*/true);
  Tap(vip);
  EXPECT_TRUE(log.Contains("EventAchievement: Not contained key [VipServed]"));
}

TEST_F(HeroPaymentTest, ATapBeforeTheLastDishDoesNothing) {
  storage->_foods = {coffee};
  Hero* hero = Seated();
  Tap(hero);
  EXPECT_EQ(hero->_state, Hero::HeroState::Wait);
  EXPECT_TRUE(payments.empty());
}

TEST_F(HeroPaymentTest, NotTappedWithinPayWaitTheCustomerLeavesUnpaidWithMoodZero) {
  Hero* hero = Paying(2.f);
  // Still paying at 9.8 s and gone at 10.1 s, which brackets the limit.
  StepSeconds(9.8f);
  EXPECT_EQ(hero->_state, Hero::HeroState::Pay);
  EXPECT_GT(hero->Mood(), 0.9f) << "patience is frozen while it waits to pay";
  StepSeconds(0.3f);
  EXPECT_EQ(hero->_state, Hero::HeroState::Exit);
  ASSERT_EQ(exitMoods.size(), 1u);
  // Leaving unpaid reports 0 although the frozen mood was above 0.9 just before.
  EXPECT_EQ(exitMoods[0], 0.f);
  EXPECT_TRUE(payments.empty());
  EXPECT_EQ(Plays(notOk), 1);
  Tap(hero);
  EXPECT_TRUE(payments.empty()) << "gone is gone";
}

}  // namespace

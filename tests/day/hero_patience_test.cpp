// A seated customer's patience: the bar, the drain and its scalers, running out, tutorial days.
#include "day/statistics/LevelStatistic.h"
#include "platform/ResetHooks.h"
#include "hero_fixture.h"

namespace {

// Follows a seated customer's patience from its starting value through the drain to the exit, by
// stepping time and comparing the mood with the bar and the recorded events. Mood() is the share
// of the waiting time left, and it drives both the height of the bar's fill and the animator. Day
// type, level records and scaler list are set before seating, since the customer starts from them.
class HeroPatienceTest : public HeroTest {
 protected:
  // Reads the first bar under bars and takes its second child as the fill, so it suits a test with
  // a single seated customer.
  engine::RectTransform* Fill() const {
    return bars->GetChild(0)->GetChild(1)->GetComponent<engine::RectTransform>();
  }
};

TEST_F(HeroPatienceTest, TheBarStandsOverTheCustomerAndItsFillFollowsTheMood) {
  Hero* hero = Seated(2.f);
  ASSERT_EQ(bars->childCount(), 1);
  engine::GameObject* bar = bars->GetChild(0);
  EXPECT_EQ(hero->_progressBar.get(), bar);
  EXPECT_EQ(hero->_barAnimator.get(), bar->GetComponent<engine::Animator>());
  // The bar point is at world (2, 0.5); the 1280 x 720 canvas shows 72 pixels per world unit.
  const engine::Vec2 at = bar->GetComponent<engine::RectTransform>()->anchoredPosition;
  EXPECT_NEAR(at.x, 144.f, 1e-3f);
  EXPECT_NEAR(at.y, 36.f, 1e-3f);

  StepSeconds(10.f);
  EXPECT_NEAR(hero->Mood(), 0.9f, 2e-3f);
  EXPECT_FLOAT_EQ(Fill()->sizeDelta.x, 100.f);
  // The fill is 20 high at mood 1, so about 18 here; the width does not change.
  EXPECT_FLOAT_EQ(Fill()->sizeDelta.y, 20.f * hero->Mood());
  EXPECT_FLOAT_EQ(hero->_anima->GetFloat("Mood"), hero->Mood());
  // The [0] is evaluated only when the expectation fails, so an empty list is not indexed.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error)[0];
}

TEST_F(HeroPatienceTest, ACustomerDestroyedWhileSeatedTakesItsBarWithIt) {
  Hero* hero = Seated(2.f);
  ASSERT_EQ(bars->childCount(), 1);
  engine::Destroy(hero->gameObject());
  Step();
  EXPECT_EQ(bars->childCount(), 0);
  // The template keeps its two children, which shows that the customer removed its own bar and not
  // the shared original.
  EXPECT_EQ(barTemplate->childCount(), 2);
}

TEST_F(HeroPatienceTest, PatienceDrainsByTheSpotScalerAndTheVipFactor) {
  struct Case {
    float scaler;
    bool vip;
    float vipMoodChange;
    int spot;
    float drainedIn10s;
  };
  // The expected drain is 10 s divided by the scaler, and for a VIP also by its factor: 10 / (2 x
  // 4) = 1.25. An ordinary customer ignores the factor.
  const Case cases[] = {
      {1.f, false, 0.5f, 0, 10.f},  {2.f, false, 0.5f, 0, 5.f},  {0.5f, false, 0.5f, 0, 20.f},
      {1.f, true, 0.5f, 0, 20.f},   {2.f, true, 4.f, 0, 1.25f},  {2.f, false, 1.f, 3, 10.f},
      {2.f, false, 1.f, -1, 10.f},
  };
  Level().VIPSpawn.MoodChange = 0.5f;
  float x = -6.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scaler " << c.scaler << " vip " << c.vip << " x "
                                    << c.vipMoodChange << " spot " << c.spot);
    Level().VIPSpawn.MoodChange = c.vipMoodChange;
    // Two entries cover spots 0 and 1. Spots 3 and -1 fall outside and drain at the plain rate
    // despite the 2.
    LevelStatistic::MoodScaler() = {c.scaler, c.scaler};
    Hero* hero = Seated(x, c.vip, c.spot);
    x += 2.f;
    // Measured from here because the frames spent on seating may already have used some patience.
    const float start = hero->_timeWait;
    StepSeconds(10.f);
    EXPECT_NEAR(start - hero->_timeWait, c.drainedIn10s, 0.05f);
    hero->SetState(Hero::HeroState::Exit);
  }
}

TEST_F(HeroPatienceTest, OutOfPatienceTheCustomerIsExpelledAndLeaves) {
  Level().Client.HeroWaitTime = 2.f;
  Hero* hero = Seated(2.f);
  // 1.9 s and then 2.1 s lie on either side of the 2 s limit, leaving room for frame rounding.
  StepSeconds(1.9f);
  EXPECT_EQ(hero->_state, Hero::HeroState::Wait);
  StepSeconds(0.2f);

  EXPECT_EQ(hero->_state, Hero::HeroState::Exit);
  EXPECT_EQ(heard, (Heard{"StartMoveToSpot", "MoveToSpot", "Expel", "Exit", "StartMoveOut"}));
  ASSERT_EQ(exitMoods.size(), 1u);
  // The last frame can take the patience below zero, so the mood is not compared with exactly 0.
  EXPECT_LE(exitMoods[0], 0.f);
  EXPECT_TRUE(log.Contains("EventAchievement: Not contained key [ClientExpel]"));
  EXPECT_EQ(Plays(notOk), 1);
  EXPECT_TRUE(payments.empty());
}

TEST_F(HeroPatienceTest, OnATutorialDayPatienceStaysAtSeventyOnePercentAndWrongDishesCostNothing) {
  IngameProcessController::DayType(DayType::Tutorial);
  storage->_foods = {coffee, cupcake};
  Hero* hero = Seated(2.f);
  EXPECT_FLOAT_EQ(hero->Mood(), 0.71f);
  EXPECT_EQ(hero->Order().size(), 2u) << "a tutorial customer orders two dishes";

  StepSeconds(20.f);
  EXPECT_FLOAT_EQ(hero->Mood(), 0.71f);
  // A sausage without a bun matches neither dish on the menu. It is refused, but on this day with
  // no loss of mood and no sound.
  EXPECT_FALSE(hero->TryTake(Burger({Ingredient::Sausage}, SpotOf(hero))));
  EXPECT_FLOAT_EQ(hero->Mood(), 0.71f);
  Step();
  EXPECT_EQ(Plays(notOk), 0);

  EXPECT_TRUE(hero->TryTake(Copy(hero->Order()[0].get(), SpotOf(hero))));
  // A correct dish still adds its 0.25: 0.71 + 0.25 = 0.96.
  EXPECT_FLOAT_EQ(hero->Mood(), 0.96f);
}

TEST_F(HeroPatienceTest, TheStartingPatienceIsDrawnFromTheClientRecordForVipsToo) {
  Level().Client.StartMoodMin = Level().Client.StartMoodMax = 0.6f;
  // The two records differ, so the resulting 0.6 shows which one was used.
  Level().Vip.StartMoodMin = Level().Vip.StartMoodMax = 0.2f;
  EXPECT_FLOAT_EQ(Seated(2.f, /*vip=*/true)->Mood(), 0.6f);
}

TEST_F(HeroPatienceTest, AMoodChangeOfItsSpotPlaysOnTheBar) {
  Hero* hero = Seated(2.f);
  engine::Animator* bar = hero->_barAnimator.get();
  hero->OnMoodStartChange(1.5f);
  EXPECT_TRUE(bar->GetBool("Good"));
  EXPECT_FALSE(bar->GetBool("Bad"));
  // The trigger stays set until something clears it. Without this reset the last check could not
  // tell whether the second call had set Good again.
  bar->ResetTrigger("Good");
  hero->OnMoodStartChange(1.f);
  EXPECT_TRUE(bar->GetBool("Bad"));
  EXPECT_FALSE(bar->GetBool("Good"));

  Hero* walking = Arrive(-2.f);
  Step();
  walking->OnMoodStartChange(2.f);  // no bar yet: nothing
  EXPECT_FALSE(walking->_barAnimator);
}

// Needs no customer or level, only the static scaler list.
class HeroMoodScalerTest : public HeadlessTest {};

TEST_F(HeroMoodScalerTest, ASpotOutsideTheScalerCountsAsOneAndATestStartsWithoutOne) {
  LevelStatistic::MoodScaler() = {0.5f, 2.f};
  EXPECT_FLOAT_EQ(LevelStatistic::MoodScalerAt(0), 0.5f);
  EXPECT_FLOAT_EQ(LevelStatistic::MoodScalerAt(1), 2.f);
  EXPECT_FLOAT_EQ(LevelStatistic::MoodScalerAt(2), 1.f);
  EXPECT_FLOAT_EQ(LevelStatistic::MoodScalerAt(-1), 1.f);
  // The list is static and would carry over into the next test; the reset hook empties it, and
  // with no entries a spot counts as one.
  engine::RunResetHooks();
  EXPECT_TRUE(LevelStatistic::MoodScaler().empty());
}

}  // namespace

// The achievements window of the real menu scene: the order of its cells, what a cell shows, the
// rewards it pays and the faults of the configuration; and the mark on the menu's button.
#include <gmock/gmock.h>

#include "data/Today.h"
#include "data/achievements/AchievementController.h"
#include "data/achievements/AchievementMark.h"
#include "menus/achievements/AchiveMarcerMonitor.h"
#include "menus/achievements/AchievementWindow.h"
#include "menus_fixture.h"
#include "platform/Localization.h"
#include "platform/SceneManager.h"

namespace {

using ::testing::ElementsAre;

// Configures café 0 with a few achievements, moves their records on directly, and reads the
// window's cells back as text. Open comes first in a test, because RecordOf searches the records
// of the achievements it configures. The menu scene is loaded only by the first call of Window, so
// progress made between Open and that call is already in the player's record when the window
// appears. Rewards are collected through OnGetAchievement and checked against the player's money,
// which the tests set to zero beforehand.
AchievementConfig Achievement(EventAchievementType event, std::vector<int> targets,
                              AchievementType type = AchievementType::Accumulated,
                              AchievementPriceType reward = AchievementPriceType::Coin) {
  AchievementConfig config;
  config.Event = event;
  config.Type = type;
  // This is a localization key, not the text shown: for ClientServed the cell ends up reading
  // "Serve customers".
  config.Discription = "Achievement_" + std::string(EnumName(event)) + "_Description";
  // The reward grows with the target, so targets of 10, 20 and 30 pay 100, 200 and 300 and a sum
  // tells which levels were paid.
  for (int target : targets) config.Levels.push_back({target, reward, target * 10});
  return config;
}

class AchievementWindowTest : public MenusTest {
 protected:
  // Café 0 offers these achievements; the menu scene is loaded with its window.
  void Open(std::vector<AchievementConfig> achievements) {
    config.Restaurants[0].Achievements = std::move(achievements);
    Apply();
    AchievementController::UpdatePlayerAchievement(0);
  }
  // Loads the scene on the first call and keeps the pointer for the rest of the test. Nothing
  // refreshes window_, so a test that loaded another scene afterwards would still hold the old
  // window.
  AchievementWindow& Window() {
    if (window_ == nullptr) {
      engine::SceneManager::LoadScene("Main");
      Step();
      window_ = engine::FindObjectOfType<AchievementWindow>(true);
      EXPECT_NE(window_, nullptr);
      Today::MenuRestaurant(0);
    }
    return *window_;
  }
  // Returns a reference to the player's own record, so changing it changes what the window shows.
  // With two achievements of one event only the first is found, and a missing one ends the test
  // with an exception.
  AchievementDate& RecordOf(EventAchievementType event) {
    for (auto& record : Record().Achievements)
      if (record._config.Event == event) return record;
    throw std::runtime_error("no record");
  }
  // Each shown cell's description and progress text, top to bottom.
  std::vector<std::string> Cells() {
    // The word "collect" is put in when the cell's button is active, so "collect 10/10" is a
    // waiting reward and a plain "10/10" one already taken. The first null cell ends the loop,
    // while inactive cells are skipped.
    std::vector<std::string> shown;
    for (int i = 0; AchievementCell* cell = Window().Cell(i); ++i)
      if (cell->gameObject()->activeSelf())
        shown.push_back(cell->_discription->text + " " +
                        (cell->IsGetBtnActive() ? "collect " : "") + cell->_progressBarText->text);
    return shown;
  }

  AchievementWindow* window_ = nullptr;
};

TEST_F(AchievementWindowTest, WaitingRewardsComeFirstAndCompletedAchievementsLast) {
  Open({Achievement(EventAchievementType::ClientServed, {10}),
        Achievement(EventAchievementType::CoffeePrepared, {10}),
        Achievement(EventAchievementType::BurnFood, {10}),
        Achievement(EventAchievementType::GetTips, {10})});
  RecordOf(EventAchievementType::ClientServed).Action(10);  // completed ...
  RecordOf(EventAchievementType::ClientServed).GetLevel();   // ... and collected
  // Setting the counter directly gives partial progress without going through Action.
  RecordOf(EventAchievementType::CoffeePrepared)._counter = 4;
  RecordOf(EventAchievementType::BurnFood).Action(10);  // a reward waits
  Window().Show();
  EXPECT_THAT(Cells(), ElementsAre("Burn food on the griddle collect 10/10", "Brew coffee 4/10",
                                   "Earn tips in one day 0/10", "Serve customers 10/10"));
  EXPECT_TRUE(Window()._wariningLable->activeSelf());
  // Cell indices follow the order on screen: ClientServed was configured first, yet it sits in the
  // last cell.
  EXPECT_TRUE(Window().Cell(3)->_isComplite->activeSelf());
}

TEST_F(AchievementWindowTest, AnAccumulatedCountRunsOnAndRewardsAreCollectedOldestFirst) {
  Open({Achievement(EventAchievementType::ClientServed, {10, 20, 30})});
  AchievementDate& served = RecordOf(EventAchievementType::ClientServed);
  for (int i = 0; i < 25; ++i) served.Action();
  // 25 actions pass the targets 10 and 20 but not 30, so two rewards wait.
  EXPECT_EQ(served._countDo, 2);
  Window().Show();
  // While a reward waits, the cell shows that level's own target, 10/10, and not the running count
  // of 25. The count appears again once both rewards are collected, as 25/30.
  EXPECT_THAT(Cells(), ElementsAre("Serve customers collect 10/10"));
  EXPECT_EQ(Window().Cell(0)->_priceText->text, "100");
  Money(0, 0);
  Window().OnGetAchievement(0);
  EXPECT_THAT(Cells(), ElementsAre("Serve customers collect 20/20"));
  Window().OnGetAchievement(0);
  EXPECT_THAT(Cells(), ElementsAre("Serve customers 25/30"));
  EXPECT_EQ(Game::Player().Money, (::Money{300, 0})) << "100 for the first level, 200 for the second";
  Window().OnGetAchievement(0);
  EXPECT_EQ(Game::Player().Money, (::Money{300, 0})) << "a stale button collects nothing";
}

TEST_F(AchievementWindowTest, ANonAccumulatedCountRestartsExceptIntoTheLastLevel) {
  Open({Achievement(EventAchievementType::CoffeePrepared, {10, 20, 30}, AchievementType::NonAccumulated)});
  AchievementDate& coffee = RecordOf(EventAchievementType::CoffeePrepared);
  for (int i = 0; i < 10; ++i) coffee.Action();
  // Reaching the first target of 10 throws the count away, so the second level needs 20 further
  // actions and not 10.
  EXPECT_EQ(coffee._counter, 0) << "the second level counts from 0";
  for (int i = 0; i < 20; ++i) coffee.Action();
  // Those 20 actions complete the second level, and the count then stays at its target of 20. The
  // last level therefore needs only 10 more to reach 30, which makes 40 actions in all.
  EXPECT_EQ(coffee._counter, 20) << "the last level starts from the previous target";
  // Drops the two rewards still waiting; otherwise the cell would offer the first of them instead
  // of showing the progress of the last level.
  coffee._countDo = 0;
  Window().Show();
  EXPECT_THAT(Cells(), ElementsAre("Brew coffee 20/30"));
  for (int i = 0; i < 10; ++i) coffee.Action();
  // Levels count from 0, so 3 is one past the last of the three: the achievement is complete.
  EXPECT_EQ(coffee._level, 3);
}

TEST_F(AchievementWindowTest, EachRewardPaysWhatItIs) {
  Open({Achievement(EventAchievementType::ClientServed, {1}, AchievementType::Accumulated, AchievementPriceType::Coin),
        Achievement(EventAchievementType::CoffeePrepared, {1}, AchievementType::Accumulated, AchievementPriceType::Crystal),
        Achievement(EventAchievementType::BurnFood, {1}, AchievementType::Accumulated, AchievementPriceType::BanerBurnFood),
        Achievement(EventAchievementType::ClientServedGood, {1}, AchievementType::Accumulated, AchievementPriceType::Coin)});
  // Each target is 1, so a single action completes every achievement. With all four waiting, the
  // cells keep the configured order and the banner is in cell 2.
  for (AchievementDate& record : Record().Achievements) record.Action();
  Money(0, 0);
  Window().Show();
  AchievementCell* banner = Window().Cell(2);
  ASSERT_TRUE(banner->costObj) << "the banner's picture stands in for the amount";
  EXPECT_EQ(banner->costObj->GetComponent<AchiveFlagView>()->_inFlameParent->sprite->name, "reward_banner_0");
  EXPECT_FALSE(banner->_priceText->gameObject()->activeSelf());
  EXPECT_EQ(Window().Cell(1)->_priceImage->sprite->name, "icon_crystal");
  for (int i = 0; i < 4; ++i) Window().OnGetAchievement(i);
  EXPECT_EQ(Game::Player().Money, (::Money{20, 10})) << "10 coins twice, 10 crystals, the banner nothing";
  EXPECT_FALSE(Game::Player().LastAchiviementGet.empty()) << "the good-service reward notes the time";
  EXPECT_FALSE(Window()._wariningLable->activeSelf());
}

TEST_F(AchievementWindowTest, AnAchievementWithoutLevelsIsLeftOutAndAnUnknownRewardPaysNothing) {
  AchievementConfig odd = Achievement(EventAchievementType::BurnFood, {1});
  // A value outside the known kinds, as a faulty configuration could hold.
  odd.Levels[0].PriceType = static_cast<AchievementPriceType>(9);
  Open({Achievement(EventAchievementType::ClientServed, {}), odd});
  RecordOf(EventAchievementType::BurnFood).Action();
  Money(0, 0);
  Window().Show();
  // Showing and then refreshing goes over the same faults twice, yet the log below must hold each
  // message only once.
  Window().Refresh();
  EXPECT_THAT(Cells(), ElementsAre("Burn food on the griddle collect 1/1"));
  EXPECT_FALSE(Window().Cell(0)->_priceImage->Enabled()) << "no picture for a reward of no known kind";
  // The argument is the achievement's place in the configuration, not its cell: BurnFood is shown
  // in cell 0 but collected with 1, because the achievement without levels still occupies place 0.
  Window().OnGetAchievement(1);
  EXPECT_EQ(Game::Player().Money, (::Money{0, 0}));
  EXPECT_EQ(RecordOf(EventAchievementType::BurnFood)._countDo, 0) << "collected all the same";
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre("Achievement Window: 'ClientServed' has no levels configured; it is not shown.",
                          "Achievement Window: the reward of 'BurnFood' is of kind 9, which the game does not know; it pays nothing."));
}

TEST_F(AchievementWindowTest, TheMenusMarkShowsAWaitingRewardAndPlaysOnceAfterADay) {
  Open({Achievement(EventAchievementType::ClientServed, {1})});
  // Called only to load the menu scene, which holds the monitor looked up next.
  Window();
  auto* monitor = engine::FindObjectOfType<AchiveMarcerMonitor>();
  ASSERT_NE(monitor, nullptr);
  monitor->Change(0);
  EXPECT_FALSE(monitor->_mark->activeSelf());
  RecordOf(EventAchievementType::ClientServed).Action();
  AchievementMark::Need();  // the results of a day were seen
  monitor->Change(0);
  EXPECT_TRUE(monitor->_mark->activeSelf());
  // Waits just past the delay, so that the animation has begun and the button is caught while
  // enlarged.
  StepSeconds(AchiveMarcerMonitor::kAnimDelay + 0.1f);
  EXPECT_FALSE(AchievementMark::Take()) << "the request was used up";
  EXPECT_GT(monitor->_btnAnim->gameObject()->localScale().x, 1.f) << "the button bounces";

  Window().Show();
  Window().OnGetAchievement(0);
  Window().Close();
  // Change is not called this time: the mark has to go out by itself within one step of the window
  // closing.
  Step();
  EXPECT_FALSE(monitor->_mark->activeSelf()) << "closing the window takes the mark away";
}

}  // namespace

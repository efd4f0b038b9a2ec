/*
 * Checks how a café's achievement records are matched with its configuration and then counted. A
 * test first applies a configuration, then creates a controller, which brings the records into
 * line with it and builds a channel per configured event. From there two paths lead to a record:
 * Register queues an event that is counted when Step runs the pump, while TryGetAchievementCount
 * and Break change the record at once. The configuration has to be in place before the controller
 * is made, and one static place holds the current controller.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/NotifierEvents.h"
#include "data/achievements/AchievementController.h"
#include "kitchen/kitchen_fixture.h"

namespace {

AchievementConfig Achievement(EventAchievementType event, std::vector<int> targets,
                              AchievementType type = AchievementType::Accumulated) {
  AchievementConfig config;
  config.Event = event;
  config.Type = type;
  for (int target : targets) config.Levels.push_back({target, AchievementPriceType::Coin, 10});
  return config;
}

AchievementDate Progress(const AchievementConfig& config, int level, int counter, int countDo) {
  AchievementDate date = AchievementDate::InitNew(config);
  date._level = level;
  date._counter = counter;
  date._countDo = countDo;
  return date;
}

class AchievementControllerTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    // After the base fixture and before a controller exists: the tests queue events here and
    // expect Step to deliver them.
    Core::NotifierEvents::Init();
  }

  // Café 0 offers these achievements.
  void Configure(std::vector<AchievementConfig> achievements) {
    Cafe().Achievements = std::move(achievements);
    ApplyConfig();
  }

  AchievementController* MakeController(const char* name = "Achievements") {
    return engine::GameObject::Create(name)->AddComponent<AchievementController>();
  }

  // The first record of café 0 that counts `event`.
  AchievementDate* RecordOf(EventAchievementType event) {
    // The pointer leads into the record list itself, so it shows later counting without a new
    // search, but it is good only until the list reallocates.
    for (auto& record : Record().Achievements)
      if (record._config.Event == event) return &record;
    return nullptr;
  }
};

// Two events are queued and the counter stays 0 until Step, which brings it to 2. The third
// reaches the first target, 3: the level becomes 1 and the counter stays at 3 rather than starting
// over.
TEST_F(AchievementControllerTest, RegisterCountsOnThePumpsNextStep) {
  Configure({Achievement(EventAchievementType::ClientServed, {3, 5}),
             Achievement(EventAchievementType::CoffeePrepared, {2})});
  auto* controller = MakeController();
  ASSERT_EQ(AchievementController::Instate(), controller);
  EXPECT_EQ(controller->Events.size(), 2u);

  controller->Register(EventAchievementType::ClientServed);
  controller->Register(EventAchievementType::ClientServed);
  AchievementDate* served = RecordOf(EventAchievementType::ClientServed);
  ASSERT_NE(served, nullptr);
  EXPECT_EQ(served->_counter, 0) << "counting waits for the pump";

  Step();
  EXPECT_EQ(served->_counter, 2);
  EXPECT_EQ(RecordOf(EventAchievementType::CoffeePrepared)->_counter, 0);
  EXPECT_FALSE(AchievementController::PlayerHaveAchievemet());

  controller->Register(EventAchievementType::ClientServed);
  Step();
  EXPECT_EQ(served->_level, 1);
  EXPECT_EQ(served->_counter, 3);
  EXPECT_TRUE(served->AchiveDo());
  EXPECT_TRUE(AchievementController::PlayerHaveAchievemet());
}

// Café 0 counts no achievement for food cooked on the griddle: every cooked sausage registers
// FoodGriddleGood all the same (the food does not know the café's list). That is no fault, so it
// is a message for the log file, never a warning on the terminal.
TEST_F(AchievementControllerTest, AnEventTheCafeDoesNotCountIsAMessageAndCountsNothing) {
  Configure({Achievement(EventAchievementType::ClientServed, {3})});
  auto* controller = MakeController();
  controller->Register(EventAchievementType::FoodGriddleGood);
  Step();
  EXPECT_EQ(log.Texts(engine::LogLevel::Message),
            std::vector<std::string>{"EventAchievement: Not contained key [FoodGriddleGood]"});
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  EXPECT_EQ(RecordOf(EventAchievementType::ClientServed)->_counter, 0);
}

// Of the two stored records BumExpel is not configured and stays as it was, CoffeePrepared takes
// the new targets 10 and 20 but keeps its count of 3, and ClientServed, which has no record, is
// appended with zero progress.
TEST_F(AchievementControllerTest, SetUpMatchesRecordsWithTheConfiguration) {
  const auto served = Achievement(EventAchievementType::ClientServed, {3, 5});
  const auto coffee = Achievement(EventAchievementType::CoffeePrepared, {10, 20});
  Configure({served, coffee});
  // A coffee record made under an older configuration, and one of an event no longer offered.
  Record().Achievements = {
      Progress(Achievement(EventAchievementType::BumExpel, {1}), 1, 1, 1),
      Progress(Achievement(EventAchievementType::CoffeePrepared, {4}), 0, 3, 0)};

  MakeController();

  auto& records = Record().Achievements;
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]._config.Event, EventAchievementType::BumExpel);
  EXPECT_EQ(records[0]._level, 1) << "records of other events stay untouched";
  EXPECT_EQ(records[1]._config.Levels.size(), 2u) << "the current configuration replaces the old";
  EXPECT_EQ(records[1]._config.Levels[0].Count, 10);
  EXPECT_EQ(records[1]._counter, 3) << "the progress stays";
  EXPECT_EQ(records[2]._config.Event, EventAchievementType::ClientServed);
  EXPECT_EQ(records[2]._level + records[2]._counter + records[2]._countDo, 0);
}

TEST_F(AchievementControllerTest, CountingSurvivesTheRecordListGrowing) {
  Configure({Achievement(EventAchievementType::ClientServed, {5})});
  auto* controller = MakeController();
  auto& records = Record().Achievements;
  // With the spare room given back, the eight additions force at least one reallocation. A channel
  // that held the address of its record would then count into freed memory, so the count must
  // reach the record at its new place.
  records.shrink_to_fit();
  // The list reallocates: the record the channel counts moves.
  for (int i = 0; i < 8; ++i)
    records.push_back(AchievementDate::InitNew(Achievement(EventAchievementType::FeedCat, {1})));

  controller->Register(EventAchievementType::ClientServed);
  Step();
  EXPECT_EQ(RecordOf(EventAchievementType::ClientServed)->_counter, 1);
}

TEST_F(AchievementControllerTest, UnknownEventIsLoggedAndCountsNothing) {
  Configure({Achievement(EventAchievementType::ClientServed, {3})});
  auto* controller = MakeController();
  int extra = 0;
  struct Counter {
    int& calls;
    void Call() { ++calls; }
  } counter{extra};

  // The missing key is found during the call, so the line is in the log before any Step.
  controller->Register(EventAchievementType::BumExpel);
  EXPECT_TRUE(log.Contains("EventAchievement: Not contained key [BumExpel]"));
  controller->Subscribe(EventAchievementType::SpiderExpel, Core::Handler(&counter, &Counter::Call));
  EXPECT_TRUE(log.Contains("EventAchievement: Not contained key [SpiderExpel]"));
  controller->Register(static_cast<EventAchievementType>(42));
  EXPECT_TRUE(log.Contains("EventAchievement: Not contained key [42]"));
  Step();
  EXPECT_EQ(Record().Achievements.size(), 1u);
  EXPECT_EQ(RecordOf(EventAchievementType::ClientServed)->_counter, 0);

  // A handler subscribed to a configured event runs beside the count.
  controller->Subscribe(EventAchievementType::ClientServed,
                        Core::Handler(&counter, &Counter::Call));
  controller->Register(EventAchievementType::ClientServed);
  Step();
  EXPECT_EQ(extra, 1);
  EXPECT_EQ(RecordOf(EventAchievementType::ClientServed)->_counter, 1);
}

// Each call replaces the counter with the day's amount: 60, then 80, where a running sum of 140
// would already pass 100. 150 reaches the first target; 150 the next day stays below 200, while a
// sum of 300 would have passed it.
TEST_F(AchievementControllerTest, TipsAreMeasuredOneDayAtATime) {
  Configure({Achievement(EventAchievementType::GetTips, {100, 200})});
  auto* controller = MakeController();
  AchievementDate* tips = RecordOf(EventAchievementType::GetTips);

  controller->TryGetAchievementCount(EventAchievementType::GetTips, 60);
  EXPECT_EQ(tips->_counter, 60) << "immediate, no pump needed";
  controller->TryGetAchievementCount(EventAchievementType::GetTips, 80);
  EXPECT_EQ(tips->_counter, 80) << "a day's tips alone, not added to the day before";
  EXPECT_EQ(tips->_level, 0);

  controller->TryGetAchievementCount(EventAchievementType::GetTips, 150);
  EXPECT_EQ(tips->_level, 1);
  EXPECT_EQ(tips->_countDo, 1);
  controller->TryGetAchievementCount(EventAchievementType::GetTips, 150);
  EXPECT_EQ(tips->_level, 1) << "150 alone is below the second target";
  EXPECT_EQ(tips->_counter, 150);
}

// Three days pass the target 2, giving level 1 with the counter at 3. Break puts the counter back
// to 0 while the level and the reward earned stay, and the next target, 4, has to be reached from
// 0.
TEST_F(AchievementControllerTest, BreakRestartsTheCountButKeepsLevelAndRewards) {
  Configure({Achievement(EventAchievementType::GoodDayCombo, {2, 4})});
  auto* controller = MakeController();
  AchievementDate* combo = RecordOf(EventAchievementType::GoodDayCombo);
  for (int day = 0; day < 3; ++day) controller->Register(EventAchievementType::GoodDayCombo);
  Step();
  ASSERT_EQ(combo->_level, 1);
  ASSERT_EQ(combo->_counter, 3);

  controller->Break(EventAchievementType::GoodDayCombo);
  EXPECT_EQ(combo->_counter, 0);
  EXPECT_EQ(combo->_level, 1);
  EXPECT_EQ(combo->_countDo, 1);
  EXPECT_TRUE(AchievementController::PlayerHaveAchievemet());

  // Added to the 3 from before the break these would make 6 and pass the target 4; counted from 0
  // they stop at 3, and the fourth day below completes the run.
  for (int day = 0; day < 3; ++day) controller->Register(EventAchievementType::GoodDayCombo);
  Step();
  EXPECT_EQ(combo->_level, 1) << "three good days in a row after the break are not four";
  controller->Register(EventAchievementType::GoodDayCombo);
  Step();
  EXPECT_EQ(combo->_level, 2);
}

// Against the target 100 a day of 130 gives level 1 and leaves 100 as the current count. The next
// day's 150 replaces it and misses 200; added to the 100 it would be 250 and reach level 2.
TEST_F(AchievementControllerTest, ADaysTipsBeyondTheTargetAreDroppedAndTheNextLevelCountsAfresh) {
  Configure({Achievement(EventAchievementType::GetTips, {100, 200, 300}, AchievementType::NonAccumulated)});
  AchievementController* controller = MakeController();
  AchievementDate* tips = RecordOf(EventAchievementType::GetTips);
  controller->TryGetAchievementCount(EventAchievementType::GetTips, 130);
  EXPECT_EQ(tips->_level, 1);
  EXPECT_EQ(tips->_countDo, 1);
  EXPECT_EQ(tips->CurrentCount(), 100) << "the 30 beyond the target are dropped";
  controller->TryGetAchievementCount(EventAchievementType::GetTips, 150);
  EXPECT_EQ(tips->_level, 1);
  EXPECT_EQ(tips->_counter, 150) << "one day's tips against the second target";
  controller->TryGetAchievementCount(EventAchievementType::GetTips, 60);
  EXPECT_EQ(tips->_counter, 60) << "not added to the day before";
}

TEST_F(AchievementControllerTest, ALostDayBreaksTheRunOfGoodDays) {
  Configure({Achievement(EventAchievementType::GoodDayCombo, {3}, AchievementType::NonAccumulated)});
  AchievementController* controller = MakeController();
  AchievementDate* combo = RecordOf(EventAchievementType::GoodDayCombo);
  controller->Register(EventAchievementType::GoodDayCombo);  // good
  controller->Register(EventAchievementType::GoodDayCombo);  // good
  // The two good days have to be counted before Break. Break acts at once, so events still in the
  // queue would be counted after the reset, and with the last day they would make 3 and reach the
  // target.
  Step();
  controller->Break(EventAchievementType::GoodDayCombo);  // lost
  controller->Register(EventAchievementType::GoodDayCombo);  // good
  Step();
  EXPECT_EQ(combo->_counter, 1);
  EXPECT_EQ(combo->_level, 0);
}

// The second controller finds the place taken: it still builds its channel and matches the
// records, which adds none because ClientServed is already there, and its object is gone after the
// next Step.
TEST_F(AchievementControllerTest, SecondControllerDestroysItsObjectButBuildsChannels) {
  Configure({Achievement(EventAchievementType::ClientServed, {5})});
  auto* first = MakeController("First");
  auto* second = MakeController("Second");
  // A Ref compares equal to nullptr once its object is destroyed; a plain pointer would still hold
  // the old address after Step.
  engine::Ref<engine::GameObject> secondObject = second->gameObject();
  EXPECT_EQ(AchievementController::Instate(), first);
  EXPECT_EQ(second->Events.size(), 1u) << "InitEvents runs for the second one too";
  EXPECT_EQ(Record().Achievements.size(), 1u);

  AchievementController::Instate()->Register(EventAchievementType::ClientServed);
  Step();
  EXPECT_EQ(secondObject, nullptr);
  EXPECT_EQ(AchievementController::Instate(), first);
  EXPECT_EQ(RecordOf(EventAchievementType::ClientServed)->_counter, 1);
}

TEST_F(AchievementControllerTest, InstateIsNullOnceTheControllerIsDestroyed) {
  Configure({Achievement(EventAchievementType::ClientServed, {5})});
  auto* controller = MakeController();
  engine::Destroy(controller->gameObject());
  EXPECT_EQ(AchievementController::Instate(), controller) << "until the end of the frame";
  Step();
  EXPECT_EQ(AchievementController::Instate(), nullptr);

  auto* next = MakeController();
  EXPECT_EQ(AchievementController::Instate(), next) << "a gone controller leaves the place free";
  // A further Step shows that the new controller keeps the place and is not destroyed as a second
  // one would be.
  Step();
  EXPECT_EQ(AchievementController::Instate(), next);
}

class UpdatePlayerAchievementTest : public AchievementControllerTest,
                                    public ::testing::WithParamInterface<int> {};

TEST_P(UpdatePlayerAchievementTest, MatchesTheCafesInScope) {
  const int index = GetParam();
  config.Restaurants.resize(2);
  config.Restaurants[0].Achievements = {Achievement(EventAchievementType::ClientServed, {3, 6}),
                                        Achievement(EventAchievementType::BurnFood, {1})};
  config.Restaurants[1].Achievements = {Achievement(EventAchievementType::FeedCat, {2})};
  ApplyConfig();
  auto& cafes = Game::Player().Restaurants;
  ASSERT_EQ(cafes.size(), 2u);
  // One record of an event not offered, and one of ClientServed under an older configuration with
  // the single target 9; café 1 is given no records.
  cafes[0].Achievements = {
      Progress(Achievement(EventAchievementType::SpiderExpel, {1}), 1, 1, 0),
      Progress(Achievement(EventAchievementType::ClientServed, {9}), 0, 2, 0)};

  AchievementController::UpdatePlayerAchievement(index);

  // Index 0 leaves out café 1 and index 1 leaves out café 0; -1, 2 and 7 take in both, as there
  // are two cafés.
  const bool first = index != 1;
  const bool second = index != 0;
  const auto& zero = cafes[0].Achievements;
  // In scope, café 0 keeps its two records and gains BurnFood, making three; out of scope it stays
  // at two, and its ClientServed record keeps one level instead of taking the two now configured.
  ASSERT_EQ(zero.size(), first ? 3u : 2u);
  EXPECT_EQ(zero[0]._config.Event, EventAchievementType::SpiderExpel);
  EXPECT_EQ(zero[0]._level, 1);
  EXPECT_EQ(zero[1]._config.Levels.size(), first ? 2u : 1u);
  EXPECT_EQ(zero[1]._counter, 2);
  if (first) {
    EXPECT_EQ(zero[2]._config.Event, EventAchievementType::BurnFood);
  }
  ASSERT_EQ(cafes[1].Achievements.size(), second ? 1u : 0u);
  if (second) {
    EXPECT_EQ(cafes[1].Achievements[0]._config.Event, EventAchievementType::FeedCat);
  }
  EXPECT_EQ(AchievementController::Instate(), nullptr) << "matching makes no controller";

  const size_t matched = zero.size();
  AchievementController::UpdatePlayerAchievement(index);
  EXPECT_EQ(cafes[0].Achievements.size(), matched) << "matching again appends nothing";
}

// 0 and 1: that café only; -1 and beyond the last café: every café.
INSTANTIATE_TEST_SUITE_P(Scopes, UpdatePlayerAchievementTest, ::testing::Values(0, 1, -1, 2, 7));

}  // namespace

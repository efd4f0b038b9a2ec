// The day flow: the choice of today's lesson, the day's set-up, the course of a normal day from
// the start window to the results, and what the end of a day writes into the progress.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioController.h"
#include "core/events/Handler.h"
#include "data/Game.h"
#include "data/achievements/AchievementController.h"
#include "day/GameProcessUI.h"
#include "day/IngameProcessController.h"
#include "day/TaskWindow.h"
#include "day/generation/HeroesGenerator.h"
#include "day/statistics/EndDay.h"
#include "day/statistics/LevelStatistic.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/storage/FoodStorage.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "scenes/SceneSwitcher.h"
#include "tutorials/InGameTutorialController.h"
#include "tutorials/ShowNewIngridients.h"

namespace {

using Lines = std::vector<std::string>;

// Assembles a café day by hand from the same parts a scene has and drives it by events and stepped
// time, checking the static day state, the log and the player's record. A test first shapes the
// configuration and progress (PlayCafe, SetAccessDayOf, SetLevel), then calls BuildDay, then steps
// one frame so that the controller finds its parts and chooses the day. Events raised before that
// frame would meet a day that is not set up yet. The part pointers are filled by BuildDay and are
// null in tests that skip it.
class DayFlowTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
    AudioController::Init();
    // Fifty levels, 0 to 49, share one short day: a clock of 2 s and a customer delay of 100 s,
    // with both bounds equal so that the delay has no spread. The waits in the tests are reckoned
    // from these 2 s.
    Cafe().Levels.resize(50);
    for (ConfigLevel& level : Cafe().Levels) {
      level.DayTime = 2.f;
      level.Client.MinDeley = level.Client.MaxDeley = 100.f;
    }
    ApplyConfig();
  }

  // Plays café `index` (a copy of café 0's configuration) from now on.
  void PlayCafe(int index) {
    // Pads the list up to the index: from one café, PlayCafe(3) appends three copies so that
    // Restaurants[3] exists, while PlayCafe(0) appends none. Changes made to café 0 before this
    // call are copied along; later ones are not.
    while (static_cast<int>(config.Restaurants.size()) <= index)
      config.Restaurants.push_back(config.Restaurants[0]);
    config.LastAvailableRestaurant = index + 1;
    ApplyConfig();
    // The café is picked through the stored preference, so this has to come before anything that
    // asks for the current restaurant, Balance() included.
    engine::Prefs::SetInt(Game::LastRestaurantKey, index);
  }

  // Adds an access day without replacing the food's earlier entries. The café must already be in
  // the configuration, so PlayCafe comes first for any index above 0. Days count from 0 like
  // levels: day 2 makes the food new at level 2, and day 1 does not.
  void SetAccessDayOf(int cafe, Ingredient food, unsigned day) {
    config.Restaurants[static_cast<size_t>(cafe)].FoodAccessDays.push_back({food, day});
    ApplyConfig();
  }

  // A café scene's day: storage registry, achievements, generator (no spots: its day ends when
  // its clock has run out), statistics, start window, presentation, results window, curtain,
  // shadow, day screen and the controller. Built inactive and woken at once, as a loaded scene.
  void BuildDay(bool withPresentation = true) {
    engine::GameObject* day = engine::GameObject::Create("Day");
    // While the parent is inactive the parts added below do not wake, so the references between
    // them can be set at leisure. Activating it earlier would wake the day screen before its
    // windows and generator are assigned.
    day->SetActive(false);
    auto part = [day](const char* name) { return engine::GameObject::Create(name, day); };
    part("FoodStorage")->AddComponent<FoodStorage>();
    part("Achievements")->AddComponent<AchievementController>();
    generator = part("Generator")->AddComponent<HeroesGenerator>();
    statistic = part("Statistics")->AddComponent<LevelStatistic>();
    startWindow = MakeWindow<TaskWindow>(part("StartWindow"));
    // The presentation is the one optional part: with it the day start waits for its end event,
    // without it the closing of the start window is enough.
    if (withPresentation) part("Presentation")->AddComponent<ShowNewIngridients>();
    results = MakeWindow<EndDay>(part("Results"));
    engine::GameObject* curtain = part("Curtain");
    curtain->AddComponent<engine::Animator>()->controller = "Curtain";
    switcher = curtain->AddComponent<SceneSwitcher>();
    switcher->_anim = curtain->GetComponent<engine::Animator>();
    shadow = part("Shadow")->AddComponent<engine::Animator>();
    shadow->controller = "Shadow";
    screen = part("Screen")->AddComponent<GameProcessUI>();
    // These links are set by hand, as a scene's saved references would be. The controller below
    // gets none: it looks up the generator, statistics, start window and presentation itself
    // during set-up.
    screen->_startDayWindow = startWindow;
    screen->_endDayWindow = results;
    screen->_heroesGenerator = generator;
    screen->_levelStats = statistic;
    screen->_switcher = switcher;
    screen->_animShadow = shadow;
    controller = part("Controller")->AddComponent<IngameProcessController>();
    day->SetActive(true);
  }

  // W must be a window component with a ViewMark field. The view is a separate child that starts
  // inactive, so the window's component can wake and listen while nothing of it is shown.
  template <class W>
  static W* MakeWindow(engine::GameObject* at) {
    W* window = at->AddComponent<W>();
    engine::GameObject* view = engine::GameObject::Create("ViewMark", at);
    view->SetActive(false);
    window->ViewMark = view;
    return window;
  }

  // The day-flow traces ("!..."), in order.
  Lines Traces() const {
    // Collects copies, so the result stays valid while the log grows. Comparing the whole list
    // with an expected one checks the order and also that no further trace was written.
    Lines traces;
    for (const engine::LogLine& line : log.Lines())
      if (line.text.starts_with("!")) traces.push_back(line.text);
    return traces;
  }

  // The index of the first log line containing `fragment`; -1 when there is none.
  int LineIndex(const std::string& fragment) const {
    // Indices serve to compare the order of two lines. Since a missing line gives -1, which is
    // below any real index, a chain of comparisons needs its first index checked against 0.
    const auto& lines = log.Lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  // Returns a reference into the player's data for the café being played, so a test can both
  // prepare the record before the day and read what the day wrote to it.
  BalansData& Balance() {
    return Game::Player().AdaptiveBalansPrersonal(IngameProcessController::Restaurant());
  }

  // Not owned: the components belong to the objects under "Day" and live as long as those do.
  HeroesGenerator* generator = nullptr;
  LevelStatistic* statistic = nullptr;
  TaskWindow* startWindow = nullptr;
  EndDay* results = nullptr;
  SceneSwitcher* switcher = nullptr;
  engine::Animator* shadow = nullptr;
  GameProcessUI* screen = nullptr;
  IngameProcessController* controller = nullptr;
};

// --- the choice of the day ---------------------------------------------------------------------

struct LessonCase {
  // Becomes the suffix of the test's name, so it must be unique among the cases and hold only
  // characters that GoogleTest accepts there.
  const char* name;
  int cafe;
  int level;
  std::vector<std::pair<Ingredient, unsigned>> newToday;  // access days set on the café
  // Prepares what the player has already learnt. It may be left empty, and the test then skips the
  // call, because calling an empty std::function throws.
  std::function<void(PlayerData&)> taught;
  Lines traces;
  // Free stands for no lesson, and the test derives the expected day type from it: Common for
  // Free, Tutorial for anything else.
  TutorialType lesson;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const LessonCase& c, std::ostream* out) { *out << c.name; }

class DayLessonTest : public DayFlowTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(DayLessonTest, FollowsTheProgressAndTheNewIngredients) {
  const LessonCase& c = GetParam();
  // The café comes first: the access days are written into its configuration and the level into
  // its record.
  PlayCafe(c.cafe);
  for (const auto& [food, day] : c.newToday) SetAccessDayOf(c.cafe, food, day);
  // ChooseDay is static and needs no controller, so the storage registry is the only part of the
  // day created here.
  engine::GameObject::Create("FoodStorage")->AddComponent<FoodStorage>();
  if (c.taught) c.taught(Game::Player());
  IngameProcessController::CurrentRestaurant().Level = c.level;
  // Leftovers of a previous day, set to values an ordinary day must not keep. A case that expects
  // Free passes only if ChooseDay resets the state, the lesson and the day type, even when it
  // finds nothing to teach.
  IngameProcessController::DayState(DayState::EndWindow);
  InGameTutorialController::Type(TutorialType::Mixer);
  IngameProcessController::DayType(DayType::Tutorial);

  IngameProcessController::ChooseDay();

  EXPECT_EQ(Traces(), c.traces);
  EXPECT_EQ(InGameTutorialController::Type(), c.lesson);
  EXPECT_EQ(IngameProcessController::DayType(),
            c.lesson == TutorialType::Free ? DayType::Common : DayType::Tutorial);
  EXPECT_EQ(IngameProcessController::DayState(), DayState::StartWindow);
}

// Shared by two cases with opposite outcomes: the player's own record cancels the first-day lesson
// in café 0 but not in café 2.
void PlayerTaughtTheDay(PlayerData& p) { p.Tutorial.TutorialDay = true; }

// The checks run in a fixed order and a later match replaces an earlier one, while each match
// leaves its trace. In café 0 the order is first day, extra filling, mixer, dessert: at level 0
// with Tomato new on day 0 both the first-day and the filling traces appear, and ExtraFilling
// remains. In café 3 powdering is checked before the first day, so there the first day wins. Café
// 0's first day is cancelled by the player's record or the café's, café 2's by the café's own.
// Foods already taught, or new on another level, leave no trace.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayLessonTest,
    ::testing::Values(
        LessonCase{"Cafe0FirstDay", 0, 0, {}, {}, {"!TutoralDay!"}, TutorialType::TutoralDay},
        LessonCase{"Cafe0PlayerDidTheTutorialDay", 0, 0, {}, PlayerTaughtTheDay, {},
                   TutorialType::Free},
        LessonCase{"Cafe0CafeDidTheTutorialDay", 0, 0, {},
                   [](PlayerData& p) { p.Restaurants[0].TutorialDay = true; }, {},
                   TutorialType::Free},
        LessonCase{"Cafe0TomatoOnTheFirstDayOverridesIt", 0, 0, {{Ingredient::Tomato, 0}}, {},
                   {"!TutoralDay!", "!TutorialType.ExtraFilling!"}, TutorialType::ExtraFilling},
        LessonCase{"Cafe0TomatoAlreadyTaught", 0, 2, {{Ingredient::Tomato, 2}},
                   [](PlayerData& p) { p.Tutorial.TutorialFoodType = {FoodType::ExtraFilling}; },
                   {}, TutorialType::Free},
        LessonCase{"Cafe0TomatoOfAnotherLevel", 0, 2, {{Ingredient::Tomato, 1}}, {}, {},
                   TutorialType::Free},
        LessonCase{"Cafe0Cup", 0, 2, {{Ingredient::Cup, 2}}, {}, {"!TutorialType.Mixer!"},
                   TutorialType::Mixer},
        LessonCase{"Cafe0CupAlreadyTaught", 0, 2, {{Ingredient::Cup, 2}},
                   [](PlayerData& p) { p.Tutorial.TutorialFood = {Ingredient::Cup}; }, {},
                   TutorialType::Free},
        LessonCase{"Cafe0Cheesecake", 0, 2, {{Ingredient::Cheesecake, 2}}, {},
                   {"!TutorialType.Dessert!"}, TutorialType::Dessert},
        LessonCase{"Cafe0ThreeNewAtOnceTheLastCheckWins", 0, 2,
                   {{Ingredient::Cheesecake, 2}, {Ingredient::Cup, 2}, {Ingredient::Tomato, 2}}, {},
                   {"!TutorialType.ExtraFilling!", "!TutorialType.Mixer!",
                    "!TutorialType.Dessert!"},
                   TutorialType::Dessert},
        LessonCase{"Cafe3Constructor", 3, 2, {{Ingredient::Constructor, 2}}, {},
                   {"!TutorialType.Powdering!"}, TutorialType::Powdering},
        LessonCase{"Cafe3FirstDayOverridesPowdering", 3, 0, {{Ingredient::Constructor, 0}}, {},
                   {"!TutorialType.Powdering!", "!TutoralDay!"}, TutorialType::TutoralDay},
        LessonCase{"Cafe2FirstDay", 2, 0, {}, {}, {"!TutoralDay!"}, TutorialType::TutoralDay},
        LessonCase{"Cafe2FirstDayIgnoresThePlayersTutorialRecord", 2, 0, {}, PlayerTaughtTheDay,
                   {"!TutoralDay!"}, TutorialType::TutoralDay},
        LessonCase{"Cafe2TutorialDayDone", 2, 0, {},
                   [](PlayerData& p) { p.Restaurants[2].TutorialDay = true; }, {},
                   TutorialType::Free},
        LessonCase{"Cafe1TomatoIsNoLesson", 1, 2, {{Ingredient::Tomato, 2}}, {}, {},
                   TutorialType::Free},
        LessonCase{"Cafe5FirstDayIsNoLesson", 5, 0, {}, {}, {}, TutorialType::Free}),
    [](const ::testing::TestParamInfo<LessonCase>& info) { return std::string(info.param.name); });

// --- the set-up ----------------------------------------------------------------------------------

TEST_F(DayFlowTest, AnOrdinaryDayIsSetUpOnTheFirstFrameAndWaitsForThePlayer) {
  // Without this, café 0 at level 0 would choose the first-day lesson instead of an ordinary day.
  Game::Player().Tutorial.TutorialDay = true;
  BuildDay();
  Step();

  EXPECT_EQ(controller->_heroGenerator, generator);
  EXPECT_EQ(controller->_statistic, statistic);
  EXPECT_EQ(controller->_startWindow, startWindow);
  EXPECT_TRUE(controller->_showNew);
  // StartInit reached the generator and the statistics in the same frame.
  EXPECT_EQ(generator->_state, HeroesGenerator::State::WaitStart);
  // The 2 s that SetUp gave to the levels, which shows that the generator read the configuration
  // of the current level.
  EXPECT_FLOAT_EQ(generator->_dayTime, 2.f);
  EXPECT_TRUE(log.Contains("Start mood scale = 1"));
  EXPECT_TRUE(log.Contains("Restaurant Index = 0"));
  EXPECT_TRUE(Traces().empty());
  EXPECT_EQ(IngameProcessController::DayState(), DayState::StartWindow);

  // Five seconds are more than twice the day's clock, so the generator would have left WaitStart,
  // or even ended the day, if time alone moved it.
  StepSeconds(5.f);  // nothing starts the day but the player
  EXPECT_EQ(generator->_state, HeroesGenerator::State::WaitStart);

  // The generator is what StartDay starts.
  IngameProcessController::StartDay.Register();
  Step();
  EXPECT_EQ(generator->_state, HeroesGenerator::State::Spawn);
}

TEST_F(DayFlowTest, ATutorialDayWithoutItsLessonScriptIsPlayedAsAnOrdinaryDay) {
  BuildDay();  // café 0 at level 0, no tutorial done
  Step();

  // The order matters: the lesson is chosen, then dropped for lack of a script, and only then is
  // the day reported ready. Had the set-up finished before the drop, the generator would have been
  // initialised for a tutorial day.
  const int chosen = LineIndex("!TutoralDay!");
  const int skipped = LineIndex(
      "!No lesson script in the scene: the TutoralDay lesson is skipped, today is an ordinary "
      "day.");
  const int ready = LineIndex("Restaurant Index = 0");
  // Rules out -1 for the first line; the two comparisons after it then prove that the other lines
  // exist as well, since each must be greater than the one before.
  ASSERT_GE(chosen, 0);
  EXPECT_LT(chosen, skipped);
  EXPECT_LT(skipped, ready);
  EXPECT_EQ(IngameProcessController::DayType(), DayType::Common);
  EXPECT_EQ(InGameTutorialController::Type(), TutorialType::Free);
  // The generator initialised for an ordinary day, and StartDay starts it.
  EXPECT_EQ(generator->_state, HeroesGenerator::State::WaitStart);
  IngameProcessController::StartDay.Register();
  Step();
  EXPECT_EQ(generator->_state, HeroesGenerator::State::Spawn);
}

// --- the course of a day -------------------------------------------------------------------------

TEST_F(DayFlowTest, ANormalDayRunsFromTheStartWindowThroughThePresentationToTheResults) {
  Game::Player().Tutorial.TutorialDay = true;
  SetLevel(1);  // a level above 0 has a presentation (1 s with nothing new)
  BuildDay();

  struct Seen {
    std::string what;
    float at;
  };
  std::vector<Seen> seen;
  // Uses unscaled time because the test sets the time scale to 0 before the window closes; scaled
  // time would stand still there and hide the length of the pause.
  auto note = [&seen](const char* what) { seen.push_back({what, engine::Time::unscaledTime()}); };
  // Filled inside the handlers, since these states must hold at the moment of the event. Looking
  // after the steps would not tell whether the day had reacted at once or some frames later.
  bool curtainOpening = false, gameplay = false, running = false;
  bool generatorStarted = false, shadowGone = false;
  Step();  // set-up: the handlers of the day are subscribed before the test's

  startWindow->CloseEvent.Subscribe(Core::Handler(this, [&] {
    note("close");
    curtainOpening = switcher->_anim->GetBool("Open");
    gameplay = IngameProcessController::DayState() == DayState::Gameplay;
    running = engine::Time::timeScale() == 1.f;
  }));
  ShowNewIngridients::EndShowNewIngridients.Subscribe(
      Core::Handler(this, [&] { note("presented"); }));
  IngameProcessController::StartDay.Subscribe(Core::Handler(this, [&] {
    note("start");
    generatorStarted = generator->_state == HeroesGenerator::State::Spawn;
    shadowGone = !shadow->GetBool("View");
  }));
  generator->EndDay.Subscribe(Core::Handler(this, [&] { note("end"); }));

  EXPECT_TRUE(startWindow->View());
  EXPECT_TRUE(shadow->GetBool("View"));
  // Stops the game as an open window does, so that the time scale of 1 seen in the close handler
  // can only come from the day's reaction to the closing.
  engine::Time::timeScale(0.f);
  startWindow->Play();
  // Long enough for the 1 s presentation and the start that follows it, too short for the 2 s day
  // after them: three events are due, not four. The size is asserted before the entries are
  // indexed.
  StepSeconds(1.5f);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(curtainOpening);
  EXPECT_TRUE(gameplay);
  EXPECT_TRUE(running);
  EXPECT_TRUE(generatorStarted);
  EXPECT_TRUE(shadowGone);
  EXPECT_NEAR(seen[1].at - seen[0].at, 1.f, 0.02f);  // the presentation's pause

  // Four seconds have now passed since Play, against 1 s of presentation plus 2 s of day, which
  // leaves about a second of margin.
  StepSeconds(2.5f);  // the day clock of 2 s runs out; nobody is in the café
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].what, "close");
  EXPECT_EQ(seen[1].what, "presented");
  EXPECT_EQ(seen[2].what, "start");
  EXPECT_EQ(seen[3].what, "end");
  EXPECT_TRUE(results->View());
  EXPECT_TRUE(shadow->GetBool("View"));
  EXPECT_EQ(IngameProcessController::DayState(), DayState::EndWindow);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  // A day without a single customer counts as won: level 1 becomes 2, and the analytics line below
  // carries the café index 0 and that new level.
  EXPECT_EQ(Record().Level, 2);
  EXPECT_EQ(Record().DayNumber, 1);
  // The statistics took the day after the controller.
  EXPECT_LT(LineIndex("Analytics: LevCompl_0_2"), LineIndex("Day end: Type Day = Common"));
}

TEST_F(DayFlowTest, WithoutAPresentationInTheSceneTheDayStartsWhenTheWindowCloses) {
  Game::Player().Tutorial.TutorialDay = true;
  // The same level as in the test with a presentation, so the missing part is the only difference.
  // Two frames then suffice where the other test has to wait out a second.
  SetLevel(1);
  BuildDay(/*withPresentation=*/false);
  Step();
  startWindow->Play();
  Step(2);
  EXPECT_EQ(generator->_state, HeroesGenerator::State::Spawn);
  EXPECT_EQ(IngameProcessController::DayState(), DayState::Gameplay);
}

// --- the end of a day ----------------------------------------------------------------------------

struct EndCase {
  const char* name;
  DayType type;
  int level;
  std::vector<float> moods;       // of the customers who left
  // Put on the record before the day; today's earnings are added behind them, so three earlier
  // days make four kept costs.
  std::vector<float> earlierDays;  // earnings already on the balance record
  int levelAfter;
  bool tutorialMarked;
  // The balance step after the day, starting from 0: in these cases it falls to -1 on a lost day,
  // unless the average of the earnings is above the target.
  int pow;
  size_t costsKept;
  int levelUps;
  // Fragments of log lines, matched anywhere in a line and in no particular order; the list below
  // holds those that must not appear at all.
  Lines present;
  Lines absent;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class DayOutcomeTest : public DayFlowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DayOutcomeTest, WritesItsOutcomeIntoTheProgress) {
  const EndCase& c = GetParam();
  Game::Player().Tutorial.TutorialDay = true;
  SetLevel(c.level);
  Record().DayNumber = 7;
  Balance().LastCosts = c.earlierDays;
  int levelUps = 0;
  // Subscribed before the day is built, so a level-up raised at any point from the set-up onwards
  // is counted.
  IngameProcessController::LevelUp.Subscribe(Core::Handler(this, [&levelUps] { ++levelUps; }));
  BuildDay();
  Step();
  // Has to follow the first frame: set-up chooses the day type itself and would overwrite a value
  // given earlier.
  IngameProcessController::DayType(c.type);  // as a lesson script keeps a tutorial day
  statistic->OnHeroPayd(12, 3, nullptr);
  // Replaces the whole list, so the case alone decides whether the day is won, whatever the
  // payment above recorded.
  statistic->_heroesMoods = c.moods;

  // Ends the day directly instead of running the clock down, which keeps the outcome dependent on
  // the case's data alone.
  generator->EndDay.Register();
  Step();

  EXPECT_EQ(Record().Level, c.levelAfter);
  EXPECT_EQ(Record().DayNumber, 8);
  EXPECT_EQ(Record().TutorialDay, c.tutorialMarked);
  EXPECT_EQ(Balance().pow, c.pow);
  ASSERT_EQ(Balance().LastCosts.size(), c.costsKept);
  // A tutorial day keeps no earnings, and back() on an empty vector is undefined, hence the guard.
  // Otherwise the newest entry is 12 coins + 3 tips = 15.
  if (c.costsKept > 0) {
    EXPECT_FLOAT_EQ(Balance().LastCosts.back(), 15.f);  // coins plus tips
  }
  EXPECT_EQ(levelUps, c.levelUps);
  for (const std::string& line : c.present) EXPECT_TRUE(log.Contains(line)) << line;
  for (const std::string& line : c.absent) EXPECT_FALSE(log.Contains(line)) << line;
  EXPECT_EQ(IngameProcessController::DayState(), DayState::EndWindow);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
}

// A won tutorial day marks the café and leaves the level at 0; an ordinary win raises the level by
// one. One customer at mood 0 loses the day even beside one at 0.9, while no customers at all
// still win it. In the lost day with three earlier 2000s the average stays far above the target of
// about 329.57 even with today's 15 counted (6015 / 4 = 1503.75), so pow stays 0. The [AllStars]
// line belongs to the step from 48 to 49 alone, which the neighbouring levels 47 and 49 confirm.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayOutcomeTest,
    ::testing::Values(
        EndCase{"TutorialDayWon", DayType::Tutorial, 0, {0.9f}, {}, 0, true, 0, 0, 0,
                {"Not contained key [GetLevel]"}, {"Analytics:", "target gold:"}},
        EndCase{"TutorialDayLost", DayType::Tutorial, 0, {0.9f, 0.f}, {}, 0, false, -1, 0, 0, {},
                {"[GetLevel]", "Analytics:"}},
        EndCase{"OrdinaryDayWon", DayType::Common, 3, {0.9f}, {}, 4, false, 0, 1, 1,
                {"[GetLevel]", "Analytics: LevCompl_0_4", "Analytics: Level complete (Level0 = 4)"},
                {"[AllStars]"}},
        EndCase{"OrdinaryDayLost", DayType::Common, 3, {0.f}, {}, 3, false, -1, 1, 0, {},
                {"[GetLevel]", "Analytics:"}},
        EndCase{"LostDayWhoseAverageBeatsTheTarget", DayType::Common, 0, {0.f},
                {2000.f, 2000.f, 2000.f}, 0, false, 0, 4, 0, {"target gold:329.5718"}, {}},
        EndCase{"Level48To49", DayType::Common, 48, {}, {}, 49, false, 0, 1, 1,
                {"[AllStars]", "Analytics: LevCompl_0_49"}, {}},
        EndCase{"Level47To48", DayType::Common, 47, {}, {}, 48, false, 0, 1, 1, {}, {"[AllStars]"}},
        EndCase{"Level49To50", DayType::Common, 49, {}, {}, 50, false, 0, 1, 1, {},
                {"[AllStars]"}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(DayFlowTest, TheLargestDayLevelAndEarningsStayTheLargest) {
  Game::Player().Tutorial.TutorialDay = true;
  SetLevel(std::numeric_limits<int>::max());
  Record().DayNumber = std::numeric_limits<int>::max();
  // Room for 5 more coins while the customer brings 15, so a plain sum would overflow a signed
  // int. The day number and level have no room even for their usual step of one. All three must
  // stop at the maximum.
  Record().Coints = std::numeric_limits<int>::max() - 5;
  BuildDay();
  Step();
  statistic->OnHeroPayd(12, 3, nullptr);
  statistic->_heroesMoods = {0.9f};
  generator->EndDay.Register();
  Step();
  EXPECT_EQ(Record().DayNumber, std::numeric_limits<int>::max());
  EXPECT_EQ(Record().Level, std::numeric_limits<int>::max());
  EXPECT_EQ(Record().Coints, std::numeric_limits<int>::max());
}

TEST_F(DayFlowTest, TheAnalyticsEventsNameTheCafe) {
  PlayCafe(1);
  IngameProcessController::CurrentRestaurant().TutorialDay = true;
  BuildDay();
  Step();
  generator->EndDay.Register();
  Step();
  // The first number is the café's index, the second the level just reached. In the other event
  // café 1 reports under the key Level, while café 0 uses Level0, as the outcome cases show.
  EXPECT_TRUE(log.Contains("Analytics: LevCompl_1_1"));
  EXPECT_TRUE(log.Contains("Analytics: Level complete (Level = 1)"));
}

// --- lessons and the scene's end -----------------------------------------------------------------

TEST_F(DayFlowTest, TheEndOfALessonMakesTheDayOrdinaryAndSaves) {
  BuildDay();
  Step();
  // Set after the first frame, because without a lesson script the set-up has just made this day
  // ordinary and there would be no change to observe.
  IngameProcessController::DayType(DayType::Tutorial);
  // Removes any save made so far, so finding the key afterwards proves that the end of the lesson
  // wrote it.
  engine::Prefs::DeleteKey(Game::PlayerDataKey);
  InGameTutorialController::EndTutorialTime.Register();
  Step();
  EXPECT_EQ(IngameProcessController::DayType(), DayType::Common);
  EXPECT_TRUE(engine::Prefs::HasKey(Game::PlayerDataKey));
}

TEST_F(DayFlowTest, TheControllerSavesWhenTheSceneEndsAndListensNoMore) {
  Game::Player().Tutorial.TutorialDay = true;
  BuildDay();
  Step();
  int starts = 0;
  IngameProcessController::StartDay.Subscribe(Core::Handler(this, [&starts] { ++starts; }));
  engine::Prefs::DeleteKey(Game::PlayerDataKey);
  // Only the controller goes; the rest of the day stays alive, so what happens to the events below
  // depends on its subscriptions alone. The step lets the destruction take effect.
  engine::Destroy(controller->gameObject());
  Step();
  EXPECT_TRUE(engine::Prefs::HasKey(Game::PlayerDataKey));

  // The day type is static and outlives the controller. With a live controller the first event
  // would lead to StartDay and the second would turn the type back to Common, so a count of 0 and
  // an unchanged Tutorial show that both subscriptions ended with it.
  IngameProcessController::DayType(DayType::Tutorial);
  ShowNewIngridients::EndShowNewIngridients.Register();
  InGameTutorialController::EndTutorialTime.Register();
  Step();
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(IngameProcessController::DayType(), DayType::Tutorial);
}

}  // namespace

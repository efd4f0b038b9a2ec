// The day screen and its windows: GameProcessUI, the start window, the pause window, the leave
// button, the simpler UIController, and the two small view helpers TextAnimation and
// ParticaleAnimatorUntime.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "core/events/Handler.h"
#include "data/Game.h"
#include "data/achievements/AchievementController.h"
#include "day/GameProcessUI.h"
#include "day/IngameProcessController.h"
#include "day/LeaveLvl.h"
#include "day/Pause.h"
#include "day/TaskWindow.h"
#include "day/UIController.h"
#include "day/generation/HeroesGenerator.h"
#include "day/statistics/EndDay.h"
#include "day/statistics/LevelStatistic.h"
#include "kitchen/kitchen_fixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "scenes/SceneSwitcher.h"
#include "support/ScratchAssets.h"
#include "widgets/ParticaleAnimatorUntime.h"
#include "widgets/TextAnimation.h"

namespace {

namespace fs = std::filesystem;

// Each test builds its own objects by hand, changes state or fires an event, steps frames and
// reads the result. SetUp prepares assets, audio and a 2 s day first. The derived fixtures then
// add a Build of their own, which a test calls after any config or cafe choice it needs, because
// components read that state once they wake or are shown.
class DayScreenTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    WriteAssets();
    AudioController::Init();
    // The short day gives round fractions for the timer bars: 0.5 s of it is 0.25 and 1.5 s is
    // 0.75. Every config edit in these fixtures is followed by ApplyConfig, which passes the
    // edited config on to the game.
    Cafe().Levels[0].DayTime = 2.f;
    ApplyConfig();
  }

  // Makes the cafe at the zero-based `index` the current one. Missing cafes are filled in as
  // copies of cafe 0, so PlayCafe(1) on a one-cafe config leaves two, sets LastAvailableRestaurant
  // to 2 and stores 1 under the last-restaurant key. Call it before touching CurrentRestaurant or
  // building a window.
  void PlayCafe(int index) {
    while (static_cast<int>(config.Restaurants.size()) <= index)
      config.Restaurants.push_back(config.Restaurants[0]);
    config.LastAvailableRestaurant = index + 1;
    ApplyConfig();
    engine::Prefs::SetInt(Game::LastRestaurantKey, index);
  }

  // A window of type W with its animator ("Window" controller) and its inactive view root.
  template <class W>
  static W* MakeWindow(const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject* at = engine::GameObject::Create(name, parent);
    // The animator goes on before W because no test assigns the window's _anim: the window has to
    // find it on its own object.
    auto* animator = at->AddComponent<engine::Animator>();
    animator->controller = "Window";
    // Unscaled time keeps the window animating while the game time scale is 0, which is the state
    // several of these tests put the game in.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    W* window = at->AddComponent<W>();
    engine::GameObject* view = engine::GameObject::Create("ViewMark", at);
    view->SetActive(false);
    // The mark is assigned after AddComponent, so under an active parent W may wake without it. A
    // window that needs its fields on waking must be made under an inactive parent, as PauseTest
    // does.
    window->ViewMark = view;
    return window;
  }

  // `controller` is the name of one of the animation files that WriteAssets copies, without folder
  // or extension; a new controller has to be added there too.
  static engine::Animator* MakeAnimator(const char* name, const char* controller) {
    auto* animator = engine::GameObject::Create(name)->AddComponent<engine::Animator>();
    animator->controller = controller;
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    return animator;
  }

  static engine::Text* MakeText(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
  }

  // SourceOf compares the shared pointers, not the names, so a test must keep the pointer it gets
  // here. A second Clip call with the same name makes a different clip.
  static engine::AudioClipPtr Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{name, {}, 30.f});
  }

  // The carrier's source of `clip`, or null.
  static engine::AudioSource* SourceOf(const engine::AudioClipPtr& clip) {
    // A missing carrier gives the same null as a missing source, so callers must check the result
    // before using it. If several sources play the clip, the first one is returned.
    engine::GameObject* carrier = engine::GameObject::Find(AudioController::kCarrierName);
    if (carrier == nullptr) return nullptr;
    for (auto* source : carrier->GetComponents<engine::AudioSource>())
      if (source->clip == clip) return source;
    return nullptr;
  }

  ScratchAssets scratch{"day_screen_test"};

 private:
  // The game's window, shadow and curtain animations, and the texts of the start window.
  void WriteAssets() {
    // Use ends the chain, after all files are in place. The English "Day" and "Level" entries
    // become the start of the formats that the start window test expects, such as "Day №{0}".
    scratch.CopyFromGame("animations/Window.json")
        .CopyFromGame("animations/Shadow.json")
        .CopyFromGame("animations/Curtain.json")
        .CopyFromGame("config/SortingLayers.json")
        .Write("localisation/English.json",
               R"({"InfoDay": "Day", "Level": "Level", "Start_day_text": "Serve everyone!",
                   "Tutorial_day_text": "Let us learn!"})")
        .Use();
  }
};

// --- GameProcessUI -------------------------------------------------------------------------------

class GameScreenTest : public DayScreenTest {
 protected:
  // The day screen with everything it drives; `screen` wakes last, as in a loaded scene.
  void Build() {
    // Both ends of the range are equal, so the delay has no spread, and it is far larger than the
    // 2 s day. Tests write customer moods into the statistics by hand, and counts such as 2/3 hold
    // only while no generated customer adds to them.
    Cafe().Levels[0].Client.MinDeley = Cafe().Levels[0].Client.MaxDeley = 100.f;
    ApplyConfig();
    engine::GameObject::Create("Achievements")->AddComponent<AchievementController>();
    generator = engine::GameObject::Create("Generator")->AddComponent<HeroesGenerator>();
    stats = engine::GameObject::Create("Statistics")->AddComponent<LevelStatistic>();
    startWindow = MakeWindow<TaskWindow>("StartWindow");
    results = MakeWindow<EndDay>("Results");
    // This curtain belongs to the scene switcher. `curtains` below uses the same controller on a
    // separate animator, so the two can be in different states and tests must check the right one.
    engine::Animator* curtain = MakeAnimator("Curtain", "Curtain");
    switcher = curtain->gameObject()->AddComponent<SceneSwitcher>();
    switcher->_anim = curtain;
    shadow = MakeAnimator("Shadow", "Shadow");
    curtains = MakeAnimator("Curtains", "Curtain");
    timer = engine::GameObject::Create("Timer");
    // The uneven height lets a test see that the day bar shrinks in x only and keeps its y scale.
    timer->localScale({1.f, 3.f, 1.f});
    coins = MakeText("Coins");
    crystals = MakeText("Crystals");
    clients = MakeText("Clients");
    ambience = Clip("ambience");

    engine::GameObject* at = engine::GameObject::Create("Screen");
    // Kept inactive until all fields are set, since waking already uses them: it raises the shadow
    // and shows the start window before any frame has run.
    at->SetActive(false);
    screen = at->AddComponent<GameProcessUI>();
    screen->_coinsText = coins;
    screen->_crystalsText = crystals;
    screen->_clientsText = clients;
    screen->_dayTimer = timer;
    screen->_endDayWindow = results;
    screen->_startDayWindow = startWindow;
    screen->_heroesGenerator = generator;
    screen->_curtains = curtains;
    screen->_animShadow = shadow;
    screen->_switcher = switcher;
    screen->_levelStats = stats;
    screen->_ambiend = ambience;
    at->SetActive(true);
  }

  HeroesGenerator* generator = nullptr;
  LevelStatistic* stats = nullptr;
  TaskWindow* startWindow = nullptr;
  EndDay* results = nullptr;
  SceneSwitcher* switcher = nullptr;
  engine::Animator* shadow = nullptr;
  engine::Animator* curtains = nullptr;
  engine::GameObject* timer = nullptr;
  engine::Text* coins = nullptr;
  engine::Text* crystals = nullptr;
  engine::Text* clients = nullptr;
  engine::AudioClipPtr ambience;
  GameProcessUI* screen = nullptr;
};

TEST_F(GameScreenTest, OnCreationTheShadowIsShownAndTheStartWindowOpensAfterOneSecond) {
  // Game time is stopped before Build, so the one-second wait can only pass if it counts real
  // time.
  engine::Time::timeScale(0.f);
  Build();
  EXPECT_TRUE(shadow->GetBool("View"));
  // View() turns true at once, while the animator's "View" flag follows after the delay. The steps
  // of 0.9 s and then 0.2 s bracket the one-second mark, at 0.9 and 1.1.
  EXPECT_TRUE(startWindow->View());
  StepSeconds(0.9f);
  EXPECT_FALSE(startWindow->_anim->GetBool("View"));
  StepSeconds(0.2f);
  EXPECT_TRUE(startWindow->_anim->GetBool("View"));
}

TEST_F(GameScreenTest, TheFirstFrameStartsTheAmbienceAndShowsTheCoins) {
  Build();
  Step();
  // The ambience plays through the AudioController's shared carrier, not on the screen's own
  // object, so it is looked up by clip.
  engine::AudioSource* source = SourceOf(ambience);
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->volume, GameProcessUI::kAmbientVolume);
  EXPECT_EQ(coins->text, "100");
}

TEST_F(GameScreenTest, EveryFrameShowsCrystalsServedCustomersAndTheRemainingDay) {
  Build();
  Step();
  Game::Player().Money.Crystals = 12;
  // A mood of 0 marks a lost customer, so two of these three count as served and the text reads
  // "2/3".
  stats->_heroesMoods = {0.5f, 0.f, 0.9f};
  // 0.5 / 2 gives the 0.25 expected for x. The day has not been started here, so the step leaves
  // this value as it was set.
  generator->_dayTime = 0.5f;  // of a 2 s day
  Step();
  EXPECT_EQ(crystals->text, "12");
  EXPECT_EQ(clients->text, "2/3");
  EXPECT_FLOAT_EQ(timer->localScale().x, 0.25f);
  EXPECT_FLOAT_EQ(timer->localScale().y, 3.f);
  // Coins change only through UpdateCoins.
  Game::Player().Money.Coins = 7;
  Step();
  EXPECT_EQ(coins->text, "100");
  screen->UpdateCoins();
  EXPECT_EQ(coins->text, "7");
}

TEST_F(GameScreenTest, ClosingTheStartWindowOpensTheCurtainAndTheDayStartHidesTheShadow) {
  Build();
  // Long enough to pass the one-second delay, so that Play closes a window that has really opened.
  StepSeconds(1.5f);
  startWindow->Play();
  Step();
  EXPECT_EQ(switcher->_anim->CurrentState(), "Opening");
  // Closing the window and starting the day are separate signals: the first only opens the
  // curtain, and the shadow stays until StartDay is registered.
  EXPECT_TRUE(shadow->GetBool("View"));
  IngameProcessController::StartDay.Register();
  Step();
  EXPECT_FALSE(shadow->GetBool("View"));
}

TEST_F(GameScreenTest, TheDaysEndShowsTheResultsBehindTheClosedCurtainAndFadesTheEffects) {
  Build();
  Step();
  // Starting the day hides the shadow, so the later check proves that the end of the day brought
  // it back.
  IngameProcessController::StartDay.Register();
  const engine::AudioClipPtr effect = Clip("effect");
  AudioController::PlaySound(effect, 1.f);
  Step();
  // One customer and no zero mood make this a good day. The achievement has no entry in the test
  // data, so the logged key error is the visible trace that the series was counted.
  stats->_heroesMoods = {0.9f};
  generator->EndDay.Register();
  Step();
  EXPECT_TRUE(results->View());
  EXPECT_TRUE(shadow->GetBool("View"));
  EXPECT_EQ(switcher->_anim->CurrentState(), "FastClosing");
  EXPECT_TRUE(log.Contains("Not contained key [GoodDayCombo]"));  // the series is counted
  // With game time stopped, the fade must run on real time; 1.1 s is enough for it to reach zero.
  // The source is still on the carrier afterwards, only silent.
  engine::Time::timeScale(0.f);
  StepSeconds(1.1f);
  ASSERT_NE(SourceOf(effect), nullptr);
  EXPECT_FLOAT_EQ(SourceOf(effect)->volume, 0.f);
}

TEST_F(GameScreenTest, ALostCustomerBreaksTheGoodDaySeries) {
  Build();
  Step();
  // A single zero mood among the day's customers is enough to break the series, though the results
  // still open as usual.
  stats->_heroesMoods = {0.9f, 0.f};
  generator->EndDay.Register();
  Step();
  EXPECT_TRUE(results->View());
  EXPECT_FALSE(log.Contains("[GoodDayCombo]"));  // Break, not Register
}

TEST_F(GameScreenTest, TheCurtainsCloseOnTheirStep) {
  Build();
  Step();
  // Drives `curtains`, not the switcher's curtain, and uses the "Closing" state where the day's
  // end uses "FastClosing" on the other one.
  screen->OndDayEndClose();
  Step();
  EXPECT_EQ(curtains->CurrentState(), "Closing");
}

TEST_F(GameScreenTest, DestroyedItListensNoMoreAndStopsTheAmbience) {
  Build();
  Step();
  engine::Destroy(screen->gameObject());
  Step();
  // Either outcome is accepted: the carrier may drop the source or keep it stopped.
  EXPECT_TRUE(SourceOf(ambience) == nullptr || !SourceOf(ambience)->isPlaying());
  IngameProcessController::StartDay.Register();
  generator->EndDay.Register();
  Step();
  // The two checks complete each other. A StartDay listener left alone would have hidden the
  // shadow, and a surviving EndDay listener would have shown the results.
  EXPECT_TRUE(shadow->GetBool("View"));
  EXPECT_FALSE(results->View());
}

// --- the start window ----------------------------------------------------------------------------

class TaskWindowTest : public DayScreenTest {
 protected:
  // The window wakes before its texts are assigned. That is enough here because it fills them in
  // Show, so Build must come before Show.
  void Build() {
    window = MakeWindow<TaskWindow>("StartWindow");
    window->_dayText = MakeText("Day");
    window->_levelText = MakeText("Level");
    engine::Text* main = MakeText("Main");
    window->_mainText = main->gameObject()->AddComponent<engine::LocalizedText>();
  }
  TaskWindow* window = nullptr;
};

TEST_F(TaskWindowTest, ShowingSavesFillsTheTextsAndOpensAfterOneSecondOfRealTime) {
  PlayCafe(1);
  // Day and level are stored from zero and shown from one: 3 becomes "Day №4" and 2 becomes "Level
  // №3".
  IngameProcessController::CurrentRestaurant().DayNumber = 3;
  IngameProcessController::CurrentRestaurant().Level = 2;
  Build();
  // The formats are empty until the first Show, which builds them from the localised words.
  EXPECT_TRUE(window->_dayTextFormat.empty());
  // Removing the saved data first means that the key found after Show was written by Show itself.
  engine::Prefs::DeleteKey(Game::PlayerDataKey);
  engine::Time::timeScale(0.f);

  window->Show(0.f);  // the argument is not used

  EXPECT_TRUE(engine::Prefs::HasKey(Game::PlayerDataKey));
  EXPECT_EQ(window->_dayTextFormat, "Day №{0}");
  EXPECT_EQ(window->_levelTextFormat, "Level №{0}");
  EXPECT_EQ(window->_dayText->text, "Day №4");
  EXPECT_EQ(window->_levelText->text, "Level №3");
  EXPECT_EQ(window->_mainText->term, "Start_day_text");
  EXPECT_TRUE(log.Contains("Restaurant Index On Task = 1"));
  StepSeconds(0.9f);
  EXPECT_FALSE(window->_anim->GetBool("View"));
  StepSeconds(0.2f);
  EXPECT_TRUE(window->_anim->GetBool("View"));
}

// One row of the main text test: `dayNumber` counts from zero, and `term` is the localisation key
// expected, not the translated text.
struct MainTextCase {
  const char* name;
  int cafe;
  int dayNumber;
  const char* term;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const MainTextCase& c, std::ostream* out) { *out << c.name; }

class TaskWindowTextTest : public TaskWindowTest,
                           public ::testing::WithParamInterface<MainTextCase> {};

// The tutorial text needs both conditions, cafe 0 and day 0. The other two rows each change just
// one of them, so a check that ignored either would fail.
TEST_P(TaskWindowTextTest, OnlyCafeZerosFirstDayTellsOfTheTutorial) {
  PlayCafe(GetParam().cafe);
  IngameProcessController::CurrentRestaurant().DayNumber = GetParam().dayNumber;
  Build();
  window->Show(1.f);
  EXPECT_EQ(window->_mainText->term, GetParam().term);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaskWindowTextTest,
    ::testing::Values(MainTextCase{"Cafe0FirstDay", 0, 0, "Tutorial_day_text"},
                      MainTextCase{"Cafe0SecondDay", 0, 1, "Start_day_text"},
                      MainTextCase{"Cafe1FirstDay", 1, 0, "Start_day_text"}),
    [](const ::testing::TestParamInfo<MainTextCase>& info) {
      // GoogleTest builds the test name from this, so each name must be unique and hold only
      // letters, digits and the like, without spaces.
      return std::string(info.param.name);
    });

TEST_F(TaskWindowTest, PlayRunsGameTimeAndClosesTheWindowAtOnce) {
  Build();
  int closes = 0;
  window->CloseEvent.Subscribe(Core::Handler(this, [&closes] { ++closes; }));
  window->Show(1.f);
  // Waits past the opening delay, so the animator flag is set before Play and its fall to false
  // means something.
  StepSeconds(1.5f);
  // Stopped after the window has opened, so that the scale of 1 checked next can only come from
  // Play.
  engine::Time::timeScale(0.f);
  window->Play();
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FALSE(window->_anim->GetBool("View"));
  // The animator flag drops inside Play, but CloseEvent is checked a frame later and must have
  // arrived exactly once.
  Step();
  EXPECT_EQ(closes, 1);
}

// --- the pause window ----------------------------------------------------------------------------

class PauseTest : public DayScreenTest {
 protected:
  // MakeWindow creates the window's own object, so the inactive parent is what holds back its
  // waking until both buttons are assigned. Activating the parent then wakes it with them in
  // place.
  void Build() {
    openButton = engine::GameObject::Create("Open")->AddComponent<engine::Button>();
    closeButton = engine::GameObject::Create("Close")->AddComponent<engine::Button>();
    engine::GameObject* at = engine::GameObject::Create("Pause");
    at->SetActive(false);
    pause = MakeWindow<Pause>("PauseWindow", at);
    pause->_open = openButton;
    pause->_close = closeButton;
    at->SetActive(true);
  }
  // True only when the window is shown, game time stands and audio is paused. A false result says
  // just that one of the three is missing, so tests of resuming check the parts separately.
  bool Paused() const {
    return pause->View() && engine::Time::timeScale() == 0.f && AudioController::Pause();
  }
  Pause* pause = nullptr;
  engine::Button* openButton = nullptr;
  engine::Button* closeButton = nullptr;
};

TEST_F(PauseTest, ItsButtonsPauseAndResumeTheGame) {
  Build();
  Step();
  // No frame is stepped between the click and the checks: pausing and resuming take effect within
  // the call, which matters once game time is stopped.
  openButton->onClick.Invoke();
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(pause->_anim->GetBool("View"));

  closeButton->onClick.Invoke();
  EXPECT_FALSE(pause->_anim->GetBool("View"));
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FALSE(AudioController::Pause());
}

TEST_F(PauseTest, DestroyedWhileOpenItLeavesNoAudioPause) {
  Build();
  Step();
  pause->Show();
  ASSERT_TRUE(AudioController::Pause());
  // The audio pause is held by AudioController, not by the window, so it would outlast the window
  // unless destruction releases it. The step lets the destruction take place.
  engine::Destroy(pause->gameObject());
  Step();
  EXPECT_FALSE(AudioController::Pause());
}

// One combination of day state and outside signal; `opens` tells whether the pause window is
// expected to react.
struct FocusCase {
  const char* name;
  DayState state;
  bool systemPause;  // otherwise the focus is lost
  bool opens;
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class PauseFocusTest : public PauseTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(PauseFocusTest, OpensOnlyDuringGameplay) {
  Build();
  Step();
  IngameProcessController::DayState(GetParam().state);
  if (GetParam().systemPause) engine::Engine::SendPause(true);
  else engine::Engine::SendFocus(false);
  EXPECT_EQ(Paused(), GetParam().opens);
  // Checked apart from Paused(), which would also be false if the game had been stopped without
  // the window opening.
  EXPECT_EQ(engine::Time::timeScale(), GetParam().opens ? 0.f : 1.f);
}

// All three day states are crossed with both signals, and only the two Gameplay rows open the
// window. A new day state needs a row for each signal.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseFocusTest,
    ::testing::Values(FocusCase{"FocusLostAtTheStartWindow", DayState::StartWindow, false, false},
                      FocusCase{"FocusLostDuringGameplay", DayState::Gameplay, false, true},
                      FocusCase{"FocusLostAtTheResults", DayState::EndWindow, false, false},
                      FocusCase{"SystemPauseAtTheStartWindow", DayState::StartWindow, true, false},
                      FocusCase{"SystemPauseDuringGameplay", DayState::Gameplay, true, true},
                      FocusCase{"SystemPauseAtTheResults", DayState::EndWindow, true, false}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(PauseTest, RegainingFocusOrResumingDoesNotOpenIt) {
  Build();
  Step();
  // Gameplay is the one state in which the window may open by itself, so staying closed here is
  // due to the signal's direction and not to the state.
  IngameProcessController::DayState(DayState::Gameplay);
  engine::Engine::SendFocus(true);
  engine::Engine::SendPause(false);
  EXPECT_FALSE(pause->View());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

// --- the leave button ----------------------------------------------------------------------------

TEST_F(DayScreenTest, LeavingCountsAsALostDayForTheCafesBalance) {
  // Playing cafe 1 leaves cafe 0 as a control: the loss must lower only the current cafe's `pow`,
  // to -1, and leave the other at 0.
  PlayCafe(1);
  auto* button = engine::GameObject::Create("Leave")->AddComponent<engine::Button>();
  engine::GameObject* at = engine::GameObject::Create("LeaveLvl");
  // The button is assigned while the object is inactive, so that LeaveLvl has it when it wakes and
  // can listen for the click.
  at->SetActive(false);
  at->AddComponent<LeaveLvl>()->_leavBtn = button;
  at->SetActive(true);

  button->onClick.Invoke();

  EXPECT_EQ(Game::Player().AdaptiveBalansPrersonal(1).pow, -1);
  EXPECT_EQ(Game::Player().AdaptiveBalansPrersonal(0).pow, 0);
}

// --- the simpler day screen ----------------------------------------------------------------------

TEST_F(DayScreenTest, UIControllerShowsTheBalanceTheDayAndTheResults) {
  auto* generator = engine::GameObject::Create("Generator")->AddComponent<HeroesGenerator>();
  auto* results = MakeWindow<EndDay>("Results");
  engine::GameObject* timer = engine::GameObject::Create("Timer");
  engine::GameObject* at = engine::GameObject::Create("UI");
  at->SetActive(false);
  auto* ui = at->AddComponent<UIController>();
  ui->_coinsText = MakeText("Coins");
  ui->_crystalsText = MakeText("Crystals");
  ui->_dayTimer = timer;
  ui->_endDayWindow = results;
  at->SetActive(true);

  generator->Init();
  // Set after Init, so the value is the one the screen reads in the next frame: 1.5 / 2 gives a
  // bar of 0.75. Unlike GameProcessUI, this screen is given no statistics, start window or
  // curtain.
  generator->_dayTime = 1.5f;  // of a 2 s day
  Step();
  EXPECT_EQ(ui->_coinsText->text, "100");
  EXPECT_EQ(ui->_crystalsText->text, "5");
  EXPECT_FLOAT_EQ(timer->localScale().x, 0.75f);

  // Confirms that the results were closed before the event, so their opening is the event's doing.
  EXPECT_FALSE(results->View());
  generator->EndDay.Register();
  Step();
  EXPECT_TRUE(results->View());
}

// --- small view helpers --------------------------------------------------------------------------

TEST_F(DayScreenTest, TextAnimationStepsThroughItsStringsAndStartsOver) {
  engine::Text* text = MakeText("Label");
  text->text = "start";
  auto* animation = text->gameObject()->AddComponent<TextAnimation>();
  animation->_states = {"a", "b", "c"};
  EXPECT_EQ(animation->_targetText, text);  // the Text on its own object

  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    // The index starts at 0 and moves before the text is shown, so the first call gives "b", and
    // "a" appears only after the wrap.
    animation->SetNext();
    shown.push_back(text->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"b", "c", "a", "b"}));

  // A plain wrap of the next index would give 8 % 3 = 2 and show "c"; the expected "a" shows that
  // a stray index is reset to 0.
  animation->CurentIndex = 7;  // out of range: starts over
  animation->SetNext();
  EXPECT_EQ(text->text, "a");
}

TEST_F(DayScreenTest, TextAnimationWithoutStringsOrTargetShowsNothing) {
  engine::Text* text = MakeText("Label");
  text->text = "start";
  auto* empty = text->gameObject()->AddComponent<TextAnimation>();
  // With no strings there is nothing to index, so the call leaves both the text and the index
  // alone.
  empty->SetNext();
  EXPECT_EQ(text->text, "start");
  EXPECT_EQ(empty->CurentIndex, 0);

  auto* untargeted = engine::GameObject::Create("NoText")->AddComponent<TextAnimation>();
  untargeted->_states = {"a", "b"};
  // A missing target stops only the display. The index still moves from 0 to 1, unlike in the
  // empty case above.
  untargeted->SetNext();  // nothing to show it on
  EXPECT_EQ(untargeted->CurentIndex, 1);
}

TEST_F(DayScreenTest, ParticaleAnimatorUntimeMovesItsEffectWhileGameTimeStands) {
  auto effect = [](const char* name) {
    auto* system = engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
    system->emissionRate = 10.f;
    // No particle dies within the test's 1.5 s, so the count equals the number emitted: 10 after
    // one second and 15 after one and a half, give or take one at a frame boundary.
    system->startLifetime = {5.f, 5.f};
    return system;
  };
  engine::ParticleSystem* real = effect("RealTime");
  real->gameObject()->AddComponent<ParticaleAnimatorUntime>();
  // The control: the same effect without the component emits nothing while the time scale is 0.
  engine::ParticleSystem* frozen = effect("GameTime");
  engine::Time::timeScale(0.f);

  StepSeconds(1.f);

  EXPECT_EQ(frozen->particleCount(), 0);
  EXPECT_NEAR(real->particleCount(), 10, 1);
  // Stops the test here if there are no particles, because front() on an empty list is undefined.
  ASSERT_GT(real->particleCount(), 0);
  // About 4 s are left at this point and 3.5 s after the next step. After a restart the front
  // particle would be a newer one with more time left.
  const float oldest = real->GetParticles().front().remainingLifetime;
  StepSeconds(0.5f);
  // Advanced by real time, not restarted: the oldest particle is still there, half a second older.
  EXPECT_NEAR(real->GetParticles().front().remainingLifetime, oldest - 0.5f, 0.02f);
  EXPECT_NEAR(real->particleCount(), 15, 1);
}

}  // namespace

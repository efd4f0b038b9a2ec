// The results window: what it shows after a won and a lost day, the real-time count-up, the
// stars, the level-up flag, the confetti, the way on; the level-up window in front of it and the
// money bar.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "day/IngameProcessController.h"
#include "day/statistics/EndDay.h"
#include "day/statistics/LevelStatistic.h"
#include "day/statistics/LevelUp.h"
#include "day/statistics/MoneyBar.h"
#include "kitchen/kitchen_fixture.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "scenes/SceneSwitcher.h"
#include "support/ScratchAssets.h"

namespace {


// Checks the results window on a bare object tree built in code, whose animator controllers hold
// just the parameters the tests read. SetUp writes those controllers, readies audio and the day
// type, then makes the tally before the window, because the window is handed that tally when it is
// built. A test feeds payments and moods through Day, calls a window method, then reads back
// texts, animator flags, started sounds or log lines. Fresh swaps the tally, the shadow and the
// window for new ones, so that the cases of one table do not see each other's state.
class EndDayTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    // Written first, so that the controller names MakeWindow assigns refer to files that already
    // exist.
    WriteAnimations();
    AudioController::Init();
    IngameProcessController::DayType(DayType::Common);
    statistics = engine::GameObject::Create("Statistics")->AddComponent<LevelStatistic>();
    window = MakeWindow();
  }

  // A new tally and a new window, for the next case of a table.
  void Fresh() {
    // Window, shadow and tally are three separate root objects, so each is destroyed by itself;
    // the stars, texts and confetti are children of the window and go with it.
    engine::Destroy(window->gameObject());
    engine::Destroy(shadow->gameObject());
    engine::Destroy(statistics->gameObject());
    Step();
    // The new tally must exist before MakeWindow runs, which copies this reference into the
    // window.
    statistics = engine::GameObject::Create("Statistics")->AddComponent<LevelStatistic>();
    window = MakeWindow();
  }

  // Café 0 with `count` configured levels.
  void ConfigureLevels(int count) {
    // Levels that remain keep their settings and added ones get default values. ApplyConfig has to
    // follow, so that the edited configuration is the one in force.
    Cafe().Levels.resize(static_cast<std::size_t>(count));
    ApplyConfig();
  }

  // The tally of a day: these payments and these moods of the customers who left.
  void Day(uint32_t coins, uint32_t tips, const std::vector<float>& moods) {
    // With no coins and no tips no payment is reported at all, so a day can consist of moods
    // alone. Calls add up: 12 coins and later 8 are shown as 20.
    if (coins + tips > 0) statistics->OnHeroPayd(coins, tips, nullptr);
    // A mood of 0 stands for a customer lost, a mood above 0 for one served: 1, 0 and 0.5 give
    // "2/3".
    for (float mood : moods) statistics->HeroExit(mood);
  }

  // Reads the lasting flag that ActiveStars sets, one entry for each star in the window's order.
  std::vector<bool> StarsActive() {
    std::vector<bool> active;
    for (const auto& star : window->_Stars) active.push_back(star->GetBool("Active"));
    return active;
  }
  // "View" is a trigger on the stars, not a bool. It can still be read here because the test
  // controller has a single state and no transition that could use it up.
  std::vector<bool> StarsViewed() {
    std::vector<bool> viewed;
    for (const auto& star : window->_Stars) viewed.push_back(star->GetBool("View"));
    return viewed;
  }

  // How many times `clip` has started playing.
  static int Plays(const engine::AudioClipPtr& clip) {
    engine::GameObject* carrier = engine::GameObject::Find(AudioController::kCarrierName);
    int plays = 0;
    if (carrier != nullptr)
      for (auto* source : carrier->GetComponents<engine::AudioSource>())
        if (source->clip == clip) ++plays;
    return plays;
  }

  // Each call makes a new clip object, which gives Plays a pointer of its own to look for.
  static engine::AudioClipPtr Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{name, {}, 30.f});
  }

  // These are Refs because Fresh destroys the objects behind them and then points them at new
  // ones.
  engine::Ref<LevelStatistic> statistics;
  engine::Ref<EndDay> window;
  engine::Ref<engine::Animator> shadow;

 private:
  engine::Ref<engine::Text> TextChild(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
  }
  engine::Ref<engine::LocalizedText> TermChild(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // The Text goes on first, so that it is already there when the LocalizedText joins the same
    // object.
    go->AddComponent<engine::Text>();
    return go->AddComponent<engine::LocalizedText>();
  }

  // Builds the window with its fields filled by hand, as a scene would fill them. Needs
  // `statistics` to be set, and replaces `shadow` as a side effect, so a caller that wants a
  // second window destroys the old shadow first.
  EndDay* MakeWindow() {
    shadow = engine::GameObject::Create("Shadow")->AddComponent<engine::Animator>();
    shadow->controller = "EndDayTestWindow";
    engine::GameObject* root = engine::GameObject::Create("EndDay");
    // Added before EndDay: nothing here assigns the window's _anim, yet the tests read it, so the
    // window has to find this animator by itself.
    root->AddComponent<engine::Animator>()->controller = "EndDayTestWindow";
    engine::GameObject* view = engine::GameObject::Create("View", root);
    // Hidden at the start, as are the play button and the confetti below, so that finding them
    // active later proves the window switched them on.
    view->SetActive(false);
    auto* made = root->AddComponent<EndDay>();
    made->ViewMark = view;
    made->_shadowAnim = shadow;
    made->_levelStatistic = statistics;
    engine::GameObject* play = engine::GameObject::Create("Play", view);
    play->SetActive(false);
    // A sprite object of its own, different from _replaySprite, so that comparing pointers tells
    // the won picture from the lost one.
    play->AddComponent<engine::Image>()->sprite = std::make_shared<engine::Sprite>();
    made->_playButton = play;
    made->_replaySprite = std::make_shared<engine::Sprite>();
    made->_achievementWarning = engine::GameObject::Create("Warning", view);
    made->_coinsForDay = TextChild(view, "CoinsForDay");
    made->_coinsGet = TextChild(view, "Coins");
    made->_coinsTip = TextChild(view, "Tips");
    made->_level = TextChild(view, "Level");
    made->_clientsStatistic = TextChild(view, "Clients");
    made->_resultText = TermChild(view, "Result");
    made->_headerText = TermChild(view, "Header");
    for (int i = 0; i < 5; ++i) {
      auto* star = engine::GameObject::Create("Star", view)->AddComponent<engine::Animator>();
      star->controller = "EndDayTestStar";
      made->_Stars.emplace_back(star);
    }
    engine::GameObject* confetti = engine::GameObject::Create("Confetti", view);
    confetti->SetActive(false);
    made->_confettiAnim = confetti->AddComponent<engine::Animator>();
    made->_confettiAnim->controller = "EndDayTestConfetti";
    return made;
  }

  // The window controller also serves the shadow and the level-up window. Use comes last, once the
  // files are in place.
  void WriteAnimations() {
    scratch.CopyFromGame("config/SortingLayers.json")
        .Write("animations/EndDayTestWindow.json",
               R"({"parameters": [{"name": "View", "type": "bool"}, {"name": "LevelUp", "type": "bool"}],
                   "states": [{"name": "Idle"}]})")
        .Write("animations/EndDayTestStar.json",
               R"({"parameters": [{"name": "Active", "type": "bool"}, {"name": "View", "type": "trigger"}],
                   "states": [{"name": "Idle"}]})")
        .Write("animations/EndDayTestConfetti.json",
               R"({"parameters": [{"name": "Action", "type": "trigger"}], "states": [{"name": "Idle"}]})")
        .Use();
  }

  // A member, so that the scratch files last as long as the test that uses them.
  ScratchAssets scratch{"end_day_test"};
};

// --- showing ---------------------------------------------------------------------------------

TEST_F(EndDayTest, AWonDayShowsTheTakingsTheCustomersAndTheLevelUpTerms) {
  // The window shows the level plus one, so 4 appears as "5".
  SetLevel(4);
  Day(12, 3, {1.f, 0.8f});
  // Switched on beforehand, so that the check below proves Show hides it.
  window->_achievementWarning->SetActive(true);
  window->Show();

  EXPECT_TRUE(window->View());
  EXPECT_TRUE(window->_playButton->activeSelf());
  EXPECT_NE(window->_playButton->GetComponent<engine::Image>()->sprite, window->_replaySprite);
  EXPECT_FALSE(window->_achievementWarning->activeSelf()) << "no reward waits";
  EXPECT_EQ(window->_level->text, "5");
  EXPECT_EQ(window->_coinsGet->text, "12");
  EXPECT_EQ(window->_coinsTip->text, "3");
  EXPECT_EQ(window->_clientsStatistic->text, "2/2");
  EXPECT_EQ(window->_resultText->term, "Win_window_level_up");
  EXPECT_EQ(window->_headerText->term, "Win_Window_Text");
  EXPECT_EQ(window->_coinsForDay->text, "");
}

TEST_F(EndDayTest, ALostDayShowsTheReplayPictureAndTheLosingTerms) {
  // One mood of 0 is enough to lose this day, while 0.5 still counts as a customer served.
  Day(5, 0, {1.f, 0.f, 0.5f});
  window->Show();
  EXPECT_EQ(window->_playButton->GetComponent<engine::Image>()->sprite, window->_replaySprite);
  EXPECT_EQ(window->_clientsStatistic->text, "2/3");
  EXPECT_EQ(window->_resultText->term, "Win_window_fail");
  EXPECT_EQ(window->_headerText->term, "Win_window_lose");
}

TEST_F(EndDayTest, TheWindowOpensAfterOneSixtySixSecondsOfRealTimeWhileTheGameIsStopped) {
  // With game time stopped, only a wait on real time can ever open the window. The shadow does not
  // wait: its flag is up as soon as Show returns.
  engine::Time::timeScale(0.f);
  window->Show();
  EXPECT_TRUE(shadow->GetBool("View"));
  StepSeconds(1.6f);
  EXPECT_FALSE(window->_anim->GetBool("View"));
  StepSeconds(0.1f);
  EXPECT_TRUE(window->_anim->GetBool("View"));
}

TEST_F(EndDayTest, EveryShowRefillsFromTheTally) {
  Day(12, 3, {1.f});
  window->Show();
  window->Close(0.f);
  window->ViewMark->SetActive(false);  // as the close animation ends
  // The tally is not cleared between the two shows, so the second one has to read 12 + 8 = 20
  // coins and one served customer of two, which turns the won day into a lost one.
  Day(8, 0, {0.f});
  window->Show();
  EXPECT_EQ(window->_coinsGet->text, "20");
  EXPECT_EQ(window->_clientsStatistic->text, "1/2");
  EXPECT_EQ(window->_resultText->term, "Win_window_fail");
}

// --- the count-up ----------------------------------------------------------------------------

TEST_F(EndDayTest, TheTipsCountUpOnRealTimeAndEndOnExactlyTheTotal) {
  window->b3 = Clip("b3");
  Day(0, 100, {1.f});
  engine::Time::timeScale(0.f);
  // The count has to write its first number before this call returns: the text is blank until
  // then, and std::stoi throws on a blank string.
  window->StartViewNumbers(2);
  EXPECT_EQ(Plays(window->b3), 1);

  // Shown after the call and after each of 45 frames: 2/3 s are 40 frames.
  std::vector<int> shown{std::stoi(window->_coinsTip->text)};
  // Entry n of `shown` is the text after n frames. Entry 19 is 19/40 of the way, about 47 of 100,
  // entry 35 about 87, and entry 41 lies past the end.
  for (int frame = 0; frame < 45; ++frame) {
    Step();
    shown.push_back(std::stoi(window->_coinsTip->text));
  }
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_LT(shown.front(), 5);
  EXPECT_NEAR(shown[19], 50, 3) << "half way, about half";
  EXPECT_LT(shown[35], 100);
  EXPECT_EQ(shown[41], 100);
  EXPECT_EQ(shown.back(), 100);

  // The count is over: nothing writes the text any more.
  window->_coinsTip->text = "7";
  Step();
  EXPECT_EQ(window->_coinsTip->text, "7");
}

TEST_F(EndDayTest, ACountEndsOnExactlyItsNumberWhateverTheFrames) {
  struct Case {
    float seconds;
    int from, to;
  };
  // The cases cover a length that is no whole number of frames (0.61 s is 36.6 frames at 60 a
  // second), a very short count, a start above zero, no duration at all, and a target equal to the
  // start.
  for (const Case& c : {Case{0.61f, 0, 100}, Case{0.05f, 0, 100}, Case{0.61f, 40, 100},
                        Case{0.f, 0, 100}, Case{0.5f, 0, 0}}) {
    SCOPED_TRACE(c.seconds);
    window->_coinsGet->text = "";
    // The target comes before the start in the argument list, the reverse of the order in Case.
    window->StartRoutine(window->ShowTimeTextNumber(window->_coinsGet, c.seconds, c.to, c.from));
    const int first = std::stoi(window->_coinsGet->text);
    EXPECT_GE(first, c.from);
    StepSeconds(c.seconds + 0.1f);
    EXPECT_EQ(window->_coinsGet->text, std::to_string(c.to));
  }
}

TEST_F(EndDayTest, TheFirstStepOnlySoundsTheSecondCountsTheCoins) {
  window->b1 = Clip("b1");
  window->b2 = Clip("b2");
  Day(37, 4, {1.f});
  // A marker that no count would write, so finding it unchanged shows that step 0 leaves the coins
  // alone.
  window->_coinsGet->text = "-";
  window->StartViewNumbers(0);
  EXPECT_EQ(Plays(window->b1), 1);
  EXPECT_EQ(window->_coinsGet->text, "-");
  window->StartViewNumbers(1);
  EXPECT_EQ(Plays(window->b2), 1);
  StepSeconds(1.f);
  EXPECT_EQ(window->_coinsGet->text, "37");
  EXPECT_EQ(window->_coinsTip->text, "") << "the tips count only on the third step";
}

// --- stars -----------------------------------------------------------------------------------

TEST_F(EndDayTest, StarsFillEveryTenthDayOfFiftyLevels) {
  ConfigureLevels(50);  // one star every 10 levels
  struct Case {
    const char* day;
    int level;  // after the day flow has taken the day
    bool lost;
    const char* number;
    std::vector<bool> viewed;  // ShowLevelUpNumber
    std::vector<bool> active;  // ActiveStars
  };
  const std::vector<bool> none(5, false);
  const std::vector<bool> first{true, false, false, false, false};
  // With ten levels to a star, the viewed star is the one completed by the number shown: 10 gives
  // the first, 20 the second, 11 none. The active stars follow the level itself after a won day,
  // so 9 gives none and 19 gives one. After a lost day the day just played is counted in, so level
  // 9 counts as 10 and fills the first star.
  for (const Case& c : {Case{"ninth day won (8 -> 9)", 9, false, "10", first, none},
                        Case{"tenth day won (9 -> 10)", 10, false, "11", none, first},
                        Case{"tenth day lost (stays 9)", 9, true, "10", first, first},
                        Case{"nineteenth day won (18 -> 19)", 19, false, "20", {false, true, false, false, false}, first}}) {
    SCOPED_TRACE(c.day);
    // Star flags outlast a case, so each case starts on a new window.
    Fresh();
    SetLevel(c.level);
    Day(1, 0, c.lost ? std::vector<float>{0.f} : std::vector<float>{1.f});
    window->ShowLevelUpNumber();
    EXPECT_EQ(window->_level->text, c.number);
    EXPECT_EQ(StarsViewed(), c.viewed);
    window->ActiveStars();
    EXPECT_EQ(StarsActive(), c.active);
  }
}

TEST_F(EndDayTest, AllStarsAtMostAndNoneWithFewerThanFiveLevels) {
  ConfigureLevels(10);  // per = 2
  // 40 levels at 2 to a star would make 20 stars; the window has five and fills just those.
  SetLevel(40);
  window->ActiveStars();
  EXPECT_EQ(StarsActive(), std::vector<bool>(5, true));

  // 4 / 5 is 0 in whole numbers, so the star steps have to be skipped rather than divided by.
  ConfigureLevels(4);  // per = 0: no star steps
  SetLevel(9);
  // The first half left every star active; this one is reset so that the calls below can be seen
  // to leave it off.
  window->_Stars[0]->SetBool("Active", false);
  window->ActiveStars();
  window->ShowLevelUpNumber();
  EXPECT_FALSE(window->_Stars[0]->GetBool("Active"));
  EXPECT_EQ(StarsViewed(), std::vector<bool>(5, false));
  EXPECT_EQ(window->_level->text, "10");
}

// --- level up, confetti, buttons -------------------------------------------------------------

TEST_F(EndDayTest, LevelUpSetsTheFlagAndShowsTheNumberOfTheDayJustWon) {
  // Here the number is shown as it is, without the plus one of ShowLevelUpNumber, because the
  // level has already been raised when the event comes.
  SetLevel(7);
  IngameProcessController::LevelUp.Register();
  Step();
  EXPECT_TRUE(window->_anim->GetBool("LevelUp"));
  EXPECT_EQ(window->_level->text, "7");
}

TEST_F(EndDayTest, ConfettiNeedsItsSound) {
  // No sound has been assigned yet, and without it PlayFire does not even switch the confetti
  // object on.
  window->PlayFire();
  EXPECT_FALSE(window->_confettiAnim->gameObject()->activeSelf());

  window->_fire = Clip("fire");
  window->btnPop = Clip("pop");
  window->PlayFire();
  EXPECT_TRUE(window->_confettiAnim->gameObject()->activeSelf());
  EXPECT_TRUE(window->_confettiAnim->GetBool("Action"));
  EXPECT_EQ(Plays(window->_fire), 1);
  window->ShowButtonEvent();
  EXPECT_EQ(Plays(window->btnPop), 1);
}

TEST_F(EndDayTest, RestartReplaysTheCafeAndAnyOtherNameSwitchesWithoutTheCurtain) {
  struct Case {
    const char* name;
    std::vector<const char*> lines;
    const char* absent;
  };
  for (const Case& c :
       {Case{"Restart", {"SceneSwitcher: Start switch to Restaurant"}, "~CloseWnd"},
        Case{"Main", {"~CloseWnd", "SceneSwitcher: SwitchWithOutAnimation to Main"}, "Restaurant"}}) {
    SCOPED_TRACE(c.name);
    Fresh();
    engine::GameObject* curtain = engine::GameObject::Create("Curtain");
    curtain->AddComponent<SceneSwitcher>();
    window->Show(0.f);
    // Removed so that finding the key again after Close proves that Close saved.
    engine::Prefs::DeleteKey(Game::PlayerDataKey);
    // Drops what building and showing the window logged, so that the lines checked below come from
    // Close alone.
    log.Clear();
    window->Close(std::string(c.name));
    for (const char* line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_FALSE(log.Contains(c.absent));
    EXPECT_FALSE(window->_anim->GetBool("View")) << "the window closes at once";
    EXPECT_TRUE(engine::Prefs::HasKey(Game::PlayerDataKey)) << "closing saves";
    // Each case makes its own switcher, so this one must not be left for the next.
    engine::Destroy(curtain);
  }
}

TEST_F(EndDayTest, WithoutASceneSwitcherTheWindowStillCloses) {
  window->Show(0.f);
  // A missing switcher costs only the change of scene, which is reported in the log; the window's
  // flag still goes down.
  window->Close(std::string("Main"));
  EXPECT_TRUE(log.Contains("EndDay: no scene switcher in the scene, cannot go to Main"));
  EXPECT_FALSE(window->_anim->GetBool("View"));
}

TEST_F(EndDayTest, TheLevelUpWindowsButtonClosesItAndShowsTheFilledResults) {
  engine::GameObject* root = engine::GameObject::Create("LevelUp");
  root->AddComponent<engine::Animator>()->controller = "EndDayTestWindow";
  engine::GameObject* view = engine::GameObject::Create("View", root);
  view->SetActive(false);
  auto* levelUp = root->AddComponent<LevelUp>();
  levelUp->ViewMark = view;
  levelUp->_endDayWindow = window;
  levelUp->Show(0.f);
  // The payment comes after the level-up window is up, so the "9" below shows that the results are
  // filled when the button opens them, not earlier.
  Day(9, 1, {1.f});

  levelUp->OkButton();
  EXPECT_FALSE(levelUp->_anim->GetBool("View"));
  EXPECT_TRUE(window->View());
  EXPECT_EQ(window->_coinsGet->text, "9");
}

// --- the money bar ---------------------------------------------------------------------------

TEST_F(EndDayTest, TheMoneyBarFollowsTheBalanceWhileShown) {
  engine::GameObject* bar = engine::GameObject::Create("MoneyBar");
  // Inactive before the component is added, so that Show is what turns the bar on.
  bar->SetActive(false);
  auto* money = bar->AddComponent<MoneyBar>();
  money->_coins = engine::GameObject::Create("Coins", bar)->AddComponent<engine::Text>();
  money->_crystals = engine::GameObject::Create("Crystals", bar)->AddComponent<engine::Text>();

  money->Show();
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_EQ(money->_coins->text, "100");
  EXPECT_EQ(money->_crystals->text, "5");
  Game::AddMoney(20, 1);
  // The new balance is read one frame after the change: 100 + 20 coins and 5 + 1 crystals, with no
  // second Show.
  Step();
  EXPECT_EQ(money->_coins->text, "120");
  EXPECT_EQ(money->_crystals->text, "6");
  money->Close();
  EXPECT_FALSE(bar->activeSelf());
}

}  // namespace

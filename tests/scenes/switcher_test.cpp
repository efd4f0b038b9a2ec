// The scene switcher: the switch routine's steps and log lines, real-time waits, the wide-screen
// variant, interstitials, the café routine and the curtain.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "data/Game.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "scenes/SceneSwitcher.h"
#include "scenes/scenes_fixture.h"
#include "services/AdsController.h"

namespace {

using engine::SceneManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Offers two kinds of switcher. The kept one survives the load and so reaches its "End switch"
// line; the one found in a scene goes away with that scene, and its log stops at "Wait when done."
class SceneSwitcherTest : public ScenesTest {
 protected:
  // A switcher that outlives the scenes it loads, so its routine can be followed to the end.
  SceneSwitcher& KeptSwitcher() {
    engine::Animator* curtain = MakeAnimator("Curtain", "TestCurtain");
    // Without this the load would destroy the curtain object together with the switcher on it, and
    // the routine would stop before its last line.
    engine::DontDestroyOnLoad(curtain->gameObject());
    auto* switcher = curtain->gameObject()->AddComponent<SceneSwitcher>();
    switcher->_anim = curtain;
    kept_ = switcher;
    return *switcher;
  }
  // The switcher of the scene `name`, loaded first.
  SceneSwitcher& SwitcherOfScene(const std::string& name) {
    SceneManager::LoadScene(name);
    Step();
    // Drops whatever was logged while the scene started, so that SwitchLines holds just what the
    // test itself causes.
    log.Clear();
    // The scene must contain a switcher, since the result of the search is dereferenced unchecked.
    return *engine::FindObjectOfType<SceneSwitcher>();
  }
  engine::Ref<SceneSwitcher> kept_;
};

TEST_F(SceneSwitcherTest, StartSwitchClosesTheCurtainAndLogsEveryStepInOrder) {
  SceneSwitcher& switcher = KeptSwitcher();
  switcher.StartSwitch("Other");
  // No frame has run yet: the trigger is set inside StartSwitch itself, before the wait begins.
  EXPECT_THAT(SetTriggers(*switcher._anim), ElementsAre("Close"));

  ASSERT_TRUE(StepUntilActive("Other"));
  // One more frame lets the routine resume after the load and log its end; the loop above stops as
  // soon as the scene is active.
  Step();
  EXPECT_THAT(SwitchLines(), ElementsAre("SceneSwitcher: Start switch to Other. Wait time = 1",
                                         "SceneSwitcher: Switch to Other. Wait time ended.",
                                         "SceneSwitcher: Switch to Other. Try show Interstitial.",
                                         "SceneSwitcher: Switch to Other. Start async load scene.",
                                         "SceneSwitcher: Switch to Other. Wait when done.",
                                         "SceneSwitcher: End switch to Other."));
  EXPECT_NE(engine::GameObject::Find("Other Room"), nullptr);
}

TEST_F(SceneSwitcherTest, TheWaitIsRealTimeAndNotHeldUpByAPausedGame) {
  SceneSwitcher& switcher = KeptSwitcher();
  // A scale of zero freezes scaled time, so a wait counted in it would never end.
  engine::Time::timeScale(0.f);
  switcher.StartSwitch("Other");

  // The two steps bracket the one-second wait: 0.95 s falls short of it and 1.05 s lies past it.
  StepSeconds(0.95f);
  EXPECT_FALSE(log.Contains("Wait time ended."));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "");
  StepSeconds(0.1f);
  EXPECT_TRUE(log.Contains("SceneSwitcher: Switch to Other. Wait time ended."));
  EXPECT_TRUE(StepUntilActive("Other", 2));
}

TEST_F(SceneSwitcherTest, SwitchWithOutAnimationWaitsZeroSecondsAndStillAsksForAnInterstitial) {
  SceneSwitcher& switcher = KeptSwitcher();
  switcher.SwitchWithOutAnimation("Other");
  EXPECT_THAT(SetTriggers(*switcher._anim), IsEmpty());

  // With no wait, two frames are enough for the whole routine, from the start line to the end
  // line.
  Step(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
  EXPECT_THAT(SwitchLines(),
              ElementsAre("SceneSwitcher: SwitchWithOutAnimation to Other",
                          "SceneSwitcher: Start switch to Other. Wait time = 0",
                          "SceneSwitcher: Switch to Other. Wait time ended.",
                          "SceneSwitcher: Switch to Other. Try show Interstitial.",
                          "SceneSwitcher: Switch to Other. Start async load scene.",
                          "SceneSwitcher: Switch to Other. Wait when done.",
                          "SceneSwitcher: End switch to Other."));
}

TEST_F(SceneSwitcherTest, FastStartSwitchClosesFastAndWakesAnInactiveSwitcher) {
  SceneSwitcher& switcher = KeptSwitcher();
  // The switcher's object starts switched off, so FastStartSwitch has to activate it for the
  // routine to run.
  switcher.gameObject()->SetActive(false);
  switcher.FastStartSwitch("Other");
  EXPECT_TRUE(switcher.gameObject()->activeSelf());
  EXPECT_THAT(SetTriggers(*switcher._anim), ElementsAre("FastClose"));
  EXPECT_THAT(SwitchLines(), ElementsAre("SceneSwitcher: FastStartSwitch to Other",
                                         "SceneSwitcher: Start switch to Other. Wait time = 1"));
  // 70 frames of 1/60 s are about 1.17 s: the one-second wait takes 60 and some ten remain for the
  // load.
  EXPECT_TRUE(StepUntilActive("Other", 70));
}

// One screen size, the scene name handed to the switcher, and the name that should end up active.
struct WideCase {
  int width, height;
  const char* asked;
  const char* loaded;
};

class SceneSwitcherWideTest : public SceneSwitcherTest,
                              public ::testing::WithParamInterface<WideCase> {};

TEST_P(SceneSwitcherWideTest, OnlyTheCafeSceneTakesItsWideVariant) {
  const WideCase& c = GetParam();
  engine::Screen::SetSize(c.width, c.height);
  KeptSwitcher().SwitchWithOutAnimation(c.asked);
  Step(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), c.loaded);
  // The start line still has the asked name and the load line has the final one, so the variant is
  // chosen between them. The closing full stop matters: without it "Restaurant" would also match
  // "RestaurantS".
  EXPECT_TRUE(log.Contains(std::string("SceneSwitcher: Start switch to ") + c.asked + "."));
  EXPECT_TRUE(log.Contains(std::string("SceneSwitcher: Switch to ") + c.loaded +
                           ". Start async load scene."));
}

// The limit is 16:9, itself included: 1280/720 is about 1.778 and loads the wide scene, while
// 1279/720 is about 1.776 and does not. The last case is wide too, but "Cafe1" passed by name
// stays as it is.
INSTANTIATE_TEST_SUITE_P(Screens, SceneSwitcherWideTest,
                         ::testing::Values(WideCase{1440, 720, "Restaurant", "RestaurantS"},
                                           WideCase{1280, 720, "Restaurant", "RestaurantS"},
                                           WideCase{1279, 720, "Restaurant", "Restaurant"},
                                           WideCase{1024, 768, "Restaurant", "Restaurant"},
                                           WideCase{1440, 720, "Cafe1", "Cafe1"}));

TEST_F(SceneSwitcherTest, AnOpenInterstitialHoldsTheSwitchUntilItCloses) {
  SceneSwitcher& switcher = KeptSwitcher();
  AdsController::OnInterstitialOpen();  // reaches the switcher at the pump's next step
  Step(1);
  switcher.SwitchWithOutAnimation("Other");
  // Half a second is far more than the two frames an unhindered switch needs, so a missing load
  // shows that the routine is being held.
  Step(30);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "");
  EXPECT_FALSE(log.Contains("Start async load scene."));

  AdsController::OnInterstitialClose();
  Step(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
  const std::vector<std::string> lines = SwitchLines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "~Open Interst");
  EXPECT_EQ(lines[4], "SceneSwitcher: Switch to Other. Try show Interstitial.");
  EXPECT_EQ(lines[5], "~Close Interst");
}

TEST_F(SceneSwitcherTest, FromTheMenuToCafeTwoOnAWideScreenLoadsTheWideSceneWithoutInterstitial) {
  engine::Screen::SetSize(1440, 720);
  SceneSwitcher& switcher = SwitcherOfScene("Main");
  AdsController::OnInterstitialOpen();  // not asked for, so it holds nothing up
  Step(1);
  // Removes the "~Open Interst" line, which SwitchLines would otherwise return first.
  log.Clear();

  switcher.StartToRestaurant(2);
  EXPECT_THAT(SetTriggers(*switcher._anim), ElementsAre("FastClose"));
  ASSERT_TRUE(StepUntilActive("Cafe2S", 70));
  // The café route names "Cafe2S" from its first line, so here the wide variant is picked before
  // the routine starts. There is no end line because this switcher belongs to "Main" and goes away
  // with it.
  EXPECT_THAT(SwitchLines(),
              ElementsAre("SceneSwitcher: Start switch to Cafe2S. Wait time = 1",
                          "SceneSwitcher: Switch to Cafe2S. Wait time ended.",
                          "SceneSwitcher: Switch to Cafe2S. Start async load scene.",
                          "SceneSwitcher: Switch to Cafe2S. Wait when done."));
  // Starting a café also stores its index; -1 is the fallback that would show nothing was stored.
  EXPECT_EQ(engine::Prefs::GetInt(Game::LastRestaurantKey, -1), 2);
}

TEST_F(SceneSwitcherTest, ReplayingTheCafeFromItsResultsAsksForAnInterstitial) {
  engine::Screen::SetSize(1440, 720);
  // Stands for an earlier visit: this is the value that StartToRestaurant(2) leaves behind.
  engine::Prefs::SetInt(Game::LastRestaurantKey, 2);
  SceneSwitcher& switcher = SwitcherOfScene("Cafe2S");
  // A Ref compares equal to null once its object is destroyed. That is how the reload is noticed
  // below, as the active scene has the same name before and after.
  const engine::Ref<SceneSwitcher> before = &switcher;

  switcher.RestartRestaurant();
  EXPECT_THAT(SetTriggers(*switcher._anim), IsEmpty());
  // Waits by time, because StepUntilActive would return at once with "Cafe2S" already active.
  StepSeconds(1.05f);
  EXPECT_THAT(SwitchLines(),
              ElementsAre("SceneSwitcher: Start switch to Cafe2S. Wait time = 1",
                          "SceneSwitcher: Switch to Cafe2S. Wait time ended.",
                          "SceneSwitcher: Switch to Cafe2S. Try show Interstitial.",
                          "SceneSwitcher: Switch to Cafe2S. Start async load scene.",
                          "SceneSwitcher: Switch to Cafe2S. Wait when done."));
  // The café scene was loaded again, with a switcher of its own.
  EXPECT_EQ(before, nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Cafe2S");
  EXPECT_NE(engine::FindObjectOfType<SceneSwitcher>(), nullptr);
}

TEST_F(SceneSwitcherTest, ACafeOnANarrowScreenLoadsItsPlainScene) {
  engine::Screen::SetSize(1024, 768);
  // Index 1 is "Cafe1", and 1024/768 is about 1.33, below the wide limit, so no "S" is added.
  SwitcherOfScene("Main").StartToRestaurant(1);
  EXPECT_TRUE(StepUntilActive("Cafe1", 70));
}

class SceneSwitcherBadIndexTest : public SceneSwitcherTest,
                                  public ::testing::WithParamInterface<int> {};

TEST_P(SceneSwitcherBadIndexTest, ACafeOutsideTheConfigurationLoadsNothing) {
  SceneSwitcher& switcher = SwitcherOfScene("Main");
  switcher.StartToRestaurant(GetParam());
  // The curtain closes even for a bad index; what is refused is the switch itself.
  EXPECT_THAT(SetTriggers(*switcher._anim), ElementsAre("FastClose"));
  // Twice the usual wait, so a load that was merely delayed would show up.
  StepSeconds(2.f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
  const std::string warning =
      "SceneSwitcher: no restaurant " + std::to_string(GetParam()) + " in the configuration.";
  // The warning is the sole switcher line: the routine never logged a start.
  EXPECT_THAT(SwitchLines(), ElementsAre(warning));
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), ElementsAre(warning));
  // A refused café must not be remembered as the last one played.
  EXPECT_FALSE(engine::Prefs::HasKey(Game::LastRestaurantKey));
}

// Three cafés are configured, so valid indices are 0 to 2: 3 is the first past the end, 7 lies
// further out and -1 is below the start.
INSTANTIATE_TEST_SUITE_P(Indices, SceneSwitcherBadIndexTest, ::testing::Values(3, 7, -1));

TEST_F(SceneSwitcherTest, TheFirstOpenAfterNeedFastOpenIsFastAndTheNextIsNormal) {
  SceneSwitcher& switcher = KeptSwitcher();
  engine::Animator& curtain = *switcher._anim;
  // The request is static, not tied to one switcher, and the first Open uses it up.
  SceneSwitcher::NeedFastOpen();
  switcher.Open();
  EXPECT_THAT(SetTriggers(curtain), ElementsAre("FastOpen"));

  // The fixture's curtain keeps its triggers set, so without this reset the second check would
  // find "FastOpen" beside "Open".
  curtain.ResetTrigger("FastOpen");
  switcher.Open();
  EXPECT_THAT(SetTriggers(curtain), ElementsAre("Open"));
}

TEST_F(SceneSwitcherTest, TheCurtainSoundsPlayWithTheNormalOpenAndTheFastClose) {
  SceneSwitcher& switcher = KeptSwitcher();
  switcher._soundOpen = MakeClip("open");
  switcher._soundClose = MakeClip("close");
  SceneSwitcher::NeedFastOpen();
  // This Open spends the fast request and stays silent; the next one is normal and plays the
  // sound.
  switcher.Open();
  EXPECT_FALSE(Sounding(switcher._soundOpen));
  switcher.Open();
  EXPECT_TRUE(Sounding(switcher._soundOpen));
  EXPECT_FALSE(Sounding(switcher._soundClose));
  switcher.FastClose();
  EXPECT_TRUE(Sounding(switcher._soundClose));
}

TEST_F(SceneSwitcherTest, ASwitcherWithoutCurtainStillSwitches) {
  auto* holder = engine::GameObject::Create("Bare");
  // _anim and both sounds are left unset, so opening, closing and switching must each cope without
  // them. The object is not kept across loads either, so the test watches the active scene instead
  // of the end line.
  auto* switcher = holder->AddComponent<SceneSwitcher>();
  switcher->Open();
  switcher->FastClose();
  switcher->StartSwitch("Other");
  EXPECT_TRUE(StepUntilActive("Other", 70));
}

}  // namespace

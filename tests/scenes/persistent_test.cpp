// Objects that outlive scene loads, and the start scene's hand-over to the menu.
#include <gmock/gmock.h>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Links.h"
#include "platform/Localization.h"
#include "platform/SceneManager.h"
#include "scenes/DontDestroyObject.h"
#include "scenes/GlobalController.h"
#include "scenes/SceneSwitcher.h"
#include "scenes/scenes_fixture.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using ::testing::ElementsAre;

class PersistentTest : public ScenesTest {
 protected:
  // The step after the request lets the load finish, so callers can check at once what outlived
  // the previous scene.
  void LoadOther() {
    SceneManager::LoadScene("Other");
    Step();
  }
};

struct KeepCase {
  DontDestroyObject::ConditionType condition;
  // Whether the object should still exist, both after its first frame and after a scene load.
  bool kept;
};

class DontDestroyObjectTest : public PersistentTest,
                              public ::testing::WithParamInterface<KeepCase> {};

TEST_P(DontDestroyObjectTest, KeepsOrDestroysItsObjectByCondition) {
  // The condition is authored before the object wakes, as a scene or a copy would have it.
  GameObject* holder = GameObject::Create("Debug Panel");
  // While the object is inactive the new component does not wake, so Condition can be set before
  // it is read; SetActive(true) then wakes it.
  holder->SetActive(false);
  holder->AddComponent<DontDestroyObject>()->Condition = GetParam().condition;
  holder->SetActive(true);
  // A Ref compares equal to nullptr once its object is destroyed, so it can be asked after the
  // object may be gone, where the plain pointer would dangle.
  const engine::Ref<GameObject> ref = holder;
  Step();
  // Checked twice: here an unwanted object must already be gone without any scene load, and below
  // a kept one must survive the load.
  EXPECT_EQ(ref != nullptr, GetParam().kept);
  LoadOther();
  EXPECT_EQ(ref != nullptr, GetParam().kept);
}

// The Develop case takes its expected result from kDevelopBuild, so the test holds in either kind
// of build.
INSTANTIATE_TEST_SUITE_P(
    Conditions, DontDestroyObjectTest,
    ::testing::Values(KeepCase{DontDestroyObject::ConditionType::Always, true},
                      KeepCase{DontDestroyObject::ConditionType::Develop,
                               DontDestroyObject::kDevelopBuild},
                      KeepCase{DontDestroyObject::ConditionType::Editor, false}));

TEST_F(PersistentTest, TheFirstGlobalControllerIsKeptAndALaterCopyRemovesItself) {
  auto* first = GameObject::Create(GlobalController::kObjectName)->AddComponent<GlobalController>();
  GameObject* copy = GameObject::Create("GlobalController copy");
  copy->AddComponent<GlobalController>();
  const engine::Ref<GameObject> copyRef = copy;
  // The copy has been added and may still exist at this point, yet it must not have taken the
  // first one's place.
  EXPECT_EQ(GlobalController::instance(), first);

  LoadOther();
  EXPECT_EQ(copyRef, nullptr);
  EXPECT_EQ(GlobalController::instance(), first);
  EXPECT_EQ(first->gameObject()->sceneName(), "DontDestroyOnLoad");
}

TEST_F(PersistentTest, TheInstanceIsFoundByNameBeforeAnyHasWoken) {
  // This early lookup finds nothing, and that result must not be remembered, or the lookup at the
  // end would fail too.
  EXPECT_EQ(GlobalController::instance(), nullptr);
  GameObject* holder = GameObject::Create(GlobalController::kObjectName);
  // Kept inactive so the controller does not wake and register itself; instance() has to find it
  // through the object's name, inactive or not.
  holder->SetActive(false);
  auto* controller = holder->AddComponent<GlobalController>();
  EXPECT_EQ(GlobalController::instance(), controller);
}

TEST_F(PersistentTest, FocusChangesSetSixtyFramesAndPauseChangesThirty) {
  GameObject::Create(GlobalController::kObjectName)->AddComponent<GlobalController>();
  struct Case {
    // Focus and pause are sent through functions of the same shape, so one loop covers both. The
    // value sent makes no difference to the rate: losing and gaining focus both give 60, pausing
    // and resuming both give 30.
    void (*send)(bool);
    bool value;
    int rate;
  };
  for (const Case& c : {Case{&engine::Engine::SendFocus, false, 60},
                        Case{&engine::Engine::SendPause, true, 30},
                        Case{&engine::Engine::SendFocus, true, 60},
                        Case{&engine::Engine::SendPause, false, 30}}) {
    // 45 is neither of the expected rates, so each pass proves that its own notification set the
    // rate and not the one before it.
    engine::Application::targetFrameRate(45);
    c.send(c.value);
    EXPECT_EQ(engine::Application::targetFrameRate(), c.rate) << "sent " << c.value;
  }
}

TEST_F(PersistentTest, ButtonsOpenTheChannelAndTheStorePageButNothingElse) {
  auto* controller = GameObject::Create(GlobalController::kObjectName)->AddComponent<GlobalController>();
  controller->youTubUrl = "https://video.example/cafe";
  controller->androidGameLink = "market://details?id=cafe";
  controller->openYouTub();
  controller->RateGame();
  EXPECT_THAT(engine::Links::Recorded(),
              ::testing::ElementsAre("https://video.example/cafe", "market://details?id=cafe"));

  // An empty link, schemes other than the two accepted above, a bare path, and https links holding
  // a control character (a newline, then \x01). The last two show that a good scheme is not
  // enough.
  const char* refused[] = {"", "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm",
                           "https://ok.example/\nrm -rf", "https://bad.example/\x01"};
  for (const char* link : refused) {
    // Cleared for each link, so the count of one warning belongs to this link alone.
    log.Clear();
    controller->youTubUrl = link;
    controller->openYouTub();
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << link;
  }
  // Still the two links opened at the start: a refused link is not recorded.
  EXPECT_EQ(engine::Links::Recorded().size(), 2u);
}

class StartSceneTest : public PersistentTest {
 protected:
  // Runs the start scene until the menu is active, giving up after a bounded wait, then one frame
  // more for the menu's objects. Whatever the start scene should notice, such as hooks or the
  // device's language, must be set before this call.
  void Boot() {
    engine::Engine::Boot("Start");
    ASSERT_TRUE(StepUntilActive(SceneSwitcher::kMainScene, 10));
    Step();
  }
};

TEST_F(StartSceneTest, LoadsTheServicesThenHandsOverToTheMenuKeepingOnlyPersistentObjects) {
  std::vector<std::string> loads;
  // Added before Boot() so that the load of the start scene itself is noted as well.
  SceneManager::AddLoadedHook([&loads](const std::string& scene, engine::LoadSceneMode mode) {
    loads.push_back(scene + (mode == engine::LoadSceneMode::Single ? " single" : " additive"));
  });
  Boot();
  // "Loaded" joins the start scene additively; the single load of "Main" then replaces both, so
  // their objects are gone unless they were made persistent.
  EXPECT_THAT(loads, ElementsAre("Start single", "Loaded additive", "Main single"));
  EXPECT_THAT(SceneManager::LoadedSceneNames(), ElementsAre("Main"));
  EXPECT_EQ(GameObject::Find("Loader"), nullptr);
  EXPECT_EQ(GameObject::Find("Only While Loading"), nullptr);
  ASSERT_NE(GlobalController::instance(), nullptr);
  EXPECT_EQ(GlobalController::instance()->gameObject()->sceneName(), "DontDestroyOnLoad");
}

TEST_F(StartSceneTest, TheMenusFirstCurtainOpensFastAndTheNextNormally) {
  Boot();
  auto* switcher = engine::FindObjectOfType<SceneSwitcher>();
  ASSERT_NE(switcher, nullptr);
  switcher->Open();
  EXPECT_THAT(SetTriggers(*switcher->_anim), ElementsAre("FastOpen"));
  // No frame runs between the two calls, so the trigger is cleared by hand; otherwise the second
  // list would hold "FastOpen" beside "Open".
  switcher->_anim->ResetTrigger("FastOpen");
  switcher->Open();
  EXPECT_THAT(SetTriggers(*switcher->_anim), ElementsAre("Open"));
}

struct LanguageCase {
  const char* device;
  // The language expected after the start scene has run.
  const char* current;
};

class StartLanguageTest : public StartSceneTest,
                          public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StartLanguageTest, TakesTheDevicesLanguageWhenTheGameHasIt) {
  engine::Localization::DeviceLanguage(GetParam().device);
  Boot();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), GetParam().current);
}

// German stands for a language the game does not have: the result is then English, not the
// device's own.
INSTANTIATE_TEST_SUITE_P(Languages, StartLanguageTest,
                         ::testing::Values(LanguageCase{"Russian", "Russian"},
                                           LanguageCase{"German", "English"},
                                           LanguageCase{"English", "English"}));

}  // namespace

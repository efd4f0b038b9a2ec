// The game's own scenes: the start scene hands over to the menu, and its Play button takes the
// player into café 0 behind the curtain, which opens when the day's start window is closed.
#include <gmock/gmock.h>

#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GlobalController.h"
#include "scenes/SceneSwitcher.h"
#include "support/HeadlessFixture.h"

namespace {

using engine::SceneManager;

class GameScenesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
    engine::Engine::AddBeforeSceneLoadHook([] { Game::Init(); });
    engine::Engine::AddBeforeSceneLoadHook([] { Core::NotifierEvents::Init(); });
  }
  // The middle of a widget on the screen, wherever the window's shape puts it.
  static engine::Vec2 MiddleOf(const std::string& path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (object == nullptr) return {};
    const engine::ScreenRect r = object->GetComponent<engine::RectTransform>()->screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  void TapWidgetAt(const std::string& path) {
    const engine::Vec2 at = MiddleOf(path);
    engine::headless::Pointer::Press(at.x, at.y);
    Step();
    engine::headless::Pointer::Release();
    Step();
  }
  // The first visit of a day offers the daily gift over the whole menu: its Collect button sits
  // below the window's middle; the window closes a second after it.
  void CollectGift() {
    StepSeconds(2.5f);
    engine::headless::Pointer::Press(640.f, 555.f);
    Step();
    engine::headless::Pointer::Release();
    StepSeconds(1.5f);
  }
  void TapPlay() {
    // The Play button sits at the bottom centre of the 1280 x 720 screen.
    engine::headless::Pointer::Press(640.f, 628.f);
    Step();
    engine::headless::Pointer::Release();
    Step();
  }
  // Steps until `scene` is active, then one frame more for its curtain to take its first step.
  void StepIntoScene(const std::string& scene) {
    for (int i = 0; i < 300 && SceneManager::ActiveSceneName() != scene; ++i) Step();
    Step(2);
  }
  static engine::Animator* Curtain() {
    engine::GameObject* drapes = engine::GameObject::Find("Curtain/Drapes");
    return drapes ? drapes->GetComponent<engine::Animator>() : nullptr;
  }
};

TEST_F(GameScenesTest, TheStartSceneOpensTheMenuWithItsCurtainOpenedFast) {
  engine::Engine::Boot("Start");
  StepIntoScene("Main");
  EXPECT_NE(GlobalController::instance(), nullptr);
  ASSERT_NE(Curtain(), nullptr);
  EXPECT_EQ(Curtain()->CurrentState(), "FastOpening");
  StepSeconds(0.5f);
  EXPECT_EQ(Curtain()->CurrentState(), "Opened");
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ::testing::IsEmpty());
}

TEST_F(GameScenesTest, PlayEntersTheFirstCafeOnceAndItsCurtainOpens) {
  engine::Engine::Boot("Start");
  StepSeconds(1.f);
  CollectGift();
  TapPlay();
  EXPECT_EQ(Curtain()->CurrentState(), "FastClosing");
  StepSeconds(0.5f);
  TapPlay();  // the closed curtain takes the tap
  StepIntoScene("RestaurantS");  // 1280 x 720 is 16:9: the wide variant
  // The curtain stays closed behind the start-of-day window until its Play is tapped.
  EXPECT_EQ(Curtain()->CurrentState(), "Closed");
  StepSeconds(2.f);
  engine::headless::Pointer::Press(640.f, 590.f);
  Step();
  engine::headless::Pointer::Release();
  Step(2);
  EXPECT_EQ(Curtain()->CurrentState(), "Opening");
  EXPECT_EQ(log.Count("SceneSwitcher: Start switch to "), 1);
  EXPECT_EQ(engine::Prefs::GetInt(Game::LastRestaurantKey, -1), 0);
  EXPECT_NE(engine::GameObject::Find("Counter"), nullptr);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ::testing::IsEmpty());
}

TEST_F(GameScenesTest, ANarrowScreenPlaysTheCafesPlainScene) {
  engine::Screen::SetSize(960, 720);
  engine::Engine::Boot("Start");
  StepSeconds(1.f);
  StepSeconds(2.5f);
  TapWidgetAt("Windows/Bonus Window/ViewMark/Take");  // the daily gift's Collect
  StepSeconds(1.5f);
  const engine::Vec2 play = MiddleOf("Menu/State Buttons/Play");
  engine::headless::Pointer::Press(play.x, play.y);
  Step();
  engine::headless::Pointer::Release();
  StepSeconds(1.5f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Restaurant");
}

}  // namespace

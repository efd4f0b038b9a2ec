// ButtonSceneSwitch: a tapped button loads its scene straight away.
#include <gmock/gmock.h>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ButtonSceneSwitch.h"
#include "scenes/scenes_fixture.h"

namespace {

using engine::SceneManager;

class ButtonSceneSwitchTest : public ScenesTest {
 protected:
  // A button filling the middle of the screen, switching to `scene`.
  static ButtonSceneSwitch& MakeButton(const std::string& scene) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* holder = engine::GameObject::Create("Go", canvas);
    // 400 x 200 around the middle of the 1280 x 720 screen covers x 440 to 840 and y 260 to 460,
    // so the tap at (640, 360) lands on it.
    holder->AddComponent<engine::RectTransform>()->sizeDelta = {400.f, 200.f};
    holder->AddComponent<engine::Image>();
    holder->AddComponent<engine::Button>();
    auto* switcher = holder->AddComponent<ButtonSceneSwitch>();
    switcher->_sceneName = scene;
    return *switcher;
  }
  // Press and release each get a frame of their own, so the button sees the pointer go down and
  // then come up.
  void TapCentre() {
    engine::headless::Pointer::Press(640.f, 360.f);
    Step();
    engine::headless::Pointer::Release();
    Step();
  }
};

TEST_F(ButtonSceneSwitchTest, ATapLoadsTheSceneWithoutCurtainOrAdvertisement) {
  MakeButton("Other");
  Step();
  // A frame has passed with the button in place and nothing is loaded, so the load below is the
  // tap's doing.
  EXPECT_EQ(SceneManager::ActiveSceneName(), "");
  TapCentre();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
  EXPECT_THAT(SwitchLines(), ::testing::IsEmpty());
}

TEST_F(ButtonSceneSwitchTest, WithoutASceneNameTheTapDoesNothing) {
  MakeButton("");
  Step();
  TapCentre();
  // One frame more, so that a load asked for by the tap would have had time to show.
  Step();
  EXPECT_THAT(SceneManager::LoadedSceneNames(), ::testing::IsEmpty());
}

TEST_F(ButtonSceneSwitchTest, AButtonThatLostItsSwitchNoLongerLoads) {
  ButtonSceneSwitch& switcher = MakeButton("Other");
  // Only the switch component goes; the button and its image stay and still take the tap. The step
  // lets the removal finish first, so a handler left behind on the button would show as a load.
  engine::Destroy(&switcher);
  Step();
  TapCentre();
  EXPECT_THAT(SceneManager::LoadedSceneNames(), ::testing::IsEmpty());
}

}  // namespace

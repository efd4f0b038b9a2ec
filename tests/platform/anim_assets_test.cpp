// The game's authored controllers: the curtain, the window and the shadow behind windows.
#include <gmock/gmock.h>

#include <filesystem>

#include "anim_fixture.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Time.h"

using anim_test::Swatch;
using engine::Animator;
using engine::GameObject;
using ::testing::ElementsAre;

namespace {

// Plays the controllers from the game's assets folder on bare objects and checks states,
// positions, scale and colours at chosen frames. SetUp points the resources at that folder,
// Animate attaches a controller by name, and the tests then set triggers or flags and step. Sixty
// steps make a second, so each step count is a place on the authored timeline. The child objects
// carry names such as Left and ViewMark, by which the controllers reach them.
class AuthoredTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  }
  Animator* Animate(GameObject* object, const char* controller) {
    auto* animator = object->AddComponent<Animator>();
    animator->controller = controller;
    // Unscaled time keeps the animation running when a test sets the time scale to 0, as the
    // curtain test does.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    return animator;
  }
  std::vector<std::string> Errors() const { return log.Texts(engine::LogLevel::Error); }
};

TEST_F(AuthoredTest, EveryControllerReadsWithoutAMistake) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(CAFE_ASSETS_DIR) / "animations")) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    std::string problem;
    EXPECT_NE(engine::AnimatorController::Load(entry.path().stem().string(), problem), nullptr)
        << problem;
  }
  // Without this a folder with no .json files would pass, since the loop would have checked
  // nothing.
  EXPECT_GE(files, 3);
  EXPECT_THAT(Errors(), ElementsAre());
}

// The halves stand at the screen's sides (offset 0) when closed and one half's width (660
// canvas units) beyond them when open.
TEST_F(AuthoredTest, TheCurtainOpensAndClosesOnItsFourTriggersWhileGameTimeIsStopped) {
  GameObject* curtain = GameObject::Create("Curtain");
  GameObject* left = GameObject::Create("Left", curtain);
  GameObject* right = GameObject::Create("Right", curtain);
  Animator* animator = Animate(curtain, "Curtain");
  engine::Time::timeScale(0.f);  // the end of a day stops game time; the curtain still moves
  Step();
  EXPECT_EQ(animator->CurrentState(), "Closed");
  EXPECT_FLOAT_EQ(left->localPosition().x, 0.f);
  EXPECT_FLOAT_EQ(right->localPosition().x, 0.f);

  animator->SetTrigger("Open");
  Step(24);  // half of the 0.8 s opening, eased in and out: half the way
  EXPECT_EQ(animator->CurrentState(), "Opening");
  EXPECT_NEAR(left->localPosition().x, -330.f, 1e-2f);
  EXPECT_NEAR(right->localPosition().x, 330.f, 1e-2f);
  // 24 + 30 steps are 0.9 s, past the end of the 0.8 s opening.
  Step(30);
  EXPECT_EQ(animator->CurrentState(), "Opened");
  EXPECT_FLOAT_EQ(left->localPosition().x, -660.f);

  animator->SetTrigger("FastClose");
  Step(20);  // the fast close takes 0.3 s
  EXPECT_EQ(animator->CurrentState(), "Closed");
  EXPECT_FLOAT_EQ(right->localPosition().x, 0.f);

  animator->SetTrigger("FastOpen");
  Step(20);
  EXPECT_EQ(animator->CurrentState(), "Opened");
  animator->SetTrigger("Close");
  // The plain close is slower than the fast one: after 0.5 s it is still under way, and after 1 s
  // it is done.
  Step(30);
  EXPECT_EQ(animator->CurrentState(), "Closing");
  Step(30);
  EXPECT_EQ(animator->CurrentState(), "Closed");
  EXPECT_FLOAT_EQ(left->localPosition().x, 0.f);
  EXPECT_THAT(Errors(), ElementsAre());
}

TEST_F(AuthoredTest, TheWindowPopsInWithViewAndDeactivatesItsViewMarkWhenHidden) {
  GameObject* window = GameObject::Create("Window");
  GameObject* viewMark = GameObject::Create("ViewMark", window);
  auto* panel = viewMark->AddComponent<Swatch>();
  viewMark->SetActive(false);
  Animator* animator = Animate(window, "Window");
  Step();
  // The resting pose is written to the mark even while it is inactive, so it is already small and
  // transparent when it is activated.
  EXPECT_FLOAT_EQ(viewMark->localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(panel->color.a, 0.f);

  viewMark->SetActive(true);  // what Window.Show does before it sets the flag
  animator->SetBool("View", true);
  float peak = 0.f;
  // The overshoot lasts only part of the way, so the largest scale is kept from every frame; a
  // single check afterwards could miss it.
  for (int frame = 0; frame < 12; ++frame) {
    Step();
    peak = std::max(peak, viewMark->localScale().x);
  }
  EXPECT_FLOAT_EQ(panel->color.a, 1.f);  // faded in within 0.2 s
  EXPECT_GT(peak, 1.f);                   // the back ease overshoots
  Step(12);
  EXPECT_EQ(animator->CurrentState(), "Shown");
  EXPECT_FLOAT_EQ(viewMark->localScale().x, 1.f);

  animator->SetBool("View", false);
  // 0.1 s into the hiding the fade is under way; 13 steps, about 0.22 s, complete it.
  Step(6);
  EXPECT_TRUE(viewMark->activeSelf());  // still counts as shown while it hides
  EXPECT_LT(panel->color.a, 1.f);
  Step(7);
  EXPECT_FALSE(viewMark->activeSelf());
  EXPECT_FLOAT_EQ(panel->color.a, 0.f);
  // The state's name is checked one step after the mark has been switched off.
  Step();
  EXPECT_EQ(animator->CurrentState(), "Hidden");
  EXPECT_THAT(Errors(), ElementsAre());
}

TEST_F(AuthoredTest, TheShadowFadesToSixtyPercentBlackAndStepsAsideWhenHidden) {
  GameObject* shadow = GameObject::Create("Shadow");
  GameObject* dim = GameObject::Create("Dim", shadow);
  auto* image = dim->AddComponent<Swatch>();
  Animator* animator = Animate(shadow, "Shadow");
  Step();
  EXPECT_FALSE(dim->activeSelf());

  animator->SetBool("View", true);
  // The test never activates Dim itself: here the controller switches it on as well as off.
  Step(20);
  EXPECT_TRUE(dim->activeSelf());
  EXPECT_EQ(image->color, (engine::Color{0.f, 0.f, 0.f, 0.6f}));

  animator->SetBool("View", false);
  Step(20);
  EXPECT_FALSE(dim->activeSelf());
  EXPECT_EQ(image->color, engine::Color::Clear());
  EXPECT_THAT(Errors(), ElementsAre());
}

}  // namespace

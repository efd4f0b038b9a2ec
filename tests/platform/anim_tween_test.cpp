// Animator tracks: the values a state's tweens give, frame by frame.
#include <gmock/gmock.h>

#include "anim_fixture.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

using anim_test::Swatch;
using engine::Color;
using engine::GameObject;
using engine::Vec3;
using ::testing::ElementsAre;

namespace {

class TweenTest : public anim_test::AnimTest {
 protected:
  // Frame times are added up as floats, so values are compared with a small tolerance. The text
  // tells which frame or object failed, as the failing line lies in this helper.
  void ExpectVec(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
  }
  void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
  }
};

// The state starts in the first frame and plays that frame: after n frames it is n/60 s in.
TEST_F(TweenTest, PositionAndScaleFollowTheirTweensFrameByFrame) {
  Controller("Slide", R"({"states": [{"name": "Slide", "duration": 1, "tracks": [
      {"path": "Box", "property": "localPosition", "from": [0, 0, 0], "to": [6, 3, -6]},
      {"path": "Box", "property": "localScale", "from": [1, 1], "to": [2, 3], "start": 0.5,
       "ease": "easeIn"}]}]})");
  GameObject* stage = GameObject::Create("Stage");
  GameObject* box = GameObject::Create("Box", stage);
  // The starting scale differs from the tween's "from" on purpose: the 1 expected at frame 15
  // shows that "from" is written even before the track's start at 0.5.
  box->localScale({4.f, 4.f, 5.f});
  Animate("Slide", stage);

  struct Frame {
    int frames;
    Vec3 position;
    Vec3 scale;  // z is not animated: a two-value tween leaves it
  };
  // The scale track gives no end, so it runs from 0.5 to the state's end at 1. At 0.75 s it is
  // half done, and easing squares that to 0.25: x is 1 + 0.25 * 1 = 1.25 and y is 1 + 0.25 * 2 =
  // 1.5.
  const Frame frames[] = {
      {15, {1.5f, 0.75f, -1.5f}, {1.f, 1.f, 5.f}},     // 0.25 s: the scale tween has not begun
      {45, {4.5f, 2.25f, -4.5f}, {1.25f, 1.5f, 5.f}},  // 0.75 s: half of it, eased in: a quarter
      {90, {6.f, 3.f, -6.f}, {2.f, 3.f, 5.f}},         // past the end: held at the end
  };
  // Frames are counted from the start, so the loop steps only the difference between rows.
  int done = 0;
  for (const Frame& f : frames) {
    Step(f.frames - done);
    done = f.frames;
    ExpectVec(box->localPosition(), f.position, "position at frame " + std::to_string(f.frames));
    ExpectVec(box->localScale(), f.scale, "scale at frame " + std::to_string(f.frames));
  }
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ElementsAre());
}

TEST_F(TweenTest, ATweenWithoutFromStartsWhereTheObjectIsWhenTheStateBegins) {
  Controller("Drift", R"({"parameters": [{"name": "Go", "type": "trigger"}],
      "states": [{"name": "Idle", "transitions": [{"to": "Drift", "when": [{"parameter": "Go"}]}]},
                 {"name": "Drift", "duration": 0.5,
                  "tracks": [{"property": "localPosition", "to": [10, 0]}]}]})");
  engine::Animator* animator = Animate("Drift");
  GameObject* stage = animator->gameObject();
  Step();
  // Moved after the animator was bound and Idle entered, but before Drift begins. The start value
  // must be read on entering Drift: (2 + 10) / 2 = 6 and (7 + 0) / 2 = 3.5. A track without a path
  // acts on the animator's own object.
  stage->localPosition({2.f, 7.f, 1.f});  // moved by the game while idle
  animator->SetTrigger("Go");
  Step(15);  // a quarter of a second: half way
  ExpectVec(stage->localPosition(), {6.f, 3.5f, 1.f}, "half way from where it was, z left alone");
}

TEST_F(TweenTest, ColourAndAlphaTintTheFirstColouredComponent) {
  Controller("Glow", R"({"states": [{"name": "Glow", "duration": 1, "tracks": [
      {"path": "Lamp", "property": "color", "to": [0, 0, 1]},
      {"path": "Glass", "property": "alpha", "from": 1, "to": 0},
      {"path": "Glass", "property": "color", "component": "Swatch", "to": [0, 1, 0], "end": 0}]}]})");
  GameObject* stage = GameObject::Create("Stage");
  auto* lamp = GameObject::Create("Lamp", stage)->AddComponent<Swatch>();
  lamp->color = {1.f, 1.f, 1.f, 0.5f};
  GameObject* glass = GameObject::Create("Glass", stage);
  // Added before the Swatch so that the alpha track, which names no component, has to look beyond
  // the first one it meets.
  glass->AddComponent<engine::BoxCollider2D>();  // has no colour: passed over
  auto* pane = glass->AddComponent<Swatch>();
  Animate("Glow", stage);

  Step(30);
  ExpectColor(lamp->color, {0.5f, 0.5f, 1.f, 0.5f}, "rgb half way, alpha left as it was");
  // The colour track ends at 0, so it has its full value from the first frame. It comes after the
  // alpha track but gives three values, so it must keep the 0.5 that the alpha track has just
  // written.
  ExpectColor(pane->color, {0.f, 1.f, 0.f, 0.5f}, "alpha half way, then the instant rgb");
  Step(60);
  ExpectColor(lamp->color, {0.f, 0.f, 1.f, 0.5f}, "lamp at the end");
  EXPECT_NEAR(pane->color.a, 0.f, 1e-5f);
}

TEST_F(TweenTest, ALoopingStateWrapsItsTracks) {
  Controller("Bob", R"({"states": [{"name": "Bob", "duration": 0.5, "loop": true,
      "tracks": [{"property": "localPosition", "from": [0, 0], "to": [0, 1]}]}]})");
  engine::Animator* animator = Animate("Bob");
  Step(45);  // 0.75 s: a quarter of a second into the second cycle
  EXPECT_NEAR(animator->gameObject()->localPosition().y, 0.5f, 1e-4f);
  // Only the tracks wrap. StateTime keeps counting across cycles, so it reads 0.75 while the tween
  // stands at 0.25 / 0.5 = half way.
  EXPECT_NEAR(animator->StateTime(), 0.75f, 1e-4f);
}

TEST_F(TweenTest, SpeedScalesTheStateTimeAndZeroHoldsIt) {
  Controller("Slide", R"({"states": [{"name": "Slide", "duration": 1,
      "tracks": [{"property": "localPosition", "from": [0, 0], "to": [1, 0]}]}]})");
  engine::Animator* fast = Animate("Slide", GameObject::Create("Fast"));
  fast->speed = 2.f;
  engine::Animator* held = Animate("Slide", GameObject::Create("Held"));
  held->speed = 0.f;
  engine::Animator* backwards = Animate("Slide", GameObject::Create("Backwards"));
  // A negative speed does not run the state in reverse: the expected position is the start, the
  // same as for a speed of 0.
  backwards->speed = -1.f;
  Step(15);
  EXPECT_NEAR(fast->gameObject()->localPosition().x, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(held->gameObject()->localPosition().x, 0.f);
  EXPECT_FLOAT_EQ(backwards->gameObject()->localPosition().x, 0.f);
}

TEST_F(TweenTest, UnscaledAnimatorsPlayWhileGameTimeIsStopped) {
  Controller("Slide", R"({"states": [{"name": "Slide", "duration": 1,
      "tracks": [{"property": "localPosition", "from": [0, 0], "to": [1, 0]}]}]})");
  engine::Animator* game = Animate("Slide", GameObject::Create("Game"));
  engine::Animator* ui = Animate("Slide", GameObject::Create("Ui"));
  ui->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  engine::Time::timeScale(0.f);
  Step(30);
  EXPECT_FLOAT_EQ(game->gameObject()->localPosition().x, 0.f);
  EXPECT_NEAR(ui->gameObject()->localPosition().x, 0.5f, 1e-4f);
  // At half scale the next 30 frames give the game animator 0.25 s, its first progress. The
  // unscaled one ignores the scale and gets another 0.5 s, which brings it to the end at 1.
  engine::Time::timeScale(0.5f);
  Step(30);
  EXPECT_NEAR(game->gameObject()->localPosition().x, 0.25f, 1e-4f);
  EXPECT_NEAR(ui->gameObject()->localPosition().x, 1.f, 1e-4f);
}

TEST_F(TweenTest, ADisabledAnimatorHoldsItsStateAndResumesWhereItStopped) {
  Controller("Slide", R"({"states": [{"name": "Slide", "duration": 1,
      "tracks": [{"property": "localPosition", "from": [0, 0], "to": [1, 0]}]}]})");
  engine::Animator* animator = Animate("Slide");
  GameObject* stage = animator->gameObject();
  Step(15);
  animator->Enabled(false);
  Step(30);
  EXPECT_NEAR(stage->localPosition().x, 0.25f, 1e-4f);
  // Enabling the animator on an inactive object is not enough to run it: both the component and
  // its object must be on before time moves again.
  stage->SetActive(false);
  animator->Enabled(true);
  Step(30);
  EXPECT_NEAR(stage->localPosition().x, 0.25f, 1e-4f);
  stage->SetActive(true);
  // Becoming active does not restart the state. It goes on from the 0.25 s already played, and 15
  // more frames bring it to 0.5.
  Step(15);
  EXPECT_NEAR(stage->localPosition().x, 0.5f, 1e-4f);
}

}  // namespace

// The floating text: its layer, the fade by the cosine of the elapsed share, the drift and the
// end where it removes itself.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kitchen/kitchen_fixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "widgets/TextEffect.h"

namespace {

// Notes where its object was, and the text's alpha, when the object was destroyed.
class TextEffectProbe : public engine::Component {
 public:
  static engine::Vec3 position;
  static float alpha;

 protected:
  void OnDestroy() override {
    position = gameObject()->position();
    alpha = GetComponent<engine::TextMesh>()->color.a;
  }
};
engine::Vec3 TextEffectProbe::position;
float TextEffectProbe::alpha = -1.f;

}  // namespace

ENGINE_COMPONENT(TextEffectProbe) {}

namespace {

class TextEffectTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
    TextEffectProbe::position = {};
    TextEffectProbe::alpha = -1.f;
    engine::GameObject* go = engine::GameObject::Create("Text");
    mesh = go->AddComponent<engine::TextMesh>();
    mesh->color = {0.2f, 0.4f, 0.6f, 1.f};
    effect = go->AddComponent<TextEffect>();
    go->AddComponent<TextEffectProbe>();
    Step();  // a frame has run: the frame time is 1/60 s
  }

  // Starts the effect; its first frame's time counts at once, so after Step(n) it has run
  // n + 1 frames.
  void Run(engine::Vec3 pos, engine::Vec3 rotation, float timer) {
    effect->StartRoutine(effect->View(pos, rotation, "+15", timer));
  }

  static float Alpha(float seconds, float timer) {
    return std::cos(seconds / timer * std::numbers::pi_v<float> / 2.f);
  }

  engine::Ref<engine::TextMesh> mesh;
  engine::Ref<TextEffect> effect;
};

TEST_F(TextEffectTest, TakesTheTextMeshOnItsObjectAndDrawsOnTheEffectsLayer) {
  EXPECT_EQ(effect->_text, mesh);
  EXPECT_EQ(mesh->sortingLayerName, "Effects");
  EXPECT_FALSE(log.Contains("Effects"));  // a known layer: nothing reported
}

TEST_F(TextEffectTest, FadesByTheCosineOfTheElapsedShareAndDriftsAlongTheDisplacement) {
  const engine::Vec3 start{1.f, 2.f, 5.f};
  const engine::Vec3 rotation{0.f, 1.f, 0.f};
  Run(start, rotation, 2.f);
  EXPECT_EQ(mesh->text, "+15");

  struct Checkpoint {
    int frames;  // frames run since the start, the first included
    float seconds;
    float aboutAlpha;
  };
  int run = 1;
  for (const Checkpoint& point : {Checkpoint{30, 0.5f, 0.92f}, Checkpoint{60, 1.f, 0.71f},
                                  Checkpoint{90, 1.5f, 0.38f}}) {
    Step(point.frames - run);
    run = point.frames;
    SCOPED_TRACE(point.seconds);
    EXPECT_NEAR(mesh->color.a, Alpha(point.seconds, 2.f), 1e-3f);
    EXPECT_NEAR(mesh->color.a, point.aboutAlpha, 0.01f);
    // Its colour stays, z is held at 0 whatever the start said.
    EXPECT_FLOAT_EQ(mesh->color.r, 0.2f);
    EXPECT_FLOAT_EQ(mesh->color.b, 0.6f);
    const engine::Vec3 at = mesh->gameObject()->position();
    EXPECT_FLOAT_EQ(at.x, 1.f);
    EXPECT_NEAR(at.y, 2.f + point.seconds / 2.f, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, 0.f);
  }
}

TEST_F(TextEffectTest, EndsExactlyAtStartPlusDisplacementTransparentAndRemovesItself) {
  Run({1.f, 2.f, 0.f}, {0.5f, -1.f, 0.f}, 2.f);
  Step(117);  // 1.97 s
  ASSERT_TRUE(effect);
  EXPECT_GT(mesh->color.a, 0.f);
  Step(4);  // past 2 s
  EXPECT_FALSE(effect);
  EXPECT_EQ(TextEffectProbe::position, (engine::Vec3{1.5f, 1.f, 0.f}));
  EXPECT_EQ(TextEffectProbe::alpha, 0.f);
}

TEST_F(TextEffectTest, RunsOnGameTimeAndHoldsWhileTheGameIsStopped) {
  Run({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, 2.f);
  Step(29);
  engine::Time::timeScale(0.f);
  Step(200);
  ASSERT_TRUE(effect);
  EXPECT_NEAR(mesh->color.a, Alpha(0.5f, 2.f), 1e-3f);
}

TEST_F(TextEffectTest, ANonPositiveDurationEndsAtOnceWithoutDividingByIt) {
  Run({0.f, 0.f, 0.f}, {2.f, 1.f, 0.f}, 0.f);
  Step();
  EXPECT_FALSE(effect);
  EXPECT_EQ(TextEffectProbe::position, (engine::Vec3{2.f, 1.f, 0.f}));
}

}  // namespace

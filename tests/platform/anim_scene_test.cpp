// Animators and particle systems authored in scenes: their fields read, and they play.
#include <gmock/gmock.h>

#include "anim_fixture.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"
#include "platform/SceneManager.h"
#include "platform/anim/ParticleSystem.h"

using engine::GameObject;
using ::testing::ElementsAre;

namespace {

class AuthoredSceneTest : public anim_test::AnimTest {};

TEST_F(AuthoredSceneTest, ASceneCurtainAndConfettiPlayAsAuthored) {
  // Rest has no tracks and leaves only on Go, so the panel stays put until a test sets the trigger
  // on that animator.
  Controller("Slide", R"({"parameters": [{"name": "Go", "type": "trigger"}],
      "states": [{"name": "Rest", "transitions": [{"to": "Slide", "when": [{"parameter": "Go"}]}]},
                 {"name": "Slide", "duration": 1,
                  "tracks": [{"path": "Panel", "property": "localPosition", "from": [0, 0], "to": [4, 0]}]}]})");
  services_test::WriteFile(scratch / "scenes/Stage.json", R"({"objects": [
      {"name": "Curtain", "components": [
         {"type": "Animator", "controller": "Slide", "speed": 2, "updateMode": 1}],
       "children": [{"name": "Panel"}]},
      {"name": "Confetti", "components": [
         {"type": "ParticleSystem", "emissionRate": 0, "burstCount": 12, "maxParticles": 8,
          "startLifetime": [3, 3], "looping": false, "duration": 1}]}]})");
  engine::SceneManager::LoadScene("Stage");
  // The scene's objects are looked up only after a frame has run. The log is checked before them,
  // so a field that cannot be read shows its own message instead of a failed lookup.
  Step();
  ASSERT_THAT(log.Texts(engine::LogLevel::Error), ElementsAre());
  GameObject* curtain = GameObject::Find("Curtain");
  auto* animator = curtain->GetComponent<engine::Animator>();
  auto* confetti = GameObject::Find("Confetti")->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(confetti, nullptr);

  // A copy plays on its own, from its own fields.
  GameObject* copy = engine::Instantiate(curtain);
  // The trigger is set after the copy was made and on the original alone. The copy must stay in
  // Rest with its panel at 0, while still carrying the authored speed of 2.
  animator->SetTrigger("Go");
  Step(15);  // a quarter second at speed 2: half way
  // 15 / 60 s at speed 2 is 0.5 s of a one-second slide to 4, which gives 2. This needs the
  // transition and its first frame of play to share one step.
  EXPECT_NEAR(curtain->FindChild("Panel")->localPosition().x, 2.f, 1e-4f);
  EXPECT_FLOAT_EQ(copy->FindChild("Panel")->localPosition().x, 0.f);
  EXPECT_EQ(copy->GetComponent<engine::Animator>()->speed, 2.f);
  EXPECT_EQ(confetti->particleCount(), 8);  // the burst, cut to the maximum
}

}  // namespace

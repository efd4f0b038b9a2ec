// Animator mistakes at run time: one clear error line each, once per animator, and it carries on.
#include <gmock/gmock.h>

#include "anim_fixture.h"
#include "platform/GameObject.h"

using engine::GameObject;
using engine::LogLevel;
using ::testing::ElementsAre;

namespace {

class MistakeTest : public anim_test::AnimTest {
 protected:
  // Texts come back in the order they were logged, and the ElementsAre checks below depend on that
  // order.
  std::vector<std::string> Errors() const { return log.Texts(LogLevel::Error); }
};

TEST_F(MistakeTest, AMissingControllerIsReportedOnceAndTheAnimatorDoesNothing) {
  engine::Animator* missing = Animate("Curtian", GameObject::Create("Curtain"));
  engine::Animator* unset = Animate("", GameObject::Create("Blank"));
  // Three frames plus the calls below give the failed lookup several chances to be reported again,
  // yet one line per animator is expected. An unbound animator answers false and an empty state
  // name.
  Step(3);
  missing->SetTrigger("Open");
  EXPECT_FALSE(missing->GetBool("Open"));
  EXPECT_EQ(missing->CurrentState(), "");
  unset->Play("Shown");
  EXPECT_THAT(Errors(),
              ElementsAre("Animator on '/Curtain': Animator.controller: no controller 'Curtian' "
                          "(animations/Curtian.json not found)",
                          "Animator on '/Blank': Animator.controller: no controller set"));
}

TEST_F(MistakeTest, SettingTheControllerLaterBindsIt) {
  Controller("M", R"({"parameters": [{"name": "View", "type": "bool", "default": true}],
                      "states": [{"name": "A"}]})");
  engine::Animator* animator = Animate("Nope");
  Step();
  // No Step follows the assignment, so GetBool itself has to bind the new controller. The default
  // of true tells a bound parameter from the false that an unbound animator returns.
  animator->controller = "M";
  EXPECT_TRUE(animator->GetBool("View"));
  EXPECT_EQ(animator->CurrentState(), "A");
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(MistakeTest, UnknownStatesAndParametersAndWrongTypesAreNamed) {
  Controller("M", R"({"parameters": [{"name": "View", "type": "bool"}, {"name": "Go", "type": "trigger"}],
                      "states": [{"name": "A"}]})");
  engine::Animator* animator = Animate("M");
  animator->Play("Flying");
  animator->SetBool("Viwe", true);
  animator->SetBool("Viwe", true);  // the same mistake again: not repeated
  animator->SetBool("Go", true);
  // Calls of the wrong type are reported and change nothing, so View and Go are still false after
  // the step. The method name is part of the message, which is why GetBool on 'Viwe' gets its own
  // line although SetBool already reported that name.
  animator->SetFloat("View", 1.f);
  animator->SetTrigger("View");
  EXPECT_FALSE(animator->GetBool("Viwe"));
  Step();
  EXPECT_EQ(animator->CurrentState(), "A");
  EXPECT_FALSE(animator->GetBool("View"));
  EXPECT_FALSE(animator->GetBool("Go"));
  const std::string where = "Animator on '/Stage' (animations/M.json): ";
  EXPECT_THAT(Errors(), ElementsAre(where + "Play: no state 'Flying'",
                                    where + "SetBool: no parameter 'Viwe'",
                                    where + "SetBool: 'Go' is a trigger",
                                    where + "SetFloat: 'View' is a bool",
                                    where + "SetTrigger: 'View' is a bool",
                                    where + "GetBool: no parameter 'Viwe'"));
}

TEST_F(MistakeTest, ATrackWithoutItsTargetIsReportedOnceAndTheOtherTracksPlay) {
  Controller("Slide", R"({"states": [{"name": "S", "duration": 1, "loop": true, "tracks": [
      {"path": "Bx", "property": "localPosition", "to": [1, 1]},
      {"path": "Box", "property": "alpha", "to": 0},
      {"path": "Box", "property": "localPosition", "from": [0, 0], "to": [1, 0]}]}]})");
  GameObject* stage = GameObject::Create("Stage");
  GameObject* box = GameObject::Create("Box", stage);
  Animate("Slide", stage);
  // At 60 frames a second this is 2.5 s of a one-second loop, so the valid track stands at 0.5. It
  // is listed after the two broken ones, so it moves only if each bad track is skipped by itself.
  // The loop begins its third cycle here without adding to the two error lines.
  Step(150);  // two and a half cycles
  EXPECT_NEAR(box->localPosition().x, 0.5f, 1e-3f);
  const std::string where = "Animator on '/Stage' (animations/Slide.json): state 'S': ";
  EXPECT_THAT(Errors(), ElementsAre(where + "tracks[0]: no object 'Bx' below '/Stage'",
                                    where + "tracks[1]: 'Box' has no coloured component"));
}

}  // namespace

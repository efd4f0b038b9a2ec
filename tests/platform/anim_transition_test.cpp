// Animator state machine: parameters, conditions, trigger consumption and transition order.
#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "anim_fixture.h"
#include "platform/GameObject.h"

using engine::Animator;
using ::testing::ElementsAre;

namespace {

class TransitionTest : public anim_test::AnimTest {
 protected:
  // The state after each of `frames` frames.
  std::vector<std::string> States(Animator* animator, int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      // The state is read once per frame, after the step, so a state passed through within a
      // single frame would not appear in the list.
      Step();
      out.push_back(animator->CurrentState());
    }
    return out;
  }
};

// A fragment without its outer braces, to be completed by WithParameters. Go, Fast and Open have
// no default and start out false; several tests below rely on Mood being 0.5 and Count being 2.
constexpr const char* kParameters = R"("parameters": [
    {"name": "Go", "type": "trigger"}, {"name": "Fast", "type": "trigger"},
    {"name": "Open", "type": "bool"}, {"name": "Mood", "type": "float", "default": 0.5},
    {"name": "Count", "type": "int", "default": 2}])";

// "{", the parameters above, then the parts given (the rest of the controller's object).
std::string WithParameters(std::initializer_list<std::string_view> rest) {
  // The parts are joined as they are, so the first must begin with a comma and the last must close
  // the object. Splitting the text into parts lets a caller put a condition in the middle.
  std::string json = "{";
  json += kParameters;
  for (std::string_view part : rest) json += part;
  return json;
}

TEST_F(TransitionTest, ParametersStartAtTheirDefaultsAndKeepWhatIsSet) {
  Controller("M", WithParameters({R"(, "states": [{"name": "A"}]})"}));
  Animator* animator = Animate("M");
  // No frame has run yet: asking for the state is enough to bind the controller, and the first
  // state listed is the starting one.
  EXPECT_EQ(animator->CurrentState(), "A");
  EXPECT_FLOAT_EQ(animator->GetFloat("Mood"), 0.5f);
  EXPECT_EQ(animator->GetInteger("Count"), 2);
  EXPECT_FALSE(animator->GetBool("Open"));
  animator->SetBool("Open", true);
  animator->SetFloat("Mood", -1.25f);
  animator->SetInteger("Count", 7);
  animator->SetTrigger("Go");
  Step(3);
  EXPECT_TRUE(animator->GetBool("Open"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Mood"), -1.25f);
  EXPECT_EQ(animator->GetInteger("Count"), 7);
  EXPECT_TRUE(animator->GetBool("Go"));  // no transition tests it: it stays set
  // A trigger reads as true through GetBool while it is set, and ResetTrigger clears it without
  // any transition being taken.
  animator->ResetTrigger("Go");
  EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(TransitionTest, ATakenTransitionConsumesItsTriggersAndLeavesOthersSet) {
  Controller("M", WithParameters({R"(, "states": [
      {"name": "A", "transitions": [{"to": "B", "when": [{"parameter": "Go"}]}]},
      {"name": "B", "transitions": [{"to": "A", "when": [{"parameter": "Fast"}]}]}]})"}));
  Animator* animator = Animate("M");
  animator->SetTrigger("Go");
  // Both are set before the first frame, but A's transition tests only Go. Clearing all triggers
  // whenever a transition is taken would lose Fast and leave the animator in B.
  animator->SetTrigger("Fast");
  // Frame 1 takes A -> B with Go; Fast, untouched, takes B -> A in frame 2; then nothing is set.
  EXPECT_THAT(States(animator, 3), ElementsAre("B", "A", "A"));
  EXPECT_FALSE(animator->GetBool("Go"));
  EXPECT_FALSE(animator->GetBool("Fast"));
}

TEST_F(TransitionTest, AnyStateTransitionsComeFirstThenTheStatesOwnInOrder) {
  Controller("M", WithParameters({R"(, "states": [
      {"name": "A", "transitions": [{"to": "B", "when": [{"parameter": "Open", "equals": true}]},
                                    {"to": "C", "when": [{"parameter": "Go"}]}]},
      {"name": "B"}, {"name": "C"}, {"name": "Any"}],
      "anyState": [{"to": "Any", "when": [{"parameter": "Fast"}]}]})"}));
  Animator* animator = Animate("M");
  // All three conditions hold in the first frame, so the result depends on order alone. "Any" is
  // an ordinary state name here; the list under "anyState" is what applies from whichever state is
  // current.
  animator->SetBool("Open", true);
  animator->SetTrigger("Go");
  animator->SetTrigger("Fast");
  EXPECT_THAT(States(animator, 1), ElementsAre("Any"));
  EXPECT_TRUE(animator->GetBool("Go"));

  // Play switches at once, without a step, and leaves the parameters as they are. Fast was
  // consumed by the move to Any; were it still set, the next frame would go to Any again instead
  // of B.
  animator->Play("A");
  EXPECT_EQ(animator->CurrentState(), "A");
  EXPECT_THAT(States(animator, 1), ElementsAre("B"));  // the first listed of the two that hold
  EXPECT_TRUE(animator->GetBool("Go"));                 // the transition taken did not test it
}

TEST_F(TransitionTest, AnAnyStateTransitionRestartsTheStateItIsIn) {
  Controller("M", WithParameters({R"(, "states": [{"name": "A", "duration": 1}],
      "anyState": [{"to": "A", "when": [{"parameter": "Go"}]}]})"}));
  Animator* animator = Animate("M");
  Step(30);
  animator->SetTrigger("Go");
  // The restart puts the time back to 0 and the same frame then plays, which leaves 1/60 s.
  // Without a restart it would be 31/60 s.
  Step();
  EXPECT_NEAR(animator->StateTime(), 1.f / 60.f, 1e-5f);
}

TEST_F(TransitionTest, ExitTimeWaitsForTheShareOfTheStatesDuration) {
  Controller("M", WithParameters({R"(, "states": [
      {"name": "A", "duration": 0.49, "transitions": [{"to": "B", "exitTime": 1}]},
      {"name": "B", "duration": 0.49,
       "transitions": [{"to": "A", "exitTime": 0.5, "when": [{"parameter": "Open", "equals": true}]}]}]})"}));
  Animator* animator = Animate("M");
  // 0.49 s is reached by the end of frame 30 (0.5 s): frame 31 moves on.
  std::vector<std::string> states = States(animator, 31);
  // Index 29 is the state after frame 30. Transitions are tested before the frame's time is added,
  // so the 0.5 s reached in that frame is first seen in frame 31.
  EXPECT_EQ(states[29], "A");
  EXPECT_EQ(states[30], "B");
  // B's exit time is a share of its duration, 0.5 * 0.49 = 0.245 s. Forty more frames go well past
  // that and past the whole duration. An exit time once reached stays reached, so setting Open
  // later lets the very next frame leave.
  Step(40);
  EXPECT_EQ(animator->CurrentState(), "B");  // past its exit time, but Open is false
  animator->SetBool("Open", true);
  Step();
  EXPECT_EQ(animator->CurrentState(), "A");
}

TEST_F(TransitionTest, ConditionsCompareTheirParameters) {
  // The condition text goes inside the "when" list, so a row may hold two conditions separated by
  // a comma, and then both must hold. A setter with an empty body tests the parameter's default.
  struct Case {
    const char* condition;
    std::function<void(Animator&)> set;
    bool taken;
  };
  // Greater and less are strict: Mood at its default of 0.5 is neither above nor below 0.5. A bool
  // or trigger named without a comparison has to be true.
  const Case cases[] = {
      {R"({"parameter": "Mood", "greater": 0.5})", [](Animator& a) { a.SetFloat("Mood", 0.6f); }, true},
      {R"({"parameter": "Mood", "greater": 0.5})", [](Animator&) {}, false},
      {R"({"parameter": "Mood", "less": 0.5})", [](Animator& a) { a.SetFloat("Mood", 0.4f); }, true},
      {R"({"parameter": "Mood", "less": 0.5})", [](Animator&) {}, false},
      {R"({"parameter": "Count", "equals": 3})", [](Animator& a) { a.SetInteger("Count", 3); }, true},
      {R"({"parameter": "Count", "equals": 3})", [](Animator&) {}, false},
      {R"({"parameter": "Count", "notEquals": 2})", [](Animator& a) { a.SetInteger("Count", 3); }, true},
      {R"({"parameter": "Count", "notEquals": 2})", [](Animator&) {}, false},
      {R"({"parameter": "Count", "greater": 2})", [](Animator&) {}, false},
      {R"({"parameter": "Count", "less": 3})", [](Animator&) {}, true},
      {R"({"parameter": "Open", "equals": false})", [](Animator&) {}, true},
      {R"({"parameter": "Open", "equals": false})", [](Animator& a) { a.SetBool("Open", true); }, false},
      {R"({"parameter": "Open"})", [](Animator& a) { a.SetBool("Open", true); }, true},
      {R"({"parameter": "Open"}, {"parameter": "Go"})", [](Animator& a) { a.SetBool("Open", true); }, false},
      {R"({"parameter": "Open"}, {"parameter": "Go"})",
       [](Animator& a) { a.SetBool("Open", true); a.SetTrigger("Go"); }, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each row gets its own controller and object name, since the animators of earlier rows are
    // still in the scene and keep stepping.
    const std::string name = "C" + std::to_string(n++);
    Controller(name, WithParameters({R"(, "states": [
        {"name": "A", "transitions": [{"to": "B", "when": [)", c.condition, R"(]}]}, {"name": "B"}]})"}));
    Animator* animator = Animate(name, engine::GameObject::Create(name));
    c.set(*animator);
    Step();
    EXPECT_EQ(animator->CurrentState(), c.taken ? "B" : "A") << c.condition;
  }
  // A condition that could not be read might pass for one that does not hold, so the rows
  // expecting A also need an empty error log.
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ElementsAre());
}

TEST_F(TransitionTest, OneTransitionPerFrameEvenThroughAnEmptyState) {
  Controller("M", WithParameters({R"(, "states": [
      {"name": "A", "transitions": [{"to": "B", "when": [{"parameter": "Go"}]}]},
      {"name": "B", "transitions": [{"to": "C", "exitTime": 0}]}, {"name": "C"}]})"}));
  Animator* animator = Animate("M");
  // B's exit time of 0 is met as soon as B begins, yet B still lasts until the next frame.
  // Following transitions until none holds would show C in the first frame and could run forever
  // on a cycle.
  animator->SetTrigger("Go");
  EXPECT_THAT(States(animator, 3), ElementsAre("B", "C", "C"));
}

}  // namespace

// Reading controller files: what is read, and one error line per mistake with the rest kept.
#include <gmock/gmock.h>

#include "anim_fixture.h"
#include "platform/anim/AnimatorController.h"

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::LogLevel;
using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;

namespace {

// Feeds controller JSON to the parser and compares both the controller that comes out and the
// error lines in the log. Parse passes a fixed file name, animations/T.json, which is why each
// expected error starts with it. The mistake tests are tables: one broken input, one expected
// line, and a look at what was kept. The last test goes through Load instead, which finds
// controllers by name and hands its problem back to the caller.
class ControllerTest : public anim_test::AnimTest {
 protected:
  // The text is turned into JSON before the controller parser sees it, and nlohmann's parse throws
  // on malformed text. Inputs here must therefore be valid JSON; broken syntax is tested through
  // Load.
  std::shared_ptr<const AnimatorController> Parse(const std::string& json) {
    return AnimatorController::Parse("animations/T.json", Json::parse(json));
  }
  std::vector<std::string> Errors() const { return log.Texts(LogLevel::Error); }
};

TEST_F(ControllerTest, ReadsParametersStatesTracksEventsAndTransitions) {
  auto controller = Parse(R"({
    "parameters": [{"name": "View", "type": "bool", "default": true},
                   {"name": "Mood", "type": "float", "default": 0.5},
                   {"name": "Count", "type": "int", "default": 3},
                   {"name": "Go", "type": "trigger"}],
    "defaultState": "Shown",
    "states": [
      {"name": "Hidden"},
      {"name": "Shown", "duration": 0.5, "loop": true,
       "tracks": [{"path": "Mark", "property": "localScale", "from": [0.8, 0.8], "to": [1, 1],
                   "end": 0.25, "ease": "back"},
                  {"path": "Mark", "property": "active", "time": 0.5, "value": false}],
       "events": [{"time": 0.1, "path": "Mark", "call": "Note", "component": "Swatch", "argument": "x"}],
       "transitions": [{"to": "Hidden", "when": [{"parameter": "View", "equals": false}]},
                       {"to": "Hidden", "exitTime": 2}]}],
    "anyState": [{"to": "Shown", "when": [{"parameter": "Go"}, {"parameter": "Count", "greater": 1}]}]
  })");
  EXPECT_THAT(Errors(), ElementsAre());
  ASSERT_EQ(controller->parameters().size(), 4u);
  // Defaults are stored as numbers whatever the parameter's type, so a bool's true reads back as
  // 1.
  EXPECT_EQ(controller->parameters()[0].defaultValue, 1.0);
  EXPECT_EQ(controller->parameters()[1].type, AnimatorParameterType::Float);
  EXPECT_EQ(controller->parameters()[2].defaultValue, 3.0);
  EXPECT_EQ(controller->parameters()[3].type, AnimatorParameterType::Trigger);
  // The default state is kept as an index. "Shown" is the second state, so this is 1, which also
  // proves that the name beats the first-state rule.
  EXPECT_EQ(controller->defaultState(), 1);
  const engine::AnimatorState& shown = controller->states()[1];
  EXPECT_TRUE(shown.loop);
  // Two tracks are written in the file but only the scale tween stays a track; the one for
  // "active" is moved to the events.
  ASSERT_EQ(shown.tracks.size(), 1u);
  // The number of components being tweened: [0.8, 0.8] has two, so z is not part of the track.
  EXPECT_EQ(shown.tracks[0].count, 2);
  EXPECT_EQ(shown.tracks[0].ease, engine::Ease::Back);
  EXPECT_FLOAT_EQ(shown.tracks[0].end, 0.25f);
  ASSERT_EQ(shown.events.size(), 2u);  // the "active" track is a SetActive event
  // Events made from "active" tracks come before the authored ones, not in order of time:
  // SetActive at 0.5 stands ahead of Note at 0.1.
  EXPECT_EQ(shown.events[0].call, "SetActive");
  // The argument stays a JSON value, since its type is only checked against the called step when
  // the event fires.
  EXPECT_EQ(shown.events[0].argument, Json(false));
  EXPECT_EQ(shown.events[1].component, "Swatch");
  ASSERT_EQ(shown.transitions.size(), 2u);
  // A comparison of a bool with false is stored as its own kind of test, not as a number to
  // compare with.
  EXPECT_EQ(shown.transitions[0].conditions[0].test, engine::AnimatorCondition::Test::IsFalse);
  // An exit time of 2 is accepted although the looping state lasts only 0.5 s, and a transition
  // with an exit time needs no condition.
  EXPECT_EQ(shown.transitions[1].exitTime, 2.f);
  ASSERT_EQ(controller->anyState().size(), 1u);
  // Both entries of "when" are kept in one transition: the bare trigger and the numeric
  // comparison.
  EXPECT_EQ(controller->anyState()[0].conditions.size(), 2u);
}

TEST_F(ControllerTest, TheFirstStateIsTheDefaultUnlessNamed) {
  EXPECT_EQ(Parse(R"({"states": [{"name": "A"}, {"name": "B"}]})")->defaultState(), 0);
  // An unknown default name is reported but not fatal: the controller falls back to index 0, as if
  // no name had been given.
  EXPECT_EQ(Parse(R"({"defaultState": "Z", "states": [{"name": "A"}, {"name": "B"}]})")->defaultState(), 0);
  EXPECT_THAT(Errors(), ElementsAre("animations/T.json: defaultState: unknown state 'Z'"));
}

// One broken input and the error it must cause, without the file name in front. The track test
// puts `json` into a state as its second track, while the other test parses it as a whole
// controller.
struct Mistake {
  const char* json;
  const char* error;
};

// Each file has one mistake inside a state "S" that also has one good track: the mistake is one
// error line, the faulty part is left out, and the good track stays.
TEST_F(ControllerTest, EachMistakeIsOneErrorLineAndTheRestIsKept) {
  // Each entry is a single track object. The good track comes first in the list, so the faulty one
  // is always tracks[1], and the state lasts 1 s, which is what puts an end of 3 and a time of 9
  // out of range.
  const Mistake mistakes[] = {
      {R"({"path": "A", "property": "colour", "to": [1, 1, 1]})",
       "states[0] 'S': tracks[1]: unknown property 'colour' (localPosition, localScale, color, alpha or active)"},
      {R"({"property": "localPosition", "to": [1]})",
       "states[0] 'S': tracks[1]: to: expected [x, y] or [x, y, z], got an array of 1"},
      {R"({"property": "color", "to": [1, 1]})",
       "states[0] 'S': tracks[1]: to: expected [r, g, b] or [r, g, b, a], got an array of 2"},
      {R"({"property": "alpha", "to": "clear"})",
       "states[0] 'S': tracks[1]: to: expected a number, got a string"},
      {R"({"property": "localScale"})", "states[0] 'S': tracks[1]: missing 'to'"},
      {R"({"property": "localScale", "from": [1, 1, 1], "to": [2, 2]})",
       "states[0] 'S': tracks[1]: from and to have different sizes"},
      {R"({"property": "localScale", "to": [2, 2], "end": 3})",
       "states[0] 'S': tracks[1]: start and end must satisfy 0 <= start <= end <= the state's duration"},
      {R"({"property": "localScale", "to": [2, 2], "ease": "bounce"})",
       "states[0] 'S': tracks[1]: unknown ease 'bounce' (linear, easeIn, easeOut, easeInOut or back)"},
      {R"({"property": "localScale", "to": [2, 2], "component": "Swatch"})",
       "states[0] 'S': tracks[1]: component: only colour and alpha tracks name a component"},
      {R"({"property": "active", "value": "off"})",
       "states[0] 'S': tracks[1]: value: expected true or false"},
      {R"({"property": "active", "value": true, "time": 9})",
       "states[0] 'S': tracks[1]: time must lie within the state (0 to its duration)"},
  };
  for (const Mistake& m : mistakes) {
    // Errors returns everything logged so far, so without clearing, the second case would also see
    // the line from the first.
    log.Clear();
    // The raw string stops inside the tracks array, right after the good track and its comma; the
    // faulty track and the closing brackets complete it.
    auto controller = Parse(std::string(R"({"states": [{"name": "S", "duration": 1, "tracks": [
        {"property": "localPosition", "to": [1, 1]}, )") + m.json + "]}]}");
    EXPECT_THAT(Errors(), ElementsAre(std::string("animations/T.json: ") + m.error)) << m.json;
    EXPECT_EQ(controller->states()[0].tracks.size(), 1u) << m.json;
    // A faulty "active" track must not leave a half-read event behind, as such tracks would
    // otherwise end up in this list.
    EXPECT_TRUE(controller->states()[0].events.empty()) << m.json;
  }
}

TEST_F(ControllerTest, MistakesInTransitionsEventsAndParametersAreNamed) {
  // These are whole controllers, so the error path starts wherever the mistake sits: a parameter,
  // a state or the anyState list. The index in brackets counts from 0, so a repeated name is
  // blamed on the second use, as in parameters[1] and states[1].
  const Mistake mistakes[] = {
      {R"({"parameters": [{"name": "P", "type": "string"}], "states": [{"name": "S"}]})",
       "parameters[0]: unknown type 'string' (bool, float, int or trigger)"},
      {R"({"parameters": [{"name": "P", "type": "bool"}, {"name": "P", "type": "float"}], "states": [{"name": "S"}]})",
       "parameters[1]: a second parameter named 'P'"},
      {R"({"parameters": [{"name": "P", "type": "trigger", "default": true}], "states": [{"name": "S"}]})",
       "parameters[0]: a trigger has no default"},
      {R"({"states": [{"name": "S", "transitions": [{"to": "Nowhere", "exitTime": 1}]}]})",
       "states[0] 'S': transitions[0]: unknown state 'Nowhere'"},
      {R"({"states": [{"name": "S", "transitions": [{"to": "S"}]}]})",
       "states[0] 'S': transitions[0]: a transition needs a condition or an exit time"},
      {R"({"states": [{"name": "S", "transitions": [{"to": "S", "when": [{"parameter": "Viwe"}]}]}]})",
       "states[0] 'S': transitions[0]: when[0]: unknown parameter 'Viwe'"},
      {R"({"parameters": [{"name": "M", "type": "float"}],
           "states": [{"name": "S", "transitions": [{"to": "S", "when": [{"parameter": "M", "equals": 1}]}]}]})",
       "states[0] 'S': transitions[0]: when[0]: parameter 'M' is a float: compare it with greater or less"},
      {R"({"parameters": [{"name": "G", "type": "trigger"}],
           "states": [{"name": "S"}], "anyState": [{"to": "S", "when": [{"parameter": "G", "equals": true}]}]})",
       "anyState[0]: when[0]: parameter 'G' is a trigger: it takes no comparison"},
      {R"({"parameters": [{"name": "C", "type": "int"}],
           "states": [{"name": "S", "transitions": [{"to": "S", "when": [{"parameter": "C", "greater": 1, "less": 5}]}]}]})",
       "states[0] 'S': transitions[0]: when[0]: one comparison per condition"},
      {R"({"states": [{"name": "S", "duration": 1, "events": [{"time": 0.5}]}]})",
       "states[0] 'S': events[0]: missing 'call'"},
      {R"({"states": [{"name": "S", "loop": true}]})", "states[0] 'S': loop: a looping state needs a duration"},
      {R"({"states": [{"name": "S"}, {"name": "S"}]})", "states[1] 'S': a second state named 'S'"},
      {R"({"states": [{"name": "S", "speed": 2}]})", "states[0] 'S': unknown key 'speed'"},
      {R"({"states": []})", "no states"},
  };
  for (const Mistake& m : mistakes) {
    log.Clear();
    auto controller = Parse(m.json);
    EXPECT_THAT(Errors(), ElementsAre(std::string("animations/T.json: ") + m.error)) << m.json;
    // Mistakes in the content never cost the whole controller; even a file with an empty state
    // list gives an object back.
    ASSERT_NE(controller, nullptr);
    // A transition with a bad target, a bad condition or no reason to fire is dropped whole rather
    // than kept without the faulty part, since one that lost its condition would behave
    // differently from what was written.
    for (const auto& state : controller->states()) EXPECT_TRUE(state.transitions.empty()) << m.json;
  }
}

TEST_F(ControllerTest, LoadReadsTheFileOnceAndExplainsAMissingOrBrokenOne) {
  Controller("Good", R"({"states": [{"name": "S"}]})");
  Controller("Broken", R"({"states": [)");
  std::string problem;
  auto first = AnimatorController::Load("Good", problem);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(first->file(), "animations/Good.json");
  // The shared pointers are compared, not the contents, so the second call has to return the very
  // same controller instead of reading a new one.
  EXPECT_EQ(AnimatorController::Load("Good", problem), first);

  EXPECT_EQ(AnimatorController::Load("Missing", problem), nullptr);
  EXPECT_EQ(problem, "no controller 'Missing' (animations/Missing.json not found)");
  EXPECT_EQ(AnimatorController::Load("Broken", problem), nullptr);
  // Only the beginning is fixed, because the rest of the message is the JSON library's own
  // description of the syntax error.
  EXPECT_THAT(problem, ::testing::StartsWith("animations/Broken.json is not valid JSON: "));
  // Load reports through `problem` alone and writes nothing to the log, which leaves it to the
  // caller to say where the controller was wanted.
  EXPECT_THAT(Errors(), ElementsAre());
}

}  // namespace

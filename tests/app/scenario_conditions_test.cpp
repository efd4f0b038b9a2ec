// PATH lookup, where the scripted pointer aims, and the conditions of `until` and `expect`.
#include <gmock/gmock.h>

#include <fstream>

#include "app/scenario/AimPoint.h"
#include "app/scenario/Condition.h"
#include "app/scenario/JsonCompare.h"
#include "app/scenario/ScenarioReader.h"
#include "platform/Camera.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "scenario_fixture.h"

namespace {

using app::scenario::Condition;
using Json = nlohmann::ordered_json;

// Turns a path text into the object it names, or null. `problem` serves both steps, so after a
// failed lookup it holds the reason, which is handed out through `error` when the caller asks for
// it. A text that does not parse fails the test but does not stop it, as the check is an EXPECT.
engine::GameObject* Find(const std::string& text, std::string* error = nullptr) {
  app::scenario::ObjectPath path;
  std::string problem;
  EXPECT_TRUE(app::scenario::ParseObjectPath(text, path, problem)) << problem;
  engine::GameObject* found = app::scenario::FindObject(path, problem);
  if (error) *error = problem;
  return found;
}

// Gives its tests the fixture's scene, four roots with nine objects in all: "Main Camera",
// "Button", "Board" with two children called "Slot" plus "Hidden" and "Far", and "Menu" with
// "Play". The expected messages, counts and positions below depend on exactly this scene.
class ScenarioPathTest : public ScenarioTest {
 protected:
  // The base set-up has to come first, as it is overridden here and would otherwise not run before
  // the scene is built.
  void SetUp() override {
    ScenarioTest::SetUp();
    BuildScene();
  }
};

TEST_F(ScenarioPathTest, FindsObjectsByNameAndSiblingIndex) {
  engine::GameObject* board = engine::GameObject::Find("Board");
  ASSERT_NE(board, nullptr);
  // Without an index a name means the first sibling so called; a leading slash, as in the next
  // check, changes nothing.
  EXPECT_EQ(Find("Board/Slot"), board->GetChild(0));
  EXPECT_EQ(Find("/Board/Slot:0"), board->GetChild(0));
  EXPECT_EQ(Find("Board/Slot:1"), board->GetChild(1));
  EXPECT_EQ(Find("Board/Hidden"), board->GetChild(2)) << "inactive objects are found too";

  std::string error;
  EXPECT_EQ(Find("Board/Slot:2", &error), nullptr);
  // Indices count from 0, so with two slots ":2" is one past the end. The list of what "Board"
  // holds gives "Slot" once although two children have that name.
  EXPECT_EQ(error, "no object \"Board/Slot:2\": only 2 called \"Slot\"; \"Board\" holds \"Slot\", \"Hidden\", \"Far\"");
  EXPECT_EQ(Find("Boards/Slot", &error), nullptr);
  EXPECT_EQ(error, "no object \"Boards/Slot\": the scene's roots are \"Main Camera\", \"Button\", \"Board\", \"Menu\"");
  EXPECT_EQ(Find("Board/Hidden/Deeper", &error), nullptr);
  // The message stops at the deepest part of the path that was found, here "Board/Hidden", and
  // tells what is below it.
  EXPECT_EQ(error, "no object \"Board/Hidden/Deeper\": \"Board/Hidden\" holds nothing");
}

TEST_F(ScenarioPathTest, EveryObjectsPathFindsItAgain) {
  std::vector<engine::GameObject*> all;
  // A std::function rather than `auto`, because the lambda calls itself through the captured
  // variable. It takes a parent before its children.
  std::function<void(engine::GameObject*)> collect = [&](engine::GameObject* o) {
    all.push_back(o);
    for (engine::GameObject* child : o->children()) collect(child);
  };
  for (engine::GameObject* root : app::scenario::PathRoots()) collect(root);
  // Four roots, four children of "Board" and one of "Menu". The count guards the loop below, which
  // would pass without checking anything if the list were empty.
  ASSERT_EQ(all.size(), 9u);
  for (engine::GameObject* object : all) {
    const std::string path = app::scenario::PathOf(*object);
    EXPECT_EQ(Find(path), object) << path;
  }
  // Siblings that share a name both get an index, the first one ":0" too; "Menu/Play" has no
  // namesake and stays without one.
  EXPECT_EQ(app::scenario::PathOf(*engine::GameObject::Find("Board")->GetChild(0)), "Board/Slot:0");
  EXPECT_EQ(app::scenario::PathOf(*engine::GameObject::Find("Board")->GetChild(1)), "Board/Slot:1");
  EXPECT_EQ(app::scenario::PathOf(*engine::GameObject::Find("Menu/Play")), "Menu/Play");
}

// Scenes from files: the active one and the kept objects are reachable, a scene loaded in
// addition is not.
TEST_F(ScenarioPathTest, RootsAreTheActiveScenesAndTheKeptOnes) {
  const auto assets = dir_ / "assets";
  std::filesystem::create_directories(assets / "scenes");
  std::ofstream(assets / "scenes" / "First.json") << R"({"objects": [{"name": "Kept"}, {"name": "Gone"}]})";
  std::ofstream(assets / "scenes" / "Second.json") << R"({"objects": [{"name": "Here"}]})";
  std::ofstream(assets / "scenes" / "Extra.json") << R"({"objects": [{"name": "Aside"}]})";
  // Starts over without the scene that SetUp built, so that the roots listed below come from the
  // three files alone.
  engine::Reset();
  engine::Resources::SetRoot(assets);
  engine::SceneManager::LoadScene("First");
  // "Kept" is looked up straight after this, so "First" has to be loaded by the end of this step.
  Step();
  // Marked before "Second" replaces "First": "Kept" outlives the change, while "Gone" leaves with
  // its scene and is missing from the roots below.
  engine::DontDestroyOnLoad(engine::GameObject::Find("Kept"));
  engine::SceneManager::LoadScene("Second");
  engine::SceneManager::LoadScene("Extra", engine::LoadSceneMode::Additive);
  Step(2);
  // Shows that "Extra" did load. The failed lookup of "Aside" further down is then due to the
  // choice of roots and not to an absent object.
  ASSERT_NE(engine::GameObject::Find("Aside"), nullptr);

  std::vector<std::string> names;
  for (engine::GameObject* root : app::scenario::PathRoots()) names.push_back(root->name());
  // The order counts here: the kept object comes before the root of the active scene.
  EXPECT_THAT(names, ::testing::ElementsAre("Kept", "Here"));
  std::string error;
  EXPECT_EQ(Find("Aside", &error), nullptr);
  EXPECT_EQ(error, "no object \"Aside\": the scene's roots are \"Kept\", \"Here\"");

  app::scenario::ConditionContext context;
  // Fills in a scene condition by hand, without the scenario reader. The context can stay empty,
  // since these conditions look at neither the log nor the player's record.
  const auto scene = [&](const char* name, bool negate) {
    Condition c;
    c.kind = Condition::Kind::Scene;
    c.text = name;
    c.negate = negate;
    return app::scenario::Evaluate(c, context);
  };
  EXPECT_TRUE(scene("Second", false).holds);
  EXPECT_EQ(scene("Extra", false).why, "expected the scene \"Extra\", it is \"Second\"");
  EXPECT_EQ(scene("Second", true).why, "expected another scene than \"Second\", it is \"Second\"");
}

TEST_F(ScenarioPathTest, AimsAtTheColliderTheWidgetOrThePosition) {
  struct Case {
    const char* path;
    engine::Vec2 at;
  };
  // Expected points are in screen pixels with y growing downwards, while the positions in the
  // remarks are world units. One unit is 72 pixels around the centre (640, 360): (3, 1) gives 640
  // + 3 * 72 = 856 and 360 - 72 = 288, and (1, -2) gives 712 and 360 + 144 = 504.
  const Case cases[] = {
      {"Button", {856.f, 288.f}},       // collider centre (3, 1): offset scaled by the object
      {"Menu/Play", {640.f, 360.f}},    // the widget's rect, centred on the screen
      {"Board/Slot:1", {712.f, 504.f}}, // no collider: the position (1, -2)
  };
  for (const Case& c : cases) {
    std::string error;
    const auto at = app::scenario::AimPoint(*Find(c.path), error);
    // Fatal on purpose: the lines after it read through `at`, which is empty when there is no
    // point to aim at.
    ASSERT_TRUE(at) << c.path << ": " << error;
    EXPECT_NEAR(at->x, c.at.x, 1e-3) << c.path;
    EXPECT_NEAR(at->y, c.at.y, 1e-3) << c.path;
  }
  std::string error;
  // By the same 72 pixels a unit, x = 7840 is 100 units right of the centre, far outside the
  // screen. The message still reports where the point would have been.
  EXPECT_FALSE(app::scenario::AimPoint(*Find("Board/Far"), error));
  EXPECT_EQ(error, "\"Far\" is off the screen, at (7840.0, 360.0)");
  // Switching the camera off comes last, because the cases above need it to turn positions into
  // pixels.
  engine::GameObject::Find("Main Camera")->SetActive(false);
  EXPECT_FALSE(app::scenario::AimPoint(*Find("Button"), error));
  EXPECT_EQ(error, "there is no main camera to aim at \"Button\" through");
}

// The condition of `{"expect": <text>}`.
Condition Read(const std::string& text) {
  // Wraps the condition in a scenario of one step, so the tests go through the same reader as a
  // whole scenario text.
  app::scenario::Scenario scenario;
  std::string error;
  EXPECT_TRUE(app::scenario::ReadScenarioText(R"({"steps": [{"expect": )" + text + "}]}", scenario, error)) << error;
  // The EXPECT above lets the function go on after a failed read, so an empty step list is caught
  // here before `steps[0]` is touched.
  if (scenario.steps.empty()) return Condition{};
  return std::get<app::scenario::ExpectStep>(scenario.steps[0].action).condition;
}

// One row of the tables below: a condition as JSON text and the exact reason its verdict must
// give.
struct Case {
  const char* condition;
  const char* why;  // "": it holds
};

// Derives from the path fixture to have its scene, and adds the log and the player's record that
// conditions can ask about.
class ScenarioConditionTest : public ScenarioPathTest {
 protected:
  // Reads the condition and evaluates it against the current scene, the recorded log lines and a
  // made-up player's record. That record holds nothing but 99 coins, which is why a question about
  // "/Money/Crystals" finds no value.
  app::scenario::Verdict Check(const std::string& text) {
    app::scenario::ConditionContext context{&lines, [] { return Json::parse(R"({"Money": {"Coins": 99}})"); }};
    return app::scenario::Evaluate(Read(text), context);
  }
  // A member, so it exists before a test body logs its first line; `Check` only passes its address
  // on.
  app::scenario::LogHistory lines;
};

TEST_F(ScenarioConditionTest, SayWhatWasExpectedAndWhatThereIs) {
  // The label and the log line must be in place before the table runs, as its rows on "label" and
  // "log" look for them.
  Probe("Button")->label = "ready";
  engine::Log::Message("Hello there");
  // Numbers match within a small tolerance, also inside arrays: 3.00001 passes for 3 and an offset
  // of 0.00001 for 0. The length of an array must agree, so [1, 1, 0] does not equal a size of two
  // numbers. With `exists`, "not" merely flips the question: true with "not" gives the same
  // message as false.
  const Case cases[] = {
      {R"({"path": "Board/Hidden", "active": false})", ""},
      {R"({"path": "Board/Hidden", "active": true})", "expected \"Board/Hidden\" to be active, it is inactive"},
      {R"({"path": "Board/Slot", "active": true, "not": true})", "expected \"Board/Slot\" not to be active, it is active"},
      {R"({"path": "Board/Nope", "exists": false})", ""},
      {R"({"path": "Board/Slot:1", "exists": false})", "expected no object \"Board/Slot:1\", there is one"},
      {R"({"path": "Board/Slot:1", "exists": true, "not": true})", "expected no object \"Board/Slot:1\", there is one"},
      {R"({"path": "Board/Nope", "exists": true})",
       "expected an object \"Board/Nope\", no object \"Board/Nope\": \"Board\" holds \"Slot\", \"Hidden\", \"Far\""},
      {R"({"path": "Button", "component": "ScenarioProbe", "field": "count", "equals": 3})", ""},
      {R"({"path": "Button", "component": "ScenarioProbe", "field": "count", "equals": 3.00001})", ""},
      {R"({"path": "Button", "component": "ScenarioProbe", "field": "count", "equals": 4})",
       "expected ScenarioProbe.count of \"Button\" to equal 4, it is 3"},
      {R"({"path": "Button", "component": "ScenarioProbe", "field": "count", "equals": 3, "not": true})",
       "expected ScenarioProbe.count of \"Button\" not to equal 3, it is 3"},
      {R"({"path": "Button", "component": "ScenarioProbe", "field": "count", "atLeast": 3})", ""},
      {R"({"path": "Button", "component": "ScenarioProbe", "field": "count", "atLeast": 4})",
       "expected ScenarioProbe.count of \"Button\" to be at least 4, it is 3"},
      {R"({"path": "Button", "component": "ScenarioProbe", "field": "count", "atMost": 2.5})",
       "expected ScenarioProbe.count of \"Button\" to be at most 2.5, it is 3"},
      {R"({"path": "Button", "component": "ScenarioProbe", "field": "label", "equals": "ready"})", ""},
      {R"({"path": "Button", "component": "ScenarioProbe", "field": "label", "atLeast": 1})",
       "ScenarioProbe.label of \"Button\" is \"ready\", not a number to compare with 1"},
      {R"({"path": "Button", "component": "ScenarioProbe", "field": "enabled", "equals": true})", ""},
      {R"({"path": "Button", "component": "BoxCollider2D", "field": "offset", "equals": [0.5, 0.00001]})", ""},
      {R"({"path": "Button", "component": "BoxCollider2D", "field": "size", "equals": [1, 1, 0]})",
       "expected BoxCollider2D.size of \"Button\" to equal [1,1,0], it is [1.0,1.0]"},
      // Not there: the condition fails, with "not" as well.
      {R"({"path": "Board", "component": "ScenarioProbe", "field": "count", "equals": 3, "not": true})",
       "\"Board\" has no ScenarioProbe (its components: none)"},
      {R"({"path": "Board/Slot:5", "component": "ScenarioProbe", "field": "count", "equals": 3, "not": true})",
       "no object \"Board/Slot:5\": only 2 called \"Slot\"; \"Board\" holds \"Slot\", \"Hidden\", \"Far\""},
      {R"({"path": "Board/Nope", "active": false, "not": true})",
       "no object \"Board/Nope\": \"Board\" holds \"Slot\", \"Hidden\", \"Far\""},
      {R"({"player": "/Money/Coins", "equals": 99})", ""},
      {R"({"player": "/Money/Coins", "atMost": 98})", "expected the player's /Money/Coins to be at most 98, it is 99"},
      {R"({"player": "/Money/Crystals", "equals": 0, "not": true})", "the player's record has no /Money/Crystals"},
      {R"({"log": "Hello"})", ""},
      {R"({"log": "Bye"})", "expected a log line containing \"Bye\", there is none"},
      {R"({"log": "there", "not": true})", "expected no log line containing \"there\", there is: \"Hello there\""},
  };
  for (const Case& c : cases) {
    const app::scenario::Verdict verdict = Check(c.condition);
    // An empty reason in the row means the condition must hold. The next check then also requires
    // the verdict to carry no reason when it holds.
    EXPECT_EQ(verdict.holds, *c.why == '\0') << c.condition;
    EXPECT_EQ(verdict.why, c.why) << c.condition;
  }
}

// A "*" segment: the condition holds when one of the objects the pattern matches passes it, and
// with "not" when none does; a pattern that matches nothing fails as a missing object does.
TEST_F(ScenarioConditionTest, APatternHoldsWhenOneOfItsObjectsDoes) {
  const Case cases[] = {
      {R"({"path": "Board/*", "exists": true})", ""},
      {R"({"path": "*/Slot:1", "exists": true})", ""},
      {R"({"path": "Board/*", "exists": false})", "expected no object \"Board/*\", there are 4"},
      {R"({"path": "Board/*/Deeper", "exists": false})", ""},
      {R"({"path": "Board/*/Deeper", "exists": true})",
       "expected an object \"Board/*/Deeper\", no object matches \"Board/*/Deeper\": \"Board/*\" holds nothing"},
      {R"({"path": "Board/*", "active": false})", ""},
      {R"({"path": "Board/*", "active": true, "not": true})",
       "expected an object matching \"Board/*\" not to be active, 3 of the 4 matching are active"},
      {R"({"path": "*/Play", "component": "ScenarioProbe", "field": "count", "equals": 0})", ""},
      {R"({"path": "*", "component": "ScenarioProbe", "field": "count", "equals": 3})", ""},
      {R"({"path": "*", "component": "ScenarioProbe", "field": "count", "atLeast": 4})",
       "expected ScenarioProbe.count of \"*\" to be at least 4, none of 1 does (the first: it is 3)"},
      {R"({"path": "Board/*", "component": "ScenarioProbe", "field": "count", "equals": 0, "not": true})",
       "none of the 4 objects matching \"Board/*\" has a ScenarioProbe"},
  };
  for (const Case& c : cases) {
    const app::scenario::Verdict verdict = Check(c.condition);
    EXPECT_EQ(verdict.holds, *c.why == '\0') << c.condition;
    EXPECT_EQ(verdict.why, c.why) << c.condition;
  }
}

TEST_F(ScenarioPathTest, APatternFindsEveryMatchDepthFirst) {
  app::scenario::ObjectPath path;
  std::string error;
  ASSERT_TRUE(app::scenario::ParseObjectPath("*/*", path, error)) << error;
  std::vector<std::string> found;
  for (engine::GameObject* object : app::scenario::FindObjects(path, error))
    found.push_back(app::scenario::PathOf(*object));
  EXPECT_THAT(found, ::testing::ElementsAre("Board/Slot:0", "Board/Slot:1", "Board/Hidden", "Board/Far", "Menu/Play"));
  // Looking for a single object refuses a pattern outright instead of returning the first match.
  EXPECT_EQ(app::scenario::FindObject(path, error), nullptr);
  EXPECT_EQ(error, "\"*/*\" is a pattern, not one object");
  // An index on "*" is already turned down while parsing, before the scene is searched.
  EXPECT_FALSE(app::scenario::ParseObjectPath("Board/*:1", path, error));
  EXPECT_EQ(error, "\"*\" takes no index, in \"Board/*:1\"");
}

TEST(JsonCompareTest, NumbersNumericallyEverythingElseAsJson) {
  // Hides the Case of the condition tables within this test. Both values are JSON texts, so that
  // "3" and "3.0" arrive as an integer and a floating-point number.
  struct Case {
    const char* actual;
    const char* expected;
    bool equal;
  };
  // The tolerance accepts 1000.00005 for 1000 but neither 0.0002 for 0 nor 1000000 for 1000001.
  // The pair with -1 guards against a conversion to unsigned 64 bits, where -1 would turn into
  // 18446744073709551615 and match. Types are not converted: true is not 1 and "2" is not 2. Keys
  // may come in another order, though ordered_json's own comparison would tell such objects apart.
  const Case cases[] = {
      {"3", "3.0", true},          {"0.30000001", "0.3", true},    {"1000.00005", "1000", true},
      {"1000.5", "1000", false},   {"0.0002", "0", false},         {"1000000", "1000001", false},
      {"4294967295", "4294967295", true}, {"-1", "18446744073709551615", false},
      {"true", "1", false},        {"\"2\"", "2", false},          {"null", "null", true},
      {"[1.00001, 2]", "[1, 2]", true}, {"[1, 2]", "[1, 2, 3]", false},
      {R"({"a": 1, "b": [0.1]})", R"({"b": [0.10000001], "a": 1})", true},
      {R"({"a": 1})", R"({"a": 1, "b": 2})", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::scenario::JsonEquals(Json::parse(c.actual), Json::parse(c.expected)), c.equal)
        << c.actual << " vs " << c.expected;
  // The result is the sign of the first number against the second, with 0 for nearly equal ones:
  // 2.99999 counts as 3, whereas 2.9 is below it. An integer and a fraction can be compared, as 4
  // with 3.5.
  EXPECT_EQ(app::scenario::CompareNumbers(Json(2.99999), Json(3)), 0);
  EXPECT_EQ(app::scenario::CompareNumbers(Json(2.9), Json(3)), -1);
  EXPECT_EQ(app::scenario::CompareNumbers(Json(4), Json(3.5)), 1);
}

}  // namespace

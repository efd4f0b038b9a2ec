// Broken authored scenes: one exact error line per problem, and the load goes on.
#include <gmock/gmock.h>

#include "engine_kinds.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "support/HeadlessFixture.h"

using engine::GameObject;
using engine::SceneManager;
using ::testing::ElementsAreArray;

namespace {

// Expands to adjacent string literals, so it joins at compile time with a literal beside it, as in
// the "Prefab 'Nope' not found" row below. CAFE_TEST_DATA_DIR must therefore be a string literal
// itself.
#define FIXTURES CAFE_TEST_DATA_DIR "/fixtures"

struct BadScene {
  const char* scene;
  std::vector<std::string> errors;  // "@" stands for the scene file
  bool loads;                       // whether the rest of the scene is there
};

class SceneValidationTest : public HeadlessTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneValidationTest, ReportsEachProblemWithFileObjectAndField) {
  const BadScene& c = GetParam();
  engine::Resources::SetRoot(FIXTURES);
  // The two literals join first, so the path up to "/scenes/" is a single C string before
  // std::string takes over the rest.
  const std::string file = FIXTURES "/scenes/" + std::string(c.scene) + ".json";
  auto op = SceneManager::LoadScene(c.scene);
  // The load is asked for first and checked one frame later; the operation must be done after this
  // single step.
  Step();
  EXPECT_TRUE(op.isDone());

  std::vector<std::string> expected;
  // Each line is copied because the parameter is const. Only the first '@' is replaced, and a line
  // without one, such as the missing prefab row, is compared as it stands.
  for (std::string line : c.errors) {
    if (auto at = line.find('@'); at != std::string::npos) line.replace(at, 1, file);
    expected.push_back(line);
  }
  auto errors = log.Texts(engine::LogLevel::Error);
  // What follows the "not valid JSON" prefix is left open, so this row's empty error list is not
  // used. The std::string makes the comparison go by content rather than by pointer.
  if (std::string(c.scene) == "BadNotJson") {
    // Stops the test here when the count is wrong, so errors[0] is never read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::StartsWith(file + ": not valid JSON: "));
  } else {
    // Order and count matter too: an extra, missing or swapped error fails the row.
    EXPECT_THAT(errors, ElementsAreArray(expected));
  }
  EXPECT_EQ(GameObject::Find("Fine") != nullptr, c.loads);
  EXPECT_EQ(SceneManager::ActiveSceneName(), c.loads ? c.scene : "");
}

// Each row becomes a test of its own, named after its scene. The scene names must therefore be
// unique and made only of characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneValidationTest,
    ::testing::Values(
        BadScene{"BadNotJson", {}, false},
        BadScene{"BadShape", {"@: expected {\"objects\": [...]}"}, false},
        BadScene{"BadTypes",
                 {"@: /Broken: active: expected true or false, got an integer",
                  "@: /Broken: position: expected [x, y, z], got a string",
                  "@: /Broken: Kinds.count: expected an integer, got a string",
                  "@: /Broken: Kinds.small: integer 300 is out of range",
                  "@: /Broken: Kinds.tint: expected [r, g, b, a], got an array of 1",
                  "@: /Broken: Kinds.flavor: expected an integer, got a number",
                  "@: /Broken: Kinds.flags: expected true or false, got an integer"},
                 true},
        BadScene{"BadNames",
                 {"@: unknown key 'camera'", "@: /Broken: unknown key 'colour'",
                  "@: /Broken: unknown component type 'Toaster'",
                  "@: /Broken: Kinds.cuont: unknown field",
                  "@: /Broken: components: expected {\"type\": \"Name\", ...}, got a string"},
                 true},
        BadScene{"BadReferences",
                 {"@: /Broken: Kinds.picture: missing sprite 'nosuch'",
                  "Prefab 'Nope' not found: " FIXTURES "/prefabs/Nope.json",
                  "@: /[1]: unknown prefab 'Nope'",
                  "@: /Plate: overrides: no object 'Handle' in the prefab",
                  "@: /Plate/Rim: overrides: no component Probe here",
                  "@: /Broken: Kinds.target: missing reference '/Nowhere'",
                  "@: /Broken: Kinds.peer: '/Broken/Till' has no Kinds",
                  "@: /Broken: Kinds.targets: missing reference 'Gone'"},
                 true}),
    [](const auto& info) { return std::string(info.param.scene); });

class SceneValuesTest : public HeadlessTest {};

// Uses the BadTypes scene, whose error lines are checked above, to show what the fields hold
// afterwards. The string given for count and the 300 given for small both leave 0, while label,
// which has no error line, is read.
TEST_F(SceneValuesTest, WrongValuesKeepTheirDefaultsAndGoodOnesAreRead) {
  engine::Resources::SetRoot(FIXTURES);
  SceneManager::LoadScene("BadTypes");
  Step();
  GameObject* broken = GameObject::Find("Broken");
  // Ends the test before the null pointer is used below.
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(broken->activeSelf());
  auto* k = broken->GetComponent<kinds::Kinds>();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->count, 0);
  EXPECT_EQ(k->small, 0);
  EXPECT_EQ(k->label, "kept");
  EXPECT_EQ(k->flags, (std::vector<bool>{true, false}));
}

}  // namespace

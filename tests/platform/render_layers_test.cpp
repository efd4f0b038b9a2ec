// The authored sorting layer list, unknown layer names, and drawing components read from a scene.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/SortingLayers.h"
#include "render_fixture.h"

using engine::SortingLayers;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Checks how a layer name becomes a place in the drawing order. A test points Resources at an
// assets root, asks SortingLayers for the names it got from there, or draws a few objects and
// reads the sorted commands. The log is checked alongside, because a faulty list or an unknown
// name must leave a usable result and exactly one error.
class LayersTest : public render::RenderTest {
 protected:
  // An assets root holding only config/SortingLayers.json with `content` (none when empty).
  std::filesystem::path RootWithList(const std::string& name, const std::string& content) {
    const auto root = std::filesystem::path(::testing::TempDir()) / ("render_layers_" + name);
    // Clears what an earlier run left, or the "missing" case could find an old list.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "config");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before a caller reads it.
    if (!content.empty()) std::ofstream(root / "config" / "SortingLayers.json") << content;
    return root;
  }
};

// Customers walking in or out (MoveHeroes) pass behind those who sit and wait (Heroes).
TEST_F(LayersTest, TheGamesListRunsBackToFront) {
  EXPECT_THAT(SortingLayers::Names(),
              ElementsAre("Default", "Background", "Machines", "MachinesSecond", "Food",
                          "FoodFirstLine", "MoveHeroes", "Heroes", "Effects", "Drag", "UI"));
  // The index is the position in the list and grows from back to front: Default is 0, Food the
  // fifth name is 4, UI the eleventh is 10.
  EXPECT_EQ(SortingLayers::IndexOf("Default"), 0);
  EXPECT_EQ(SortingLayers::IndexOf("Food"), 4);
  EXPECT_EQ(SortingLayers::IndexOf("UI"), 10);
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(LayersTest, AnUnknownLayerIsOneErrorLineAndDrawsInDefault) {
  Draws("a", "Foood", 0);
  Draws("b", "Foood", 0);
  Draws("c", "Background", 0);
  // Two objects with the same unknown name over three frames make six submissions, yet a single
  // line is logged, naming the first object.
  Step(3);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{
                "SortingLayers: unknown sorting layer \"Foood\" on '/a'; it is drawn in Default"});
  // a and b fall back to layer 0 and c lies in Background, layer 1, so c is drawn in front
  // although all three have order 0.
  EXPECT_THAT(DrawnNames(), ElementsAre("a", "b", "c"));
  EXPECT_EQ(CommandOf("a").layer, 0);
}

TEST_F(LayersTest, ABrokenOrMissingListLeavesDefaultAndSaysWhy) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> layers;
    const char* error;
  };
  // Default is always present and first. Back, Default, Front becomes Default, Back, Front, and a
  // repeated name keeps only its first place. When there is no usable list, Default alone remains.
  const Case cases[] = {
      {"missing", "", {"Default"}, "Resources: no asset \"SortingLayers\""},
      {"not a list", R"({"layers": "Default"})", {"Default"}, "must be {\"layers\": [names...]}"},
      {"no default first", R"({"layers": ["Back", "Default", "Front"]})",
       {"Default", "Back", "Front"}, "the list must start with \"Default\""},
      {"twice", R"({"layers": ["Default", "Back", "Back"]})", {"Default", "Back"},
       "layer \"Back\" is listed twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing first makes the two counts below belong to this case alone: the expected message
    // once, and no other error beside it.
    log.Clear();
    engine::Resources::SetRoot(RootWithList(c.name, c.content));
    EXPECT_EQ(SortingLayers::Names(), c.layers);
    EXPECT_EQ(log.Count(c.error), 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  }
}

TEST_F(LayersTest, RenderersAndGroupsReadFromASceneDrawAsAuthored) {
  // The macro has to be a string literal, as it is joined to the path next to it at compile time.
  engine::Resources::SetRoot(CAFE_TEST_DATA_DIR "/render_fixtures");
  engine::SceneManager::LoadScene("Tray");
  Step();
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"SortingLayers: unknown sorting layer \"Nowhere\" on "
                                     "'/Tray/Price'; it is drawn in Default"});
  Step();
  // The tray's group (Front, 4) draws over the wall (Front, 3); inside it: the price (Default),
  // the tray (Back), the cup (Front).
  EXPECT_THAT(DrawnNames(), ElementsAre("tray", "3 coins", "tray", "cup"));
  const auto sorted = engine::RenderQueue::Sorted();
  // Two commands draw the sprite named "tray", so a lookup by name would be ambiguous. Index 0 is
  // the wall, 1 the price and 2 the tray itself.
  const engine::DrawCommand& tray = sorted[2];
  // The tray's own layer is Back, but its command carries the layer and order of its group, Front
  // and 4. Its own layer only places it among the group's members.
  EXPECT_EQ(tray.layer, 2);
  EXPECT_EQ(tray.order, 4);
  EXPECT_TRUE(tray.flipX);
  EXPECT_EQ(tray.color, (engine::Color{1, 0.5f, 0.25f, 0.5f}));
  EXPECT_FLOAT_EQ(tray.size.x, 3.f);
  EXPECT_FLOAT_EQ(sorted[1].fontSize, 0.3f);
  EXPECT_EQ(sorted[1].runs.front().color, (engine::Color{0, 0, 0, 1}));
}

}  // namespace

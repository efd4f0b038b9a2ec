// Authored files that would hurt their reader: nested deeper than the limit, a number no double
// holds, a FIFO where a file should be, a file larger than the cap. Every reader of authored JSON
// refuses them before building a tree, with one error naming the file and the fault, and the game
// goes on.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/JsonLimits.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/anim/AnimatorController.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchAssets.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner +
         std::string(static_cast<std::size_t>(depth), ']');
}

struct Hostile {
  const char* name;
  // Puts the hostile thing at `file`.
  std::function<void(const fs::path& file)> make;
  const char* fault;
};

const Hostile kHostile[] = {
    {"TooDeep",
     [](const fs::path& file) {
       std::ofstream(file) << R"({"objects": [], "deep": )" + Nested(engine::kJsonMaxDepth) + "}";
     },
     "nested deeper than 128 levels"},
    {"NumberTooLarge",
     [](const fs::path& file) { std::ofstream(file) << R"({"objects": [], "n": 1e400})"; },
     "number overflow"},
    {"Fifo", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); }, "it is not a regular file"},
    {"TooLarge",
     [](const fs::path& file) {
       std::ofstream(file) << "{";
       fs::resize_file(file, engine::kJsonMaxFileBytes + 1);  // sparse: no disk space used
     },
     "it is larger than"},
};

// One reader: where its file lies under the assets root, and how the game comes to read it;
// returns the errors (or the problem) the read gave.
struct Reader {
  const char* name;
  const char* file;
  std::function<std::vector<std::string>(HeadlessTest&, engine::LogCapture&)> read;
};

class HostileAssetTest : public HeadlessTest {
 protected:
  void Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    Step();
  }
  ScratchAssets assets{"hostile_assets"};
};

TEST_F(HostileAssetTest, EveryReaderRefusesAndNamesTheFile) {
  const Reader readers[] = {
      {"scene", "scenes/Hostile.json",
       [this](HeadlessTest&, engine::LogCapture& capture) {
         Load("Hostile");
         return capture.Texts(LogLevel::Error);
       }},
      {"prefab", "prefabs/Hostile.json",
       [this](HeadlessTest&, engine::LogCapture& capture) {
         Load("UsesHostile");
         return capture.Texts(LogLevel::Error);
       }},
      {"asset", "config/Hostile.json",
       [](HeadlessTest&, engine::LogCapture& capture) {
         nlohmann::ordered_json json;
         EXPECT_FALSE(engine::Resources::LoadJson("Hostile", json));
         return capture.Texts(LogLevel::Error);
       }},
      {"sprite manifest", "sprites/manifest.json",
       [](HeadlessTest&, engine::LogCapture& capture) {
         EXPECT_EQ(engine::Resources::LoadSprite("anything"), nullptr);
         return capture.Texts(LogLevel::Error);
       }},
      {"animator controller", "animations/Hostile.json",
       [](HeadlessTest&, engine::LogCapture&) {
         std::string problem;
         EXPECT_EQ(engine::AnimatorController::Load("Hostile", problem), nullptr);
         return std::vector<std::string>{problem};
       }},
  };
  for (const Reader& reader : readers) {
    for (const Hostile& hostile : kHostile) {
      SCOPED_TRACE(std::string(reader.name) + ", " + hostile.name);
      engine::Reset();
      fs::remove_all(assets.root());
      assets.Write("scenes/UsesHostile.json", R"({"objects": [{"prefab": "Hostile"}]})");
      assets.Use();
      const fs::path file = assets.root() / reader.file;
      fs::create_directories(file.parent_path());
      hostile.make(file);
      log.Clear();

      const std::vector<std::string> errors = reader.read(*this, log);
      ASSERT_FALSE(errors.empty());
      // The asset reader names the file from the root; the others as Resources gives it.
      EXPECT_THAT(errors[0], HasSubstr(std::string(reader.file)));
      EXPECT_THAT(errors[0], HasSubstr(hostile.fault));
      EXPECT_LT(errors[0].size(), 400u);
    }
  }
}

// The reader builds each object's path once, from its parent's: error lines deep in a tree still
// carry the whole path.
TEST_F(HostileAssetTest, ErrorsDeepInATreeCarryTheWholePath) {
  const int depth = 60;  // as deep as the nesting limit lets a scene go
  std::string tree = R"({"name": "Leaf", "colour": 1})";
  std::string path = "/Leaf";
  for (int i = depth - 1; i >= 0; --i) {
    const std::string name = "N" + std::to_string(i);
    tree = R"({"name": ")" + name + R"(", "children": [)" + tree + "]}";
    path = "/" + name + path;
  }
  assets.Write("scenes/Deep.json", R"({"objects": [)" + tree + "]}").Use();
  Load("Deep");
  const std::string file = (assets.root() / "scenes/Deep.json").string();
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ::testing::ElementsAre(file + ": " + path + ": unknown key 'colour'"));
  EXPECT_NE(engine::GameObject::Find(path), nullptr);
}

}  // namespace

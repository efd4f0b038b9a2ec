// Finding the sprites: own SVGs by their path under svg/, Twemoji by the mapping, and the
// installed Twemoji pictures when asked to look.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SpriteSources.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

// Gives each test its own directory tree, named after the test, and a list for the faults.
class SpriteSourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("cafe_art_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The name is the same on each run, so files left by an interrupted run must go first.
    fs::remove_all(root_);
    fs::create_directories(root_ / "sprites" / "svg");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const fs::path& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // anything reads it.
    std::ofstream(root_ / relative) << text;
  }

  std::vector<std::string> Names(const std::vector<art::SpriteSource>& sprites) {
    std::vector<std::string> names;
    for (const auto& sprite : sprites) names.push_back(sprite.name + " " + sprite.file);
    return names;
  }

  fs::path root_;
  std::vector<std::string> faults_;
};

TEST_F(SpriteSourcesTest, OwnPicturesAreNamedByTheirPathAndEmojiByTheMapping) {
  Write("sprites/svg/counter.svg", R"(<svg width="1280" height="300"/>)");
  Write("sprites/svg/NewFoodViewer/Bun.svg", R"(<svg viewBox="0 0 36 36"/>)");
  Write("sprites/svg/notes.txt", "not a picture");
  Write("sprites/twemoji.json", R"({"food_tomato": "1f345", "chef": "1f9d1-200d-1f373"})");

  const auto sprites = art::CollectSprites(root_ / "sprites", std::nullopt, faults_);
  EXPECT_THAT(faults_, IsEmpty());
  // Own pictures come first, then emoji, each group sorted by name: a capital N sorts before c,
  // and chef before food_tomato although the mapping lists it second. The text file is skipped.
  EXPECT_THAT(Names(sprites), ElementsAre("NewFoodViewer/Bun svg/NewFoodViewer/Bun.svg",
                                          "counter svg/counter.svg",
                                          "chef @twemoji/1f9d1-200d-1f373.svg",
                                          "food_tomato @twemoji/1f345.svg"));
  EXPECT_DOUBLE_EQ(sprites[1].natural.width, 1280);
  EXPECT_FALSE(sprites[1].twemoji);
  EXPECT_TRUE(sprites[3].twemoji);
  EXPECT_DOUBLE_EQ(sprites[3].natural.height, 36);
}

TEST_F(SpriteSourcesTest, AnUnreadablePictureOrMappingIsAFault) {
  Write("sprites/svg/broken.svg", R"(<svg width="50%" height="10"/>)");
  Write("sprites/svg/fine.svg", R"(<svg width="5" height="10"/>)");
  // Only "gem" is well formed. The others have a capital letter, a number instead of text, a
  // trailing dash, a file extension or no text at all.
  Write("sprites/twemoji.json", R"({"food_tomato": "1F345", "coin": 129689, "gem": "1f48e",
                                   "dash": "1f345-", "file": "1f345.svg", "empty": ""})");

  const auto sprites = art::CollectSprites(root_ / "sprites", std::nullopt, faults_);
  ASSERT_EQ(faults_.size(), 6u);
  EXPECT_THAT(faults_[0], HasSubstr("svg/broken.svg: width \"50%\""));
  // Fault 0 belongs to the SVG; the mapping's five follow in the order of the file, not sorted.
  int i = 1;
  for (const char* name : {"food_tomato", "coin", "dash", "file", "empty"})
    EXPECT_THAT(faults_[i++], HasSubstr("\"" + std::string(name) + "\": the value must be code points"));
  EXPECT_THAT(Names(sprites), ElementsAre("fine svg/fine.svg", "gem @twemoji/1f48e.svg"));

  faults_.clear();
  Write("sprites/twemoji.json", R"({"gem": )");
  // broken.svg is still there and gives the first fault again; the parse error becomes the second
  // instead of escaping as an exception.
  art::CollectSprites(root_ / "sprites", std::nullopt, faults_);
  ASSERT_EQ(faults_.size(), 2u);
  EXPECT_THAT(faults_[1], HasSubstr("twemoji.json: [json.exception.parse_error"));
}

TEST_F(SpriteSourcesTest, WithTheInstalledPackageEveryEmojiMustBeThere) {
  Write("sprites/twemoji.json", R"({"gem": "1f48e", "wide": "1f9aa", "lost": "1f999"})");
  // These files have no closing tag, as the size comes from the root's opening tag alone.
  Write("twemoji/1f48e.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">)");
  Write("twemoji/1f9aa.svg", R"(<svg viewBox="0 0 72 36">)");

  const auto sprites = art::CollectSprites(root_ / "sprites", root_ / "twemoji", faults_);
  ASSERT_EQ(faults_.size(), 1u);
  EXPECT_THAT(faults_[0], HasSubstr("\"lost\": no 1f999.svg in "));
  // The missing emoji is reported but stays in the list, so sorting by name puts "wide" last.
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[2].name, "wide");
  EXPECT_DOUBLE_EQ(sprites[2].natural.width, 72);  // read from the file
}

}  // namespace

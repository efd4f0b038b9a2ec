/*
 * Tests the loading of assets by name: the order of lookup, the messages for missing or broken
 * files, the cache, and the sprite data taken from a manifest. The root folder is process-wide, so
 * each test starts from a reset and a known root. Setting the root also empties the cache, so a
 * test that changes files must set it again to see the new content.
 */
#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "services_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Resources;
using services_test::kFixtureAssets;
using services_test::ScratchFolder;
using services_test::WriteFile;

class ResourcesTest : public services_test::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Resources::SetRoot(kFixtureAssets);
  }
};

// Each fixture file says where it lies: {"from": "<its path under the root>"}.
TEST_F(ResourcesTest, NameIsLookedUpInConfigThenAsJsonThenAsIs) {
  const std::pair<const char*, const char*> cases[] = {
      {"Game", "config/Game.json"},  // shadows Game.json and Game
      {"Player", "Player.json"},     // shadows Player
      {"Ads", "Ads"},
  };
  for (const auto& [name, from] : cases) {
    nlohmann::ordered_json json;
    ASSERT_TRUE(Resources::LoadJson(name, json)) << name;
    EXPECT_EQ(json["from"], from) << name;
  }
  // LoadText reports a missing asset through nullopt alone and logs nothing, while LoadJson logs
  // an error, as the tests below show.
  EXPECT_FALSE(Resources::LoadText("Rate").has_value());
  EXPECT_FALSE(Resources::LoadText("config").has_value());  // a folder is no asset
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, ParseErrorLogsOneLineNamingTheFile) {
  // Filled beforehand to show that a failed load leaves the caller's value as it was.
  nlohmann::ordered_json json = {{"untouched", true}};
  EXPECT_FALSE(Resources::LoadJson("Broken", json));
  EXPECT_EQ(json, (nlohmann::ordered_json{{"untouched", true}}));

  const auto errors = log.Texts(LogLevel::Error);
  // The whole log is one line and that line is an error. Both counts are ASSERTs because errors[0]
  // is read next.
  ASSERT_EQ(log.Lines().size(), 1u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find((kFixtureAssets / "Broken.json").string()), std::string::npos);
  EXPECT_NE(errors[0].find("parse error at line 4"), std::string::npos) << errors[0];
}

TEST_F(ResourcesTest, MissingAssetLogsOneError) {
  nlohmann::ordered_json json;
  EXPECT_FALSE(Resources::LoadJson("Mail", json));
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Contains("\"Mail\""));
}

TEST_F(ResourcesTest, TextsAreCachedUntilTheRootChanges) {
  ScratchFolder folder;
  WriteFile(folder / "Share.json", R"({"v": 1})");
  Resources::SetRoot(folder.Path());
  EXPECT_EQ(Resources::Root(), folder.Path());
  ASSERT_EQ(Resources::LoadText("Share"), R"({"v": 1})");

  // The file changes behind the cache, so version 1 is still returned. Setting the same root once
  // more is enough to drop the cached text, and the load after it reads version 2.
  WriteFile(folder / "Share.json", R"({"v": 2})");
  EXPECT_EQ(Resources::LoadText("Share"), R"({"v": 1})");
  Resources::SetRoot(folder.Path());
  EXPECT_EQ(Resources::LoadText("Share"), R"({"v": 2})");
}

TEST_F(ResourcesTest, SpriteGeometryComesFromTheManifest) {
  engine::SpritePtr burger = Resources::LoadSprite("Burger");
  ASSERT_NE(burger, nullptr);
  EXPECT_EQ(burger->name, "Burger");
  EXPECT_EQ(burger->width, 128);
  EXPECT_EQ(burger->height, 64);
  EXPECT_FLOAT_EQ(burger->pivotX, 0.5f);
  EXPECT_FLOAT_EQ(burger->pivotY, 0.f);
  // 128 pixels come to 0.64 world units at 200 pixels per unit, twice the 100 of the Plain sprite
  // below.
  EXPECT_FLOAT_EQ(burger->WorldWidth(), 0.64f);
  // A second request gives the same object, so sprites are shared between callers and a change to
  // one would be seen by all of them.
  EXPECT_EQ(Resources::LoadSprite("Burger"), burger);

  engine::SpritePtr plain = Resources::LoadSprite("Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_FLOAT_EQ(plain->pivotX, 0.5f);
  EXPECT_FLOAT_EQ(plain->pivotY, 0.5f);
  EXPECT_FLOAT_EQ(plain->pixelsPerUnit, 100.f);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, UnusableSpriteIsNullWithOneWarningPerName) {
  // The second text is a part of the warning that names the faulty field. A missing width and a
  // width of the wrong type share one message, as the rule they break is the same.
  const std::pair<const char*, const char*> cases[] = {
      {"Unknown", "unknown sprite \"Unknown\""},
      {"NoWidth", "\"w\" must be"},
      {"TextWidth", "\"w\" must be"},
      {"OnePivot", "\"pivot\" must be"},
      {"ZeroPpu", "\"ppu\" must be"},
      {"NotObject", "not an object"},
  };
  for (const auto& [name, fault] : cases) {
    // Without this the warnings of earlier names would add up and the count of one would fail.
    log.Clear();
    EXPECT_EQ(Resources::LoadSprite(name), nullptr) << name;
    // The failure is remembered: the second request is null again but adds no warning, so code
    // that asks in each frame does not flood the log.
    EXPECT_EQ(Resources::LoadSprite(name), nullptr) << name;
    ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u) << name;
    EXPECT_TRUE(log.Contains(fault)) << log.Lines()[0].text;
  }
}

TEST_F(ResourcesTest, MissingManifestIsReported) {
  ScratchFolder folder;
  Resources::SetRoot(folder.Path());
  EXPECT_EQ(Resources::LoadSprite("Burger"), nullptr);
  // The message must carry the full path that was tried, which shows a wrong root at once.
  EXPECT_TRUE(log.Contains("no sprite manifest at " + (folder / "sprites/manifest.json").string()));
}

using ShippedAssetsTest = services_test::ServicesTest;

TEST_F(ShippedAssetsTest, SpriteManifestIsAJsonObject) {
  Resources::SetRoot(CAFE_ASSETS_DIR);
  nlohmann::ordered_json manifest;
  ASSERT_TRUE(Resources::LoadJson("sprites/manifest", manifest));
  // Checks the outer shape alone. A bad entry inside would show up as a warning when that sprite
  // is loaded.
  EXPECT_TRUE(manifest.is_object());
}

}  // namespace

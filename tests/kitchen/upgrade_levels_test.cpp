// Which level record of an item applies: the player's lookup and the stations' lookup.
#include <gtest/gtest.h>

#include "data/upgrades/UpgradeItem.h"
#include "data/upgrades/UpgradeLevels.h"
#include "kitchen/kitchen_fixture.h"
#include "platform/SpriteRenderer.h"

namespace {

// Checks how a stored level number turns into a level record, through the player's lookup and
// through the stations' lookup over the same config. The fixture gives "Griddle" three levels
// whose CountUnits is the index plus one, so the value read back tells which record was picked.
// The player's lookup fails with an error naming the missing piece, while the stations' lookup
// still finds a usable level as long as the item is configured. The last test follows the chosen
// level through to the picture on a renderer.
class UpgradeLevelsTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    UpgradeConfig griddle("Griddle", "Griddle_Name", 0);
    for (float units : {1.f, 2.f, 3.f}) {
      UpgradeLevelConfig level;
      level.Values.Set("CountUnits", units);
      griddle.Levels.push_back(level);
    }
    Cafe().Upgrades = {griddle};
    ApplyConfig();
  }
};

TEST_F(UpgradeLevelsTest, PlayerLookupNamesEachMissingPiece) {
  struct Case {
    const char* type;
    int stored;  // -1: no entry in the record
    bool found;
    const char* error;
  };
  // The stored level is an index: 1 selects the second record, whose CountUnits is 2. Valid
  // indices run from 0 to 2, so 5 and -2 both fail as levels the config does not have, while -1 is
  // only this table's mark for storing nothing.
  const Case cases[] = {
      {"Griddle", 1, true, nullptr},
      {"Mixer", 0, false, "Mixer: level not find in config."},
      {"Griddle", -1, false, "Griddle: level not find in player."},
      {"Griddle", 5, false, "Griddle: config not have player level."},
      {"Griddle", -2, false, "Griddle: config not have player level."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " stored " + std::to_string(c.stored));
    log.Clear();
    // Removed before each case, so that the "no entry" case does not find the level left by the
    // one before it.
    Record().Levels.Remove(c.type);
    if (c.stored != -1) Record().Levels.Set(c.type, c.stored);
    UpgradeLevelConfig result;
    // A leftover value makes it visible whether a failed lookup empties the result or leaves old
    // data in it.
    result.Values.Set("Stale", 1.f);
    EXPECT_EQ(Record().GetCurrentLevel(c.type, result), c.found);
    if (c.found) {
      EXPECT_EQ(result.Values.Get("CountUnits"), 2.f);
      EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    } else {
      EXPECT_EQ(result.Values.Count(), 0) << "the result is cleared first";
      EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{c.error});
    }
  }
}

TEST_F(UpgradeLevelsTest, StationLookupClampsAndFallsBackToLevelZero) {
  Record().Levels.Set("Griddle", 5);
  auto level = Upgrades::StationLevel("Griddle");
  ASSERT_TRUE(level);
  // Level 5 is clamped to the last index, 2, whose CountUnits is 3, and the clamping is logged.
  EXPECT_EQ(level->Values.Get("CountUnits"), 3.f);
  EXPECT_TRUE(log.Contains("Level > Count"));

  Record().Levels.Remove("Griddle");
  level = Upgrades::StationLevel("Griddle");
  ASSERT_TRUE(level);
  // With nothing stored the station works from index 0, but the missing entry is still reported as
  // an error.
  EXPECT_EQ(level->Values.Get("CountUnits"), 1.f);
  EXPECT_TRUE(log.Contains("Griddle: level not find in player."));
}

TEST_F(UpgradeLevelsTest, UnconfiguredStationHasNoRecordAndSaysSoOnce) {
  EXPECT_FALSE(Upgrades::StationLevel("CoffeeMachine"));
  EXPECT_TRUE(log.Contains("CoffeeMachine: level not find in config."));
  Upgrades::NotConfigured("CoffeeMachine");
  Upgrades::NotConfigured("CoffeeMachine");
  // The count covers the whole log, so the second call for the same station has to stay silent.
  EXPECT_EQ(log.Count("CoffeeMachine: not configured, the station is out of service."), 1);
}

TEST_F(UpgradeLevelsTest, UpgradeItemShowsThePictureOfTheCurrentLevel) {
  auto picture = [](const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return engine::SpritePtr(sprite);
  };
  auto& levels = Cafe().Upgrades[0].Levels;
  // Only index 1 gets a picture, and the stored level is 1, so the item finds it under the key
  // "Front" and finds nothing under any other key.
  levels[1].Sprites.Set("Front", picture("griddle_front_2"));
  ApplyConfig();
  Record().Levels.Set("Griddle", 1);

  // The item's fields are filled in while the object is inactive. The sprite is read right after
  // activation with no frame in between, so the swap has to happen during activation itself.
  const auto make = [&](const char* image) {
    auto* go = engine::GameObject::Create("Front");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = picture("authored");
    go->SetActive(false);
    auto* item = go->AddComponent<UpgradeItem>();
    item->UpgradeType = "Griddle";
    item->ImageValue = image;
    go->SetActive(true);
    return renderer->sprite->name;
  };
  EXPECT_EQ(make("Front"), "griddle_front_2");
  EXPECT_EQ(make("Missing"), "authored") << "no such picture: the renderer keeps its own";
}

}  // namespace

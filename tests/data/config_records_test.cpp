// The configuration records' own operations: the level rule of a café, finding an upgrade, the
// clamping level indexer, the level-record lookups and the enumeration names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config_test_fixture.h"
#include "data/AchievementEnums.h"
#include "data/FoodEnums.h"
#include "data/NPCType.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Checks configuration records built in memory against both the value a lookup returns and the
// exact warnings it logs. The fixture resets the process state and starts a fresh log capture
// before a test, so Warnings() holds what that test caused. Two helpers build records whose
// entries differ in one number, which shows which entry a clamped level picked. The enumeration
// tests at the end need neither log nor resources and use plain TEST.
class ConfigRecordsTest : public ConfigTest {};

// Sets DayTime alone, so an entry's position is its level and its DayTime identifies it.
RestaurantConfig CafeWithDayTimes(std::initializer_list<float> dayTimes) {
  RestaurantConfig cafe;
  for (float dayTime : dayTimes) cafe.Levels.emplace_back().DayTime = dayTime;
  return cafe;
}

TEST_F(ConfigRecordsTest, ACafeLevelPicksItsEntryAndTheLastEntryServesHigherLevels) {
  const RestaurantConfig cafe = CafeWithDayTimes({60.f, 70.f, 80.f});
  // With three entries, 0 to 2 index directly, 3 and 49 fall back to entry 2, and -1 falls back to
  // entry 0.
  const std::pair<int, float> cases[] = {{0, 60.f}, {1, 70.f},  {2, 80.f},
                                         {3, 80.f}, {49, 80.f}, {-1, 60.f}};
  for (const auto& [level, dayTime] : cases)
    EXPECT_FLOAT_EQ(cafe.LevelConfig(level).DayTime, dayTime) << "level " << level;
  // Out-of-range levels are silent here, unlike in the upgrade indexer below.
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(ConfigRecordsTest, ACafeWithoutLevelsWarnsAndGivesInitialSettings) {
  RestaurantConfig cafe;
  cafe.RestaurantSceneKey = "Restaurant";
  const ConfigLevel& level = cafe.LevelConfig(4);
  EXPECT_FLOAT_EQ(level.DayTime, 0.f);
  // A mood change of 1 tells a default-constructed record from a zero-filled one.
  EXPECT_FLOAT_EQ(level.VIPSpawn.MoodChange, 1.f);
  EXPECT_THAT(Warnings(), ElementsAre("Restaurant Level Configuration: no Levels [Restaurant]."));
}

TEST_F(ConfigRecordsTest, TryFindUpgradeFindsTheFirstExactMatchOnly) {
  RestaurantConfig cafe;
  cafe.Upgrades.emplace_back("Griddle", "first", 0);
  cafe.Upgrades.emplace_back("Plate", "", 0);
  cafe.Upgrades.emplace_back("Griddle", "second", 0);

  // Addresses are compared from here on, so the list must not grow any more: growth could move its
  // entries.
  const UpgradeConfig* found = nullptr;
  ASSERT_TRUE(std::as_const(cafe).TryFindUpgrade("Griddle", found));
  EXPECT_EQ(found, &cafe.Upgrades[0]);

  UpgradeConfig* mutableFound = nullptr;
  ASSERT_TRUE(cafe.TryFindUpgrade("Plate", mutableFound));
  EXPECT_EQ(mutableFound, &cafe.Upgrades[1]);

  for (const char* missing : {"griddle", "Griddle ", "", "Mixer"}) {
    // Starts non-null so that the null check proves a failed lookup overwrites the pointer.
    found = &cafe.Upgrades[0];
    EXPECT_FALSE(std::as_const(cafe).TryFindUpgrade(missing, found)) << '"' << missing << '"';
    EXPECT_EQ(found, nullptr);
  }
}

// Level n holds n + 2 count units, so a returned value tells which level it came from.
UpgradeConfig ThreeLevelGriddle() {
  UpgradeConfig griddle("Griddle", "Upgrade_Griddle_Name", 0);
  for (float units : {2.f, 3.f, 4.f}) {
    UpgradeLevelConfig level;
    level.Values.Add("CountUnits", units);
    griddle.Levels.push_back(std::move(level));
  }
  return griddle;
}

TEST_F(ConfigRecordsTest, TheLevelIndexerClampsWithAWarning) {
  const UpgradeConfig griddle = ThreeLevelGriddle();
  struct Case {
    int level;
    float units;
    const char* warning;  // null: none
  };
  // Valid levels are 0 to 2; level 3, equal to the count, already warns.
  const Case cases[] = {
      {0, 2.f, nullptr},
      {2, 4.f, nullptr},
      {-1, 2.f, "Get Upgrade Level Configuration: Level < 0 [Griddle]."},
      {-50, 2.f, "Get Upgrade Level Configuration: Level < 0 [Griddle]."},
      {3, 4.f, "Get Upgrade Level Configuration: Level > Count [Griddle]."},
      {5, 4.f, "Get Upgrade Level Configuration: Level > Count [Griddle]."},
  };
  for (const Case& c : cases) {
    // The capture accumulates, so without this a case would also see the warnings of earlier ones.
    log->Clear();
    const UpgradeLevelConfig& item = griddle.Item(c.level);
    EXPECT_FLOAT_EQ(item.Values.Get("CountUnits"), c.units) << c.level;
    // Both accessors must return the very same record. This second lookup logs again, which is why
    // a clamped case expects its warning twice.
    EXPECT_EQ(&griddle[c.level], &item) << c.level;
    if (c.warning)
      EXPECT_THAT(Warnings(), ElementsAre(c.warning, c.warning)) << c.level;
    else
      EXPECT_THAT(Warnings(), IsEmpty()) << c.level;
  }
}

TEST_F(ConfigRecordsTest, AnItemWithoutLevelsWarnsAndGivesAnEmptyRecord) {
  const UpgradeConfig empty("Mixer", "", 0);
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.Item(0).Values.Count(), 0);
  EXPECT_EQ(empty[-1].Sprites.Count(), 0);
  // Item(0) logs the first text. Index -1 logs the other two: it is below zero, and once raised to
  // 0 it is still past the end of an empty list.
  EXPECT_THAT(Warnings(), ElementsAre("Get Upgrade Level Configuration: Level > Count [Mixer].",
                                      "Get Upgrade Level Configuration: Level < 0 [Mixer].",
                                      "Get Upgrade Level Configuration: Level > Count [Mixer]."));
}

TEST_F(ConfigRecordsTest, LevelRecordLookupsReportMissingKeysWithEmptyValues) {
  UpgradeLevelConfig level;
  level.Values.Add("TimeCooking", 4.5f);
  level.PriceNext.Add("Coins", 150.f);
  level.Sprites.Add("UpgradeView", engine::Resources::LoadSprite("griddle_1"));
  level.Marks.Add("Count", true);
  level.Marks.Add("Speed", false);

  // Starts at -1 so that a 0 after a failed lookup can be told from an untouched variable.
  float value = -1.f;
  EXPECT_TRUE(level.TryGetValue("TimeCooking", value));
  EXPECT_FLOAT_EQ(value, 4.5f);
  EXPECT_FALSE(level.TryGetValue("Coins", value));  // a price is not a value
  EXPECT_FLOAT_EQ(value, 0.f);

  value = -1.f;
  EXPECT_TRUE(level.TryGetPrice("Coins", value));
  EXPECT_FLOAT_EQ(value, 150.f);
  EXPECT_FALSE(level.TryGetPrice("Crystals", value));
  EXPECT_FLOAT_EQ(value, 0.f);

  engine::SpritePtr sprite;
  ASSERT_TRUE(level.TryGetSprites("UpgradeView", sprite));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "griddle_1");
  EXPECT_FALSE(level.TryGetSprites("MixerLiquid", sprite));
  EXPECT_EQ(sprite, nullptr);

  // The result is the stored flag itself, so a mark stored as false and an absent mark look the
  // same to the caller.
  EXPECT_TRUE(level.TryGetMark("Count"));
  EXPECT_FALSE(level.TryGetMark("Speed"));
  EXPECT_FALSE(level.TryGetMark("Missing"));
}

TEST_F(ConfigRecordsTest, TheItemNameTranslatesThroughTheLocalisation) {
  // Replaces the fixture folder set by SetUp, because the real texts are under the assets folder.
  engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  EXPECT_EQ(UpgradeConfig("Cafe", "Restaurant_0_Name", 0).LocalazeName(), "Burger Café");
  EXPECT_EQ(UpgradeConfig("Cafe", "No_Such_Term", 0).LocalazeName(), "");
}

TEST(ConfigEnumNames, EveryIngredientNameReadsBackToItsNumber) {
  // Names must cover 0 to 62 without a gap. A new ingredient at 63 has to move this bound and the
  // out-of-range check after the loop.
  for (int number = 0; number <= 62; ++number) {
    const auto ingredient = static_cast<Ingredient>(number);
    const std::string_view name = EnumName(ingredient);
    ASSERT_FALSE(name.empty()) << number;
    Ingredient parsed = Ingredient::Bun;
    EXPECT_TRUE(TryParseEnum(name, parsed)) << name;
    EXPECT_EQ(parsed, ingredient) << name;
  }
  EXPECT_EQ(EnumName(static_cast<Ingredient>(63)), "");
  EXPECT_EQ(EnumName(static_cast<Ingredient>(-1)), "");
}

TEST(ConfigEnumNames, CookedIsSpelledWithACyrillicEs) {
  StateCookable state = StateCookable::Raw;
  EXPECT_FALSE(TryParseEnum("Cooked", state));  // Latin C
  // U+0421 looks like a Latin C but is another character. The enumerator below is spelled with it
  // too, so retyping that name on a Latin keyboard does not compile.
  EXPECT_TRUE(TryParseEnum("\u0421ooked", state));
  EXPECT_EQ(state, StateCookable::Сooked);
  EXPECT_EQ(static_cast<int>(state), 1);
}

}  // namespace

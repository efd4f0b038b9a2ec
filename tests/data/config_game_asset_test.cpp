// Loading the asset "Game": a missing or broken file, and the authored configuration of the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "config_test_fixture.h"

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

namespace {

namespace fs = std::filesystem;

// A resources root of its own in the temporary folder, removed afterwards.
class ConfigLoadTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    root_ = fs::temp_directory_path() /
            ("cafe_config_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, since an old Game.json would spoil the test of
    // the missing file.
    fs::remove_all(root_);
    // Makes just the folder. Game.json does not exist until a test calls WriteGame.
    fs::create_directories(root_ / "config");
    engine::Resources::SetRoot(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The temporary stream closes at the end of the statement, so the file is fully written when the
  // load begins.
  void WriteGame(const std::string& text) { std::ofstream(root_ / "config" / "Game.json") << text; }

  // Something to be thrown away, so a load that forgets to reset `out` shows.
  static ConfigGame Filled() {
    ConfigGame game;
    // Differs from the initial value 1, so a field that was not reset can be told from one that
    // was.
    game.LastAvailableRestaurant = 7;
    game.Restaurants.emplace_back();
    game.Bonuses.emplace_back();
    return game;
  }

  fs::path root_;
};

TEST_F(ConfigLoadTest, AMissingFileIsOneErrorAndAnEmptyConfiguration) {
  ConfigGame game = Filled();
  EXPECT_FALSE(LoadConfigGame(game));
  // One error for one cause: a missing file must not also be reported field by field.
  EXPECT_THAT(Errors(), SizeIs(1));
  EXPECT_THAT(Errors()[0], HasSubstr("Game"));
  // 1 is the initial value. The 7 from Filled must be gone even though the load failed.
  EXPECT_EQ(game.LastAvailableRestaurant, 1);
  EXPECT_THAT(game.Restaurants, IsEmpty());
  EXPECT_THAT(game.Bonuses, IsEmpty());
}

TEST_F(ConfigLoadTest, AnUnparsableFileIsOneErrorAndAnEmptyConfiguration) {
  // The text breaks off inside the list. The 2 before the break could be read, but the expected
  // value below is 1: nothing is taken from a file that does not parse.
  WriteGame(R"({"LastAvailableRestaurant": 2, "Restaurants": [)");
  ConfigGame game = Filled();
  EXPECT_FALSE(LoadConfigGame(game));
  EXPECT_THAT(Errors(), SizeIs(1));
  EXPECT_THAT(Errors()[0], HasSubstr("Game.json"));
  EXPECT_EQ(game.LastAvailableRestaurant, 1);
  EXPECT_THAT(game.Restaurants, IsEmpty());
}

// Texts the JSON library refuses: never an exception, one error line naming the file and the
// JSON path where the text went wrong, and nothing of the file is used.
TEST_F(ConfigLoadTest, ATextTheJsonLibraryRefusesIsOneErrorWithItsPath) {
  struct Case {
    std::string text;
    const char* error;  // how the line starts
    const char* fault;  // and what it says went wrong
  };
  const Case cases[] = {
      {R"({"LastAvailableRestaurant": 2, "Restaurants": [{"RestaurantSceneKey": "A", "levelCondition": 1e400}]})",
       "Game: Restaurants[0].levelCondition: Game.json is not valid JSON: ", "number overflow parsing '1e400'"},
      {R"({"Restaurants": [{}, {"Levels": [{}, {}, ]}]})",
       "Game: Restaurants[1].Levels[2]: Game.json is not valid JSON: ", "syntax error"},
      // Deep inside a map's stored form: refused before any parser walks it.
      {R"({"Restaurants": [{"Upgrades": [{"Levels": [{"Values": {"_Buckets": )" + std::string(100000, '[') +
           std::string(100000, ']') + "}}]}]}]}",
       "Game: Game.json is not valid JSON: ", "nested deeper than 128 levels"},
  };
  for (const Case& c : cases) {
    log->Clear();
    WriteGame(c.text);
    engine::Resources::SetRoot(root_);  // drops the text read for the case before
    ConfigGame game = Filled();
    ConfigLoad result = ConfigLoad::Clean;
    ASSERT_NO_THROW(result = LoadConfigGameAsset(game)) << c.error;
    EXPECT_EQ(result, ConfigLoad::Unreadable) << c.error;
    EXPECT_THAT(Errors(), ElementsAre(AllOf(StartsWith(c.error), HasSubstr(c.fault))));
    EXPECT_THAT(game.Restaurants, IsEmpty());
  }
}

// A sprite manifest that does not read (read for the first picture named) is its own one error;
// the configuration reads on and the rest of the file is used.
TEST_F(ConfigLoadTest, ABrokenManifestOnTheWayIsItsOwnErrorAndTheFileIsStillUsed) {
  std::filesystem::create_directories(root_ / "sprites");
  std::ofstream(root_ / "sprites" / "manifest.json") << R"({"badge": {"w": 1e400, "h": 8}})";
  WriteGame(R"({"Restaurants": [{"Achievements": [{"Image": "badge", "_viewPath": "Views/Badge"}],
                                 "levelCondition": 4}]})");
  ConfigGame game;
  ConfigLoad result = ConfigLoad::Clean;
  ASSERT_NO_THROW(result = LoadConfigGameAsset(game));
  EXPECT_EQ(result, ConfigLoad::Clean);
  EXPECT_THAT(Errors(), ElementsAre(AllOf(StartsWith("Resources: "), HasSubstr("manifest.json"),
                                          HasSubstr("number overflow"))));
  ASSERT_THAT(game.Restaurants, SizeIs(1));
  EXPECT_EQ(game.Restaurants[0].Achievements.at(0)._viewPath, "Views/Badge");
  EXPECT_EQ(game.Restaurants[0].levelCondition, 4);
}

TEST_F(ConfigLoadTest, AFileWithAFaultyFieldIsUsedAndReportedAsFaulty) {
  // The 2 is in quotes and so has the wrong type, while the bonus after it is correct.
  WriteGame(R"({"LastAvailableRestaurant": "2", "Bonuses": [{"Bonus": {"Coins": 50}}]})");
  ConfigGame game;
  // False here means that something was wrong, not that the result is empty: the faulty field
  // keeps its initial 1 and the bonus of 50 coins is there.
  EXPECT_FALSE(LoadConfigGame(game));
  EXPECT_THAT(Errors(), ElementsAre(StartsWith("Game: LastAvailableRestaurant: ")));
  EXPECT_EQ(game.LastAvailableRestaurant, 1);
  ASSERT_THAT(game.Bonuses, SizeIs(1));
  EXPECT_EQ(game.Bonuses[0].Bonus, Money(50, 0));
}

class AuthoredConfigTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    // These tests read the game's own assets instead of a folder written for the test.
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  }
};

TEST_F(AuthoredConfigTest, ReadsWithoutAWarning) {
  ConfigJson json;
  // Loads the JSON and reads it in two steps, because the context passed to the reader holds the
  // error and warning counts checked below.
  ASSERT_TRUE(engine::Resources::LoadJson("Game", json));
  ConfigGame game;
  ConfigReadContext context("Game");
  EXPECT_TRUE(ReadConfigGame(json, game, context));
  EXPECT_EQ(context.ErrorCount(), 0);
  EXPECT_EQ(context.WarningCount(), 0);
  EXPECT_THAT(Errors(), IsEmpty());
  // Every picture the configuration names is in the sprite manifest.
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(AuthoredConfigTest, TheBurgerCafeIsPlayableFromDayOne) {
  ConfigGame game;
  ASSERT_TRUE(LoadConfigGame(game));
  EXPECT_EQ(game.LastAvailableRestaurant, 1);
  ASSERT_THAT(game.Restaurants, SizeIs(5)) << "the five cafés of the menu; only the first is released";
  ASSERT_THAT(game.Bonuses, SizeIs(3));

  const RestaurantConfig& cafe = game.Restaurants[0];
  EXPECT_EQ(cafe.RestaurantNameKey, "Restaurant_0_Name");
  EXPECT_EQ(cafe.RestaurantSceneKey, "Restaurant");
  EXPECT_EQ(cafe.Price, Money(0, 0));
  ASSERT_THAT(cafe.Levels, SizeIs(50));

  // Something to sell on the first day.
  const auto offered = [&](Ingredient food) {
    return std::any_of(cafe.FoodAccessDays.begin(), cafe.FoodAccessDays.end(),
                       [&](const FoodAccessDay& d) { return d.Food == food && d.Day == 0; });
  };
  EXPECT_TRUE(offered(Ingredient::Bun));
  EXPECT_TRUE(offered(Ingredient::Sausage));

  // Every station works on every level: its unit count is configured.
  for (const char* station : {"Griddle", "Plate", "CoffeeMachine", "Mixer"}) {
    const UpgradeConfig* item = nullptr;
    ASSERT_TRUE(cafe.TryFindUpgrade(station, item)) << station;
    ASSERT_GE(item->Count(), 3) << station;
    for (int level = 0; level < item->Count(); ++level) {
      float units = 0;
      EXPECT_TRUE(item->Item(level).TryGetValue("CountUnits", units)) << station << " " << level;
      EXPECT_GE(units, 1.f) << station << " " << level;
    }
  }

  // Each limited dessert has a container on every level; a customer pays its price.
  for (const ConfigLevel& level : cafe.Levels) {
    for (Ingredient dessert : {Ingredient::Cheesecake, Ingredient::Cupcake}) {
      EXPECT_TRUE(std::any_of(level.Rechargeables.begin(), level.Rechargeables.end(),
                              [&](const ConfigRechargeable& r) {
                                return r.Type == dessert && r.MaxCount > 0 && r.Price > 0;
                              }));
    }
  }
}

TEST_F(AuthoredConfigTest, LevelsGetHarderButNeverImpossible) {
  ConfigGame game;
  ASSERT_TRUE(LoadConfigGame(game));
  ASSERT_THAT(game.Restaurants, SizeIs(5)) << "the five cafés of the menu; only the first is released";
  const std::vector<ConfigLevel>& levels = game.Restaurants[0].Levels;
  ASSERT_THAT(levels, SizeIs(50));

  const ConfigHero& first = levels.front().Client;
  EXPECT_EQ(first.MaxOrderSize, 1);  // day 1 asks for one dish at a time
  EXPECT_THAT(levels.front().NPCS, IsEmpty());
  EXPECT_FLOAT_EQ(levels.front().VIPSpawn.EndSpawnChanse, 0.f);

  for (size_t i = 0; i < levels.size(); ++i) {
    const ConfigLevel& level = levels[i];
    for (const ConfigHero* hero : {&level.Client, &level.Vip}) {
      EXPECT_GT(hero->MinDeley, 0.f) << i;
      EXPECT_LE(hero->MinDeley, hero->MaxDeley) << i;
      EXPECT_GE(hero->MinOrderSize, 1) << i;
      EXPECT_LE(hero->MinOrderSize, hero->MaxOrderSize) << i;
      EXPECT_LE(hero->StartMoodMin, hero->StartMoodMax) << i;
      EXPECT_LE(hero->StartMoodMax, 1.f) << i;
      EXPECT_GT(hero->HeroWaitTime, 0.f) << i;
      EXPECT_GT(hero->PayWait, 0.f) << i;
      ASSERT_THAT(hero->MinTips, SizeIs(4)) << i;
      ASSERT_THAT(hero->MaxTips, SizeIs(4)) << i;
      for (size_t band = 0; band < 4; ++band) EXPECT_LE(hero->MinTips[band], hero->MaxTips[band]);
    }
    for (const ConfigLevelNPC& npc : level.NPCS) {
      EXPECT_GT(npc.MoodChange, 0.f) << i;
      EXPECT_LE(npc.MinTime, npc.MaxTime) << i;
      EXPECT_LE(npc.StartSpawnChanse, npc.EndSpawnChanse) << i;
    }
    EXPECT_GT(level.VIPSpawn.MoodChange, 0.f) << i;
    if (i == 0) continue;
    const ConfigLevel& before = levels[i - 1];
    EXPECT_GE(level.DayTime, before.DayTime) << i;
    EXPECT_LE(level.Client.MaxDeley, before.Client.MaxDeley) << i;
    EXPECT_LE(level.Client.HeroWaitTime, before.Client.HeroWaitTime) << i;
    EXPECT_GE(level.Client.MaxOrderSize, before.Client.MaxOrderSize) << i;
    EXPECT_GE(level.BinCost, before.BinCost) << i;
  }
  EXPECT_FLOAT_EQ(levels.front().DayTime, 60.f);
  EXPECT_FLOAT_EQ(levels.back().DayTime, 120.f);
}

}  // namespace

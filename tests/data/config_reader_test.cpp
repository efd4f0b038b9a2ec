// The configuration reader: every record and field from a fixture, wrong values reported with
// their path and left at their initial values, unknown fields, enumerations by name or number,
// and both forms of the maps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "config_test_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Runs JSON documents through the configuration reader and checks the records it fills, the lines
// it logs and the counts in its context. Most tests start from the fixture every_record.json: one
// reads it unchanged, and the others replace or add single values in a copy. The rules shown are
// that a wrong value gives one error with its path and leaves the field at its initial value, that
// an unknown field gives a warning, and that reading goes on after both. Enumerations and maps,
// which have two accepted forms each, are read through the smaller record readers.
class ConfigReaderTest : public ConfigTest {};

TEST_F(ConfigReaderTest, ReadsEveryRecordAndFieldOfTheFixture) {
  ConfigGame game;
  // Stops here on failure, because the checks below index into lists that would then be
  // incomplete.
  ASSERT_TRUE(ReadConfigGame(LoadFixture("every_record.json"), game));
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_THAT(Warnings(), IsEmpty());

  EXPECT_EQ(game.LastAvailableRestaurant, 2);
  ASSERT_EQ(game.Restaurants.size(), 2u);
  ASSERT_EQ(game.Bonuses.size(), 2u);
  // Money takes the coins first and the crystals second, so this is 50 coins and no crystals.
  EXPECT_EQ(game.Bonuses[0].Bonus, Money(50, 0));
  EXPECT_EQ(game.Bonuses[1].Bonus, Money(100, 1));

  const RestaurantConfig& cafe = game.Restaurants[0];
  EXPECT_EQ(cafe.RestaurantNameKey, "Cafe_Name");
  EXPECT_EQ(cafe.RestaurantSceneKey, "Base");
  EXPECT_EQ(cafe.Price, Money(1500, 3));
  EXPECT_EQ(cafe.levelCondition, 12);

  ASSERT_EQ(cafe.FoodAccessDays.size(), 3u);
  // Tentacle and Tetacle are two different ingredients, with the numbers 47 and 23. The spellings
  // must not be merged, or stored numbers would change their meaning.
  EXPECT_EQ(cafe.FoodAccessDays[1].Food, Ingredient::Tentacle);
  EXPECT_EQ(cafe.FoodAccessDays[1].Day, 4u);
  EXPECT_EQ(cafe.FoodAccessDays[2].Food, Ingredient::Tetacle);
  EXPECT_EQ(cafe.FoodAccessDays[2].Day, 9u);

  ASSERT_EQ(cafe.Levels.size(), 2u);
  const ConfigLevel& level = cafe.Levels[0];
  EXPECT_FLOAT_EQ(level.DayTime, 77.f);
  EXPECT_EQ(level.BinCost, 2);
  const ConfigHero& client = level.Client;
  EXPECT_EQ(client.CoinsPerFood, 10);
  EXPECT_FLOAT_EQ(client.MinDeley, 2.5f);
  EXPECT_FLOAT_EQ(client.MaxDeley, 6.f);
  EXPECT_EQ(client.MinOrderSize, 1);
  EXPECT_EQ(client.MaxOrderSize, 3);
  EXPECT_FLOAT_EQ(client.StartMoodMin, 0.75f);
  EXPECT_FLOAT_EQ(client.StartMoodMax, 0.95f);
  // One entry per mood band, four in each list; the order in the file is the order in the vector.
  EXPECT_THAT(client.MinTips, ElementsAre(0.f, 0.05f, 0.1f, 0.2f));
  EXPECT_THAT(client.MaxTips, ElementsAre(0.05f, 0.1f, 0.2f, 0.3f));
  EXPECT_FLOAT_EQ(client.FirstF, 0.4f);
  EXPECT_FLOAT_EQ(client.SecondF, 0.25f);
  EXPECT_FLOAT_EQ(client.HeroWaitTime, 30.f);
  EXPECT_FLOAT_EQ(client.PayWait, 8.f);
  // Fields left out keep their initial values.
  EXPECT_EQ(level.Vip.MaxOrderSize, 4);
  EXPECT_FLOAT_EQ(level.Vip.HeroWaitTime, 22.5f);
  // 0 and an empty list are the initial values: the reader does not fill a VIP's gaps from the
  // ordinary client.
  EXPECT_EQ(level.Vip.MinOrderSize, 0);
  EXPECT_THAT(level.Vip.MinTips, IsEmpty());

  ASSERT_EQ(level.NPCS.size(), 2u);
  const ConfigLevelNPC& cat = level.NPCS[0];
  EXPECT_EQ(cat.Type, NPCType::Cat);
  EXPECT_FLOAT_EQ(cat.MinTime, 10.f);
  EXPECT_FLOAT_EQ(cat.MaxTime, 20.f);
  EXPECT_EQ(cat.MaxCount, 2);
  EXPECT_FLOAT_EQ(cat.StartSpawnChanse, 0.1f);
  EXPECT_FLOAT_EQ(cat.EndSpawnChanse, 0.3f);
  EXPECT_FLOAT_EQ(cat.MoodChange, 0.8f);
  EXPECT_FLOAT_EQ(cat.StartLeftTime, 5.f);
  EXPECT_FLOAT_EQ(cat.EndLeftTime, 9.f);
  EXPECT_EQ(level.NPCS[1].Type, NPCType::Spider);
  EXPECT_FLOAT_EQ(level.NPCS[1].MoodChange, 1.f);

  ASSERT_EQ(level.Rechargeables.size(), 2u);
  const ConfigRechargeable& cake = level.Rechargeables[0];
  EXPECT_EQ(cake.Type, Ingredient::Cheesecake);
  EXPECT_EQ(cake.MaxCount, 6);
  EXPECT_FLOAT_EQ(cake.ReloadTime, 7.5f);
  EXPECT_EQ(cake.Cost, 5);
  EXPECT_EQ(cake.Price, 25);
  EXPECT_EQ(level.Rechargeables[1].Type, Ingredient::Cupcake);

  EXPECT_FLOAT_EQ(level.VIPSpawn.StartSpawnChanse, 0.05f);
  EXPECT_FLOAT_EQ(level.VIPSpawn.EndSpawnChanse, 0.15f);
  EXPECT_EQ(level.VIPSpawn.MaxCount, 2);
  EXPECT_FLOAT_EQ(level.VIPSpawn.MoodChange, 0.9f);
  EXPECT_FLOAT_EQ(cafe.Levels[1].DayTime, 90.f);
  EXPECT_FLOAT_EQ(cafe.Levels[1].VIPSpawn.MoodChange, 1.f);

  ASSERT_EQ(cafe.Achievements.size(), 2u);
  const AchievementConfig& served = cafe.Achievements[0];
  ASSERT_EQ(served.Levels.size(), 3u);
  EXPECT_EQ(served.Levels[0].Count, 10);
  EXPECT_EQ(served.Levels[0].PriceType, AchievementPriceType::Coin);
  EXPECT_EQ(served.Levels[0].PriceCount, 100);
  EXPECT_EQ(served.Levels[1].PriceType, AchievementPriceType::Crystal);
  // The printed price is PriceCount alone. The price type does not appear in the text.
  EXPECT_EQ(served.Levels[2].ToString(), "Count: 200, Price: 0");
  EXPECT_EQ(served.Type, AchievementType::NonAccumulated);
  EXPECT_EQ(served.Event, EventAchievementType::ClientServed);
  EXPECT_EQ(served.Discription, "Achievement_Served");
  // Stops before the name is read through a null pointer.
  ASSERT_NE(served.Image, nullptr);
  EXPECT_EQ(served.Image->name, "served_badge");
  EXPECT_EQ(served._viewPath, "Views/Served");
  EXPECT_TRUE(served._flameIco);
  EXPECT_EQ(cafe.Achievements[1].Event, EventAchievementType::GetTips);
  // An achievement without a picture is valid and has a null pointer, so users of Image must check
  // it.
  EXPECT_EQ(cafe.Achievements[1].Image, nullptr);

  ASSERT_EQ(cafe.Upgrades.size(), 2u);
  const UpgradeConfig& griddle = cafe.Upgrades[0];
  EXPECT_EQ(griddle.UpgradeItem(), "Griddle");
  EXPECT_EQ(griddle.ItemNameLocalizeKey(), "Upgrade_Griddle");
  EXPECT_EQ(griddle.AcsessLevel(), 3);
  ASSERT_EQ(griddle.Count(), 2);
  // Indexing the upgrade gives the record of one level, counted from 0; Count() above is the
  // number of such records.
  const UpgradeLevelConfig& first = griddle[0];
  // Keys() gives the names in the order of the map's slots, which matters to code that shows the
  // values as a list.
  EXPECT_EQ(first.Values.Keys(),
            (std::vector<std::string>{"CountUnits", "TimeCooking", "TimeBurn"}));
  EXPECT_FLOAT_EQ(first.Values.Get("TimeBurn"), 6.5f);
  EXPECT_FLOAT_EQ(first.PriceNext.Get("Coins"), 150.f);
  EXPECT_FLOAT_EQ(first.PriceNext.Get("Crystals"), 0.f);
  EXPECT_TRUE(first.TryGetMark("Count"));
  EXPECT_FALSE(first.TryGetMark("Speed"));
  engine::SpritePtr view;
  // The result goes into the argument, and the return value tells whether the entry exists. The
  // pointer is checked separately because an entry can exist without a picture.
  ASSERT_TRUE(griddle[1].TryGetSprites("UpgradeView", view));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name, "griddle_2");
  EXPECT_EQ(view->width, 140);
  // A null picture is an entry without a picture.
  EXPECT_TRUE(griddle[1].Sprites.ContainsKey("Spare"));
  EXPECT_EQ(griddle[1].Sprites.Get("Spare"), nullptr);
  EXPECT_EQ(cafe.Upgrades[1].UpgradeItem(), "MixerCup");
  // 0 is also the initial value, so an upgrade with no access level set is open from the start of
  // the count.
  EXPECT_EQ(cafe.Upgrades[1].AcsessLevel(), 0);

  EXPECT_EQ(game.Restaurants[1].RestaurantSceneKey, "Second");
  EXPECT_EQ(game.Restaurants[1].levelCondition, 30);
}

TEST_F(ConfigReaderTest, EmptyObjectGivesInitialValues) {
  ConfigGame game;
  // All fields are optional: an empty object is a success without an error, and the initial values
  // stand.
  EXPECT_TRUE(ReadConfigGame(ConfigJson::object(), game));
  EXPECT_EQ(game.LastAvailableRestaurant, 1);
  EXPECT_THAT(game.Restaurants, IsEmpty());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ConfigReaderTest, RootThatIsNotAnObjectIsOneError) {
  ConfigGame game;
  // With no object at the root there is no field to name, so the error has the document's name
  // alone and no path after it.
  EXPECT_FALSE(ReadConfigGame(ConfigJson::array({1, 2}), game));
  EXPECT_THAT(Errors(), ElementsAre("Game: expected an object, found a list."));
  EXPECT_EQ(game.LastAvailableRestaurant, 1);
}

// One wrong value each: the JSON pointer to replace, the value put there, the exact error line,
// and whether the field kept its initial value.
struct WrongValueCase {
  // List positions in the pointer count from 0 and are separated by slashes, while the error names
  // the same place as Restaurants[0].Price.
  const char* pointer;
  const char* value;  // JSON text
  // Compared as a whole line, so the document name, the path, the expected kind and the found
  // value are all part of the contract.
  const char* error;
  // Takes the whole configuration because each case looks at a different record. Several cases
  // also check a neighbouring field, to show that the fault did not spread.
  std::function<bool(const ConfigGame&)> keptInitial;

  // GoogleTest finds this function by its argument type and uses it to describe a failing case;
  // without it the struct would be printed as raw bytes.
  friend void PrintTo(const WrongValueCase& c, std::ostream* os) {
    *os << c.pointer << " = " << c.value;
  }
};

// These shortcuts use at(), so a record that the reader dropped gives an exception and a failed
// test instead of a read outside the list.
const RestaurantConfig& Cafe(const ConfigGame& g) { return g.Restaurants.at(0); }
const ConfigLevel& Level0(const ConfigGame& g) { return Cafe(g).Levels.at(0); }
const UpgradeLevelConfig& GriddleLevel0(const ConfigGame& g) {
  return Cafe(g).Upgrades.at(0).Levels.at(0);
}

// ConfigTest supplies the fixture and the log access, and the second base supplies GetParam().
class ConfigWrongValueTest : public ConfigTest,
                             public ::testing::WithParamInterface<WrongValueCase> {};

TEST_P(ConfigWrongValueTest, LogsOneErrorWithThePathAndKeepsTheInitialValue) {
  const WrongValueCase& c = GetParam();
  // Loaded afresh for each case, so the changes of one case cannot reach another.
  ConfigJson json = LoadFixture("every_record.json");
  // For objects this operator creates a missing key instead of failing. A mistyped pointer would
  // therefore add an unknown field, and the checks on the messages below would catch it.
  json[ConfigJson::json_pointer(c.pointer)] = ConfigJson::parse(c.value);

  ConfigGame game;
  EXPECT_FALSE(ReadConfigGame(json, game));

  // Matches a list of exactly one line, so a second error caused by the first would fail the case.
  EXPECT_THAT(Errors(), ElementsAre(c.error));
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_TRUE(c.keptInitial(game)) << c.pointer;
  // The rest of the file is still read.
  EXPECT_EQ(Cafe(game).RestaurantSceneKey, "Base");
  // These records stand after most of the replaced values, so they show that the reader did not
  // stop at the fault.
  EXPECT_EQ(Cafe(game).Upgrades.at(1).UpgradeItem(), "MixerCup");
  EXPECT_EQ(game.Restaurants.at(1).RestaurantSceneKey, "Second");
  EXPECT_EQ(game.Bonuses.at(1).Bonus, Money(100, 1));
}

// The cases cover numbers, texts, lists, enumerations, nested records and maps. The initial value
// is not 0 everywhere: levelCondition falls back to 30, though the fixture has 12. Amounts of
// money must fit 32 bits without a sign, so -5 and 4294967296, one more than the largest such
// number, get the same message. When the coins are wrong the crystals stay, which leaves Money(0,
// 3).
INSTANTIATE_TEST_SUITE_P(
    Fields, ConfigWrongValueTest,
    ::testing::Values(
        WrongValueCase{
            "/LastAvailableRestaurant", R"("two")",
            R"(Game: LastAvailableRestaurant: expected a whole number, found text "two".)",
            [](const ConfigGame& g) { return g.LastAvailableRestaurant == 1; }},
        WrongValueCase{"/Restaurants/0/levelCondition", "2.5",
                       "Game: Restaurants[0].levelCondition: expected a whole number, found 2.5.",
                       [](const ConfigGame& g) { return Cafe(g).levelCondition == 30; }},
        WrongValueCase{"/Restaurants/0/RestaurantNameKey", "7",
                       "Game: Restaurants[0].RestaurantNameKey: expected text, found 7.",
                       [](const ConfigGame& g) { return Cafe(g).RestaurantNameKey.empty(); }},
        WrongValueCase{
            "/Restaurants/0/Price/Coins", "-5",
            "Game: Restaurants[0].Price.Coins: expected a whole number not below 0, found -5.",
            [](const ConfigGame& g) { return Cafe(g).Price == Money(0, 3); }},
        WrongValueCase{"/Bonuses/0/Bonus/Crystals", "4294967296",
                       "Game: Bonuses[0].Bonus.Crystals: expected a whole number not below 0, "
                       "found 4294967296.",
                       [](const ConfigGame& g) { return g.Bonuses.at(0).Bonus == Money(50, 0); }},
        WrongValueCase{"/Restaurants/0/FoodAccessDays/1/Day", "-3",
                       "Game: Restaurants[0].FoodAccessDays[1].Day: expected a whole number not "
                       "below 0, found -3.",
                       [](const ConfigGame& g) { return Cafe(g).FoodAccessDays.at(1).Day == 0; }},
        WrongValueCase{
            "/Restaurants/0/FoodAccessDays/1/Food", R"("Bunn")",
            R"(Game: Restaurants[0].FoodAccessDays[1].Food: unknown Ingredient name "Bunn".)",
            [](const ConfigGame& g) {
              // The fixture has Tentacle here, so Bun, the enumerator with the value 0, can come
              // from the initial value alone.
              return Cafe(g).FoodAccessDays.at(1).Food == Ingredient::Bun;
            }},
        WrongValueCase{
            "/Restaurants/0/FoodAccessDays/1/Food", "63",
            "Game: Restaurants[0].FoodAccessDays[1].Food: no Ingredient has the value 63.",
            [](const ConfigGame& g) {
              // A number is checked against the enumerators too: 63 is a whole number but belongs
              // to no ingredient, so it is rejected like an unknown name.
              return Cafe(g).FoodAccessDays.at(1).Food == Ingredient::Bun;
            }},
        WrongValueCase{
            "/Restaurants/0/Levels/0/Client/MaxDeley", R"("slow")",
            R"(Game: Restaurants[0].Levels[0].Client.MaxDeley: expected a number, found text "slow".)",
            [](const ConfigGame& g) { return Level0(g).Client.MaxDeley == 0.f; }},
        WrongValueCase{
            "/Restaurants/0/Levels/0/Client/MinTips/1", R"("x")",
            R"(Game: Restaurants[0].Levels[0].Client.MinTips[1]: expected a number, found text "x".)",
            [](const ConfigGame& g) {
              // The faulty element becomes 0 but keeps its place: 0, 0.05, 0.1, 0.2 turns into 0,
              // 0, 0.1, 0.2. Leaving it out would move the later tips into the wrong mood band.
              return Level0(g).Client.MinTips == std::vector<float>{0.f, 0.f, 0.1f, 0.2f};
            }},
        WrongValueCase{"/Restaurants/0/Levels/0/VIPSpawn/MaxCount", "null",
                       "Game: Restaurants[0].Levels[0].VIPSpawn.MaxCount: expected a whole number, "
                       "found null.",
                       [](const ConfigGame& g) { return Level0(g).VIPSpawn.MaxCount == 0; }},
        WrongValueCase{
            "/Restaurants/0/Levels/0/NPCS/0/Type", "true",
            "Game: Restaurants[0].Levels[0].NPCS[0].Type: expected a NPCType name or number, found "
            "true.",
            [](const ConfigGame& g) { return Level0(g).NPCS.at(0).Type == NPCType::Bum; }},
        WrongValueCase{"/Restaurants/0/Levels/0/NPCS", "{}",
                       "Game: Restaurants[0].Levels[0].NPCS: expected a list, found an object.",
                       [](const ConfigGame& g) { return Level0(g).NPCS.empty(); }},
        WrongValueCase{"/Restaurants/0/Levels/0/Client", "[1, 2]",
                       "Game: Restaurants[0].Levels[0].Client: expected an object, found a list.",
                       [](const ConfigGame& g) { return Level0(g).Client.HeroWaitTime == 0.f; }},
        WrongValueCase{
            "/Restaurants/0/Levels/0/Rechargeables/0", "3",
            "Game: Restaurants[0].Levels[0].Rechargeables[0]: expected an object, found 3.",
            [](const ConfigGame& g) {
              // The element keeps its place, so the next one is still the second.
              const auto& r = Level0(g).Rechargeables;
              return r.size() == 2 && r[0].MaxCount == 0 && r[1].Type == Ingredient::Cupcake;
            }},
        WrongValueCase{
            "/Restaurants/0/Upgrades/0/_acsessLevel", R"("1")",
            R"(Game: Restaurants[0].Upgrades[0]._acsessLevel: expected a whole number, found text "1".)",
            [](const ConfigGame& g) {
              const UpgradeConfig& u = Cafe(g).Upgrades.at(0);
              // Digits inside quotes are text and are not converted. The name of the same upgrade
              // is still read.
              return u.AcsessLevel() == 0 && u.UpgradeItem() == "Griddle";
            }},
        WrongValueCase{
            "/Restaurants/0/Upgrades/0/Levels/0/Values/CountUnits", R"("two")",
            R"(Game: Restaurants[0].Upgrades[0].Levels[0].Values.CountUnits: expected a number, found text "two".)",
            [](const ConfigGame& g) {
              float v = 0;
              // A faulty map entry is left out, unlike a faulty list element, which stays as 0.
              // The lookup then reports the value as missing, and the next entry is still found.
              return !GriddleLevel0(g).TryGetValue("CountUnits", v) &&
                     GriddleLevel0(g).TryGetValue("TimeCooking", v);
            }},
        WrongValueCase{"/Restaurants/0/Upgrades/0/Levels/0/Values", "[2]",
                       "Game: Restaurants[0].Upgrades[0].Levels[0].Values: expected an object of "
                       "named values, found a list.",
                       [](const ConfigGame& g) { return GriddleLevel0(g).Values.Count() == 0; }},
        WrongValueCase{
            "/Restaurants/0/Upgrades/0/Levels/0/Marks/Count", "1",
            "Game: Restaurants[0].Upgrades[0].Levels[0].Marks.Count: expected true or false, found "
            "1.",
            [](const ConfigGame& g) { return !GriddleLevel0(g).Marks.ContainsKey("Count"); }},
        WrongValueCase{"/Restaurants/0/Upgrades/0/Levels/0/Sprites/UpgradeView", "5",
                       "Game: Restaurants[0].Upgrades[0].Levels[0].Sprites.UpgradeView: expected a "
                       "picture name, found 5.",
                       [](const ConfigGame& g) {
                         // The entry is missing altogether. A null in the file is different: it
                         // gives an entry whose picture is null.
                         return !GriddleLevel0(g).Sprites.ContainsKey("UpgradeView");
                       }},
        WrongValueCase{
            "/Restaurants/0/Achievements/0/_flameIco", R"("yes")",
            R"(Game: Restaurants[0].Achievements[0]._flameIco: expected true or false, found text "yes".)",
            [](const ConfigGame& g) { return !Cafe(g).Achievements.at(0)._flameIco; }},
        WrongValueCase{
            "/Restaurants/0/Achievements/0/Levels/0/PriceType", R"("Gold")",
            R"(Game: Restaurants[0].Achievements[0].Levels[0].PriceType: unknown AchievementPriceType name "Gold".)",
            [](const ConfigGame& g) {
              const auto& level = Cafe(g).Achievements.at(0).Levels.at(0);
              // Only the type falls back, to Null; the 100 beside it was read normally.
              return level.PriceType == AchievementPriceType::Null && level.PriceCount == 100;
            }},
        WrongValueCase{
            "/Restaurants/0/Achievements/1/Event", "18",
            "Game: Restaurants[0].Achievements[1].Event: no EventAchievementType has the value 18.",
            [](const ConfigGame& g) {
              // The fixture has GetTips here, so ClientServed shows that the field kept its
              // initial value and did not take the number 18.
              return Cafe(g).Achievements.at(1).Event == EventAchievementType::ClientServed;
            }}));

TEST_F(ConfigReaderTest, UnknownFieldsAreWarnedWithTheirPathAndDoNotFailTheRead) {
  ConfigJson json = LoadFixture("every_record.json");
  // Misspelled or invented names at three depths, next to the correct fields, which stay in place.
  json["Restaurants"][0]["Levels"][0]["Clinet"] = ConfigJson::object();
  json["Restaurants"][0]["Price"]["Coin"] = 5;
  json["Restaurants"][0]["Upgrades"][0]["Levels"][0]["Value"] = ConfigJson::object();

  ConfigGame game;
  // Still true, because warnings do not count as failure. Three unknown fields alone cannot make a
  // configuration unusable.
  EXPECT_TRUE(ReadConfigGame(json, game));
  // The order is that of reading, not of the changes above: the price comes before the levels and
  // the levels before the upgrades.
  EXPECT_THAT(Warnings(),
              ElementsAre("Game: Restaurants[0].Price.Coin: unknown field.",
                          "Game: Restaurants[0].Levels[0].Clinet: unknown field.",
                          "Game: Restaurants[0].Upgrades[0].Levels[0].Value: unknown field."));
  EXPECT_THAT(Errors(), IsEmpty());
  // The stray "Coin" leaves the amount from the real "Coins" field untouched.
  EXPECT_EQ(Cafe(game).Price, Money(1500, 3));
  EXPECT_EQ(Level0(game).Client.MaxOrderSize, 3);
}

TEST_F(ConfigReaderTest, ARecordInsideAnotherDocumentNamesThatDocumentAndPath) {
  // The context can start in the middle of another document. The reader appends its own fields to
  // this path, so "Type" is reported with the full path from the root of PlayerData.
  ConfigReadContext context("PlayerData", "Restaurants[1].Achievements[0]._config");
  AchievementConfig config;
  EXPECT_FALSE(ReadAchievementConfig(ConfigJson::parse(R"({"Type": "Sometimes", "Event": 2})"),
                                     config, context));
  EXPECT_THAT(Errors(), ElementsAre("PlayerData: Restaurants[1].Achievements[0]._config.Type: "
                                    "unknown AchievementType name \"Sometimes\"."));
  // Event comes after the faulty Type in the text and is still read, here by its number 2.
  EXPECT_EQ(config.Event, EventAchievementType::CoffeePrepared);
  EXPECT_EQ(context.ErrorCount(), 1);
  // The path is back at its starting point after the read, even though a field failed, so the same
  // context can go on to the next record.
  EXPECT_EQ(context.Path(), "Restaurants[1].Achievements[0]._config");
}

struct EnumCase {
  // JSON text, so a name carries its own quotes and a number has none.
  const char* json;
  Ingredient expected;

  // Lets a failing case show its JSON text, which is enough to recognise it.
  friend void PrintTo(const EnumCase& c, std::ostream* os) { *os << c.json; }
};

// Kept apart from ConfigWrongValueTest because its parameter has another type and these cases must
// all succeed.
class ConfigEnumTest : public ConfigTest, public ::testing::WithParamInterface<EnumCase> {};

TEST_P(ConfigEnumTest, IngredientReadsByNameOrNumber) {
  FoodAccessDay day;
  day.Food = Ingredient::Olive;  // not a case's answer, so a silent no-op cannot pass
  ConfigReadContext context("Game");
  // The case's text is placed into an object with one field, giving {"Food": "Bun"} or {"Food":
  // 47.0}.
  ASSERT_TRUE(ReadFoodAccessDay(
      ConfigJson::parse(std::string(R"({"Food": )") + GetParam().json + "}"), day, context));
  EXPECT_EQ(day.Food, GetParam().expected);
  EXPECT_THAT(Errors(), IsEmpty());
}

// Each ingredient appears once by name and once by number, and both must give the same enumerator.
// 47.0 is accepted because it has no fraction, so it counts as the whole number 47.
INSTANTIATE_TEST_SUITE_P(NamesAndNumbers, ConfigEnumTest,
                         ::testing::Values(EnumCase{R"("Bun")", Ingredient::Bun},
                                           EnumCase{"0", Ingredient::Bun},
                                           EnumCase{R"("Tetacle")", Ingredient::Tetacle},
                                           EnumCase{"23", Ingredient::Tetacle},
                                           EnumCase{R"("Tentacle")", Ingredient::Tentacle},
                                           EnumCase{"47.0", Ingredient::Tentacle},
                                           EnumCase{R"("MexicanCup")", Ingredient::MexicanCup},
                                           EnumCase{"62", Ingredient::MexicanCup}));

TEST_F(ConfigReaderTest, EnumNamesAreExactAndCaseSensitive) {
  ConfigReadContext context("Game");
  FoodAccessDay day;
  // Three kinds of wrong value: a name in the wrong case, a number below the range and a number
  // with a fraction.
  EXPECT_FALSE(ReadFoodAccessDay(ConfigJson::parse(R"({"Food": "bun"})"), day, context));
  EXPECT_FALSE(ReadFoodAccessDay(ConfigJson::parse(R"({"Food": -1})"), day, context));
  EXPECT_FALSE(ReadFoodAccessDay(ConfigJson::parse(R"({"Food": 2.5})"), day, context));
  // The context adds up errors over several reads, one for each call here, so its count is not
  // that of the last read alone.
  EXPECT_EQ(context.ErrorCount(), 3);
  // None of the three failures changed the field, which still has the initial value of a new
  // FoodAccessDay.
  EXPECT_EQ(day.Food, Ingredient::Bun);
}

TEST_F(ConfigReaderTest, MapsReadInThePlainFormAndInTheStoredForm) {
  // Builds a map whose slots are not in the order of the Add calls. The entries take the slots 0,
  // 1 and 2, Remove frees slot 1, and TimeCooking then moves into it, ahead of Cost.
  SerializableDictionary<std::string, float> stored;
  stored.Add("CountUnits", 3.f);
  stored.Add("TimeBurn", 9.f);
  stored.Add("Cost", 4.5f);
  stored.Remove("TimeBurn");
  stored.Add("TimeCooking", 2.f);  // reuses the freed slot
  ConfigJson level = ConfigJson::object();
  // One record mixes both forms: Values has the stored form that ToJson writes, and PriceNext has
  // plain names with values. The reader must tell them apart for each map.
  level["Values"] = stored.ToJson();
  level["PriceNext"] = ConfigJson::parse(R"({"Coins": 150, "Crystals": 2})");

  UpgradeLevelConfig read;
  ConfigReadContext context("Game");
  ASSERT_TRUE(ReadUpgradeLevelConfig(level, read, context));
  EXPECT_THAT(Errors(), IsEmpty());
  // The stored map is used as stored: same slots, same order, same fields.
  EXPECT_EQ(read.Values.ToJson(), stored.ToJson());
  // The slot order, not the order of adding, in which TimeCooking came last. Reading the entries
  // one by one into a new map could lose this.
  EXPECT_EQ(read.Values.Keys(), (std::vector<std::string>{"CountUnits", "TimeCooking", "Cost"}));
  EXPECT_FLOAT_EQ(read.Values.Get("Cost"), 4.5f);
  // In the plain form each name in the object becomes one key with its value.
  EXPECT_EQ(read.PriceNext.Keys(), (std::vector<std::string>{"Coins", "Crystals"}));
  EXPECT_FLOAT_EQ(read.PriceNext.Get("Crystals"), 2.f);
}

TEST_F(ConfigReaderTest, ACorruptStoredMapIsOneErrorAndAnEmptyMap) {
  SerializableDictionary<std::string, float> stored;
  stored.Add("CountUnits", 3.f);
  ConfigJson level = ConfigJson::object();
  level["Values"] = stored.ToJson();
  // Damages the links between the slots and leaves the keys and values alone. The list has the
  // positions 0 to 2, so a link to 7 leads outside it.
  level["Values"]["_Next"] = ConfigJson::array({7, 7, 7});

  UpgradeLevelConfig read;
  ConfigReadContext context("Game");
  EXPECT_FALSE(ReadUpgradeLevelConfig(level, read, context));
  // Stops here unless there is exactly one error, since the next line reads the first entry.
  ASSERT_EQ(Errors().size(), 1u);
  // Compares the beginning alone: the document, the path and the kind of fault are fixed, and the
  // detail after the colon is left open.
  EXPECT_THAT(Errors()[0], StartsWith("Game: Values: unreadable stored map: "));
  // The entry CountUnits was itself intact, yet nothing is rescued from a damaged map: it comes
  // back empty, so callers never see half of it.
  EXPECT_EQ(read.Values.Count(), 0);
}

}  // namespace

// The stored JSON form of the progress record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "data/progress/PlayerJson.h"
#include "support/HeadlessFixture.h"

namespace {

using json = nlohmann::ordered_json;

// Lists the keys in the order they were written, since ordered_json keeps insertion order.
// Comparing the list with a literal one therefore fails on a missing, an added and a moved key
// alike. Pass only objects: key() throws for the elements of an array.
std::vector<std::string> KeysOf(const json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

// A record with content at each nesting depth, used by both the writing and the round-trip test.
// The numbers here are repeated in their expectations (1500 and 7 for the money, 120.5 and 99 for
// the costs), so a value changed here has to be changed there as well.
PlayerData FullRecord() {
  PlayerData p;
  RestaurantData cafe;
  cafe.IsOpen = true;
  cafe.DayNumber = 12;
  cafe.Level = 7;
  cafe.Coints = 4321;
  cafe.Recharge.push_back({Ingredient::Cheesecake, 3});
  cafe.Levels.Add("Griddle", 2);
  cafe.Levels.Add("Plate", 1);
  AchievementConfig config;
  config.Levels = {{10, AchievementPriceType::Coin, 50}, {20, AchievementPriceType::Crystal, 1}};
  config.Event = EventAchievementType::CoffeePrepared;
  config.Type = AchievementType::NonAccumulated;
  config.Discription = "Achievement_Coffee";
  auto date = AchievementDate::InitNew(config);
  // Level 1 with one reward not yet collected: the round-trip test relies on this pair, because
  // the current target is then still the first level's 10 and not the second level's 20.
  date._level = 1;
  date._counter = 4;
  date._countDo = 1;
  cafe.Achievements.push_back(date);
  cafe.CatTutorial = true;
  p.Restaurants.push_back(cafe);
  // The second café stays as constructed, so the text also holds a restaurant with nothing filled
  // in.
  p.Restaurants.emplace_back();
  p.Money = {1500, 7};
  p.Tutorial.TutorialFood = {Ingredient::Tomato, Ingredient::Sauce};
  p.Tutorial.TutorialFoodType = {FoodType::Powdering};
  p.Tutorial.TutorialDays = {true, false};
  p.LastSession = "12/23/2026 9:00:00 AM";
  p.Combo = -2;
  p.MusicOn = false;
  p.LastAchiviementGet = "12/20/2026 8:00:00 PM";
  p.AdaptiveBalans.LastCosts = {120.5f, 99.f};
  // Asking for index 1 creates records 0 and 1, which gives the size of 2 checked below. The
  // shared record gets its costs before this call because record 0 takes it over at the moment it
  // is created, and only when it holds earnings.
  p.AdaptiveBalansPrersonal(1).pow = -3;
  return p;
}

class ProgressJsonTest : public HeadlessTest {};

// The literal lists fix the stored spelling of the keys, odd ones such as "Coints" and
// "LastAchiviementGet" included. After a renaming, an older text would lack the new key, and a
// missing key leaves its field at the constructed value, so the player's progress in it would be
// lost.
TEST_F(ProgressJsonTest, WritesEveryRecordWithItsKeysInOrder) {
  const json j = PlayerDataToJson(FullRecord());
  EXPECT_EQ(KeysOf(j), (std::vector<std::string>{"Restaurants", "Money", "Tutorial", "LastSession",
                                                 "Combo", "MusicOn", "Rate", "LastAchiviementGet",
                                                 "AdaptiveBalans", "_adaptiveBalansPrersonal"}));
  const json& cafe = j["Restaurants"][0];
  EXPECT_EQ(KeysOf(cafe), (std::vector<std::string>{"IsOpen", "DayNumber", "Level", "Coints", "Recharge",
                                                    "Levels", "Achievements", "CatTutorial", "TutorialDay"}));
  // The levels are stored as the inner arrays and counters of their hash table, not as a plain
  // object of names and levels. These parts have to agree with each other when they are read back.
  EXPECT_EQ(KeysOf(cafe["Levels"]), (std::vector<std::string>{"_Buckets", "_HashCodes", "_Next", "_Count",
                                                              "_Version", "_FreeList", "_FreeCount", "_Keys",
                                                              "_Values"}));
  EXPECT_EQ(KeysOf(cafe["Achievements"][0]),
            (std::vector<std::string>{"_config", "_level", "_counter", "_countDo"}));
  // The expected value is parsed into the same ordered type, so this comparison covers the order
  // of the keys too.
  EXPECT_EQ(cafe["Recharge"][0], json::parse(R"({"Ingredient":10,"Count":3})"));
  EXPECT_EQ(KeysOf(j["Tutorial"]),
            (std::vector<std::string>{"TutorialDay", "TutorialDays", "CatTutorials", "TutorialFood",
                                      "TutorialFoodType", "TutorialAchievement", "TutorialUpgrade"}));
  // Enum values are stored as numbers, here 3 for Tomato and 59 for Sauce. Renumbering the enum
  // would change the meaning of texts already saved.
  EXPECT_EQ(j["Tutorial"]["TutorialFood"], json::parse("[3, 59]"));
  EXPECT_EQ(j["Money"], json::parse(R"({"Coins":1500,"Crystals":7})"));
  // Floats in their short form, and only the stored fields of the balance record.
  EXPECT_EQ(j["AdaptiveBalans"].dump(), R"({"LastCosts":[120.5,99.0],"delta":0.95,"pow":0})");
  EXPECT_EQ(j["_adaptiveBalansPrersonal"].size(), 2u);
}

// Writing, reading and writing again must give the same text, which compares all stored fields at
// once without an equality operator for the record. A field that the writer leaves out would go
// unnoticed, so the checks after it look at the restored record itself.
TEST_F(ProgressJsonTest, TextReadsBackToTheSameRecord) {
  const std::string text = PlayerDataToText(FullRecord());
  PlayerData read;
  std::string error;
  ASSERT_TRUE(PlayerDataFromText(text, read, error)) << error;
  EXPECT_EQ(PlayerDataToText(read), text);
  // A lookup by name works only if the restored buckets, hash codes and links still form a usable
  // table.
  EXPECT_EQ(read.Restaurants[0].Levels.Get("Griddle"), 2);
  EXPECT_EQ(read.Restaurants[0].Achievements[0].CurrentTarget(), 10);
  // The scale is delta raised to pow: 0.95 to the power of -3 is about 1.166. A wrong sign or a
  // lost digit in either field would show here.
  EXPECT_FLOAT_EQ(read._adaptiveBalansPrersonal[1].Sceler(), std::pow(0.95f, -3.f));
}

// No key is required at any depth. The café read from {"Level":3} is otherwise a newly constructed
// one, closed and without item levels, and Money keeps its zero crystals.
TEST_F(ProgressJsonTest, MissingKeysKeepTheirConstructedValues) {
  PlayerData read;
  std::string error;
  ASSERT_TRUE(PlayerDataFromText(R"({"Money":{"Coins":5},"Restaurants":[{"Level":3}]})", read, error)) << error;
  EXPECT_EQ(read.Money, Money(5, 0));
  EXPECT_TRUE(read.MusicOn);
  EXPECT_FLOAT_EQ(read.AdaptiveBalans.delta, 0.95f);
  ASSERT_EQ(read.Restaurants.size(), 1u);
  EXPECT_EQ(read.Restaurants[0].Level, 3);
  EXPECT_FALSE(read.Restaurants[0].IsOpen);
  EXPECT_EQ(read.Restaurants[0].Levels.Count(), 0);
}

// Broken syntax and values of the wrong kind refuse the whole text, and the message gives the path
// to the value, with array indices. A fraction such as 1.5 counts as the wrong kind, whereas a
// whole number that is merely too large is clamped, as the next test shows.
TEST_F(ProgressJsonTest, UnreadableTextsNameWhatIsWrong) {
  struct Case {
    const char* text;
    // Only a part of the message, so the rest of its wording may change without breaking the test.
    const char* fragment;
  };
  const Case cases[] = {
      {"", "not valid JSON"},
      {R"({"Money": {"Coins": 5)", "not valid JSON"},
      {R"({"Combo": 1e400})", "not valid JSON"},  // a number no double holds
      {"[1, 2]", "expected an object"},
      {R"({"Combo": "three"})", "Combo: expected a whole number"},
      {R"({"MusicOn": 1})", "MusicOn: expected true or false"},
      {R"({"Restaurants": {}})", "Restaurants: expected an array"},
      {R"({"Restaurants": [{}, {"Recharge": [{"Count": 1.5}]}]})", "Restaurants[1].Recharge[0].Count"},
      {R"({"Restaurants": [{"Levels": {"_Buckets": [0, 0, 0]}}]})", "Restaurants[0].Levels"},
      {R"({"Tutorial": {"TutorialFood": ["Bun"]}})", "Tutorial.TutorialFood[0]"},
  };
  for (const Case& c : cases) {
    // A new record and a new error string for each case, so that a message left from the previous
    // text cannot satisfy the search.
    PlayerData read;
    std::string error;
    EXPECT_FALSE(PlayerDataFromText(c.text, read, error)) << c.text;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " -> " << error;
  }
}

// A whole number outside its field's range costs that field, not the record: it is clamped, with
// one warning that names it, and every other field reads as stored.
TEST_F(ProgressJsonTest, OutOfRangeNumbersAreClampedOneFieldAtATime) {
  struct Case {
    const char* member;  // a member of the record, as JSON
    const char* field;   // its path in the warning
    // Checks the clamped field and, where the case has one, its neighbour. It is a std::function
    // because some of the lambdas capture kMax, which a plain function pointer does not allow.
    std::function<bool(const PlayerData&)> clamped;
  };
  const int kMax = std::numeric_limits<int>::max();
  // The numbers lie just outside their ranges: 4294967296 is one more than an unsigned 32-bit
  // field holds and reads as 4294967295. Combo stops at -2147483647 rather than at the lowest int,
  // so its negation always fits an int.
  const Case cases[] = {
      {R"("Money": {"Coins": -1, "Crystals": 7})", "Money.Coins: -1 is outside 0..4294967295; read as 0.",
       [](const PlayerData& p) { return p.Money == Money(0, 7); }},
      {R"("Money": {"Crystals": 4294967296})", "Money.Crystals: 4294967296 is outside",
       [](const PlayerData& p) { return p.Money.Crystals == 4294967295u; }},
      {R"("Combo": -2147483648)", "Combo: -2147483648 is outside -2147483647..2147483647",
       [&](const PlayerData& p) { return p.Combo == -kMax; }},
      {R"("Restaurants": [{"DayNumber": 2147483648, "Level": 4}])", "Restaurants[0].DayNumber",
       [&](const PlayerData& p) { return p.Restaurants.at(0).DayNumber == kMax && p.Restaurants[0].Level == 4; }},
      {R"("Restaurants": [{"Recharge": [{"Ingredient": 10, "Count": -3}]}])",
       "Restaurants[0].Recharge[0].Count: -3 is outside 0..2147483647; read as 0.",
       [](const PlayerData& p) {
         const RechargeStatus& r = p.Restaurants.at(0).Recharge.at(0);
         return r.Count == 0 && r.Ingredient == Ingredient::Cheesecake;
       }},
      {R"("Restaurants": [{"Achievements": [{"_level": 1, "_countDo": -1}]}])",
       "Restaurants[0].Achievements[0]._countDo",
       [](const PlayerData& p) {
         const AchievementDate& a = p.Restaurants.at(0).Achievements.at(0);
         return a._countDo == 0 && a._level == 1;
       }},
  };
  for (const Case& c : cases) {
    // The log outlives each pass of the loop; without clearing it, the count of exactly one
    // warning would include those of earlier cases.
    log.Clear();
    // The tested member stands between two known ones, which shows that reading goes on after the
    // clamped number. MusicOn is stored as false because true is its constructed value and would
    // prove nothing.
    const std::string text =
        std::string(R"({"LastSession": "12/23/2026 9:00:00 AM", )") + c.member + R"(, "MusicOn": false})";
    PlayerData read;
    std::string error;
    ASSERT_TRUE(PlayerDataFromText(text, read, error)) << text << " -> " << error;
    EXPECT_TRUE(c.clamped(read)) << text;
    EXPECT_EQ(read.LastSession, "12/23/2026 9:00:00 AM") << "the rest is kept: " << text;
    EXPECT_FALSE(read.MusicOn) << text;
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << text;
    EXPECT_NE(warnings[0].find(std::string("PlayerData: ") + c.field), std::string::npos) << warnings[0];
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << text;
  }
}

// Asking for café 2 fills the list up to that index, so records 0, 1 and 2 exist afterwards. Only
// record 0 inherits the shared one; the others start empty.
TEST_F(ProgressJsonTest, AdaptiveBalanceRecordsAreCreatedOnFirstUse) {
  PlayerData p;
  p.AdaptiveBalans.LastCosts = {300.f};
  p.AdaptiveBalans.pow = 2;
  EXPECT_EQ(p.AdaptiveBalansPrersonal(2).pow, 0);
  ASSERT_EQ(p._adaptiveBalansPrersonal.size(), 3u);
  EXPECT_EQ(p._adaptiveBalansPrersonal[0].pow, 2) << "café 0 takes over the former shared record";
  EXPECT_TRUE(p._adaptiveBalansPrersonal[1].LastCosts.empty());

  PlayerData fresh;
  // Whether there is something to take over depends on LastCosts and not on pow, so this 5 is
  // dropped and café 0 starts at 0.
  fresh.AdaptiveBalans.pow = 5;  // no earnings: nothing to take over
  EXPECT_EQ(fresh.AdaptiveBalansPrersonal(0).pow, 0);
}

}  // namespace

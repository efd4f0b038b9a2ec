// The quick road between the progress record and its stored text (PlayerText.h), held against
// the tree writer and reader it stands in for.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "data/progress/PlayerJson.h"
#include "data/progress/PlayerText.h"
#include "platform/Resources.h"
#include "support/HeadlessFixture.h"

namespace {

using json = nlohmann::ordered_json;
using namespace std::string_literals;

// Every stored field set, with texts and numbers that are easy to write wrongly.
PlayerData RichRecord() {
  PlayerData p;
  RestaurantData cafe;
  cafe.IsOpen = true;
  // The two ends of int: the lowest value, -2147483648, has no positive counterpart in int, so a
  // writer that negates before printing its digits would go wrong here.
  cafe.DayNumber = std::numeric_limits<int>::max();
  cafe.Level = std::numeric_limits<int>::min();
  cafe.Coints = -5;
  cafe.Recharge = {{Ingredient::Cheesecake, 3}, {Ingredient::Bun, 0}};
  // Five items go in and two come out again, which leaves three entries and two free slots. Later
  // tests count on both numbers, through "_FreeCount":2 in the text and Count() == 3 after
  // reading.
  for (const char* item : {"Griddle", "Plate", "Mixer", "CoffeeMachine", "Tomato"}) cafe.Levels.Add(item, 2);
  cafe.Levels.Remove("Plate");  // free slots
  cafe.Levels.Remove("Tomato");

  AchievementConfig config;
  config.Levels = {{10, AchievementPriceType::Coin, 50}, {20, AchievementPriceType::Crystal, 1}};
  config.Type = AchievementType::NonAccumulated;
  config.Event = EventAchievementType::CoffeePrepared;
  // The space after \x07 also ends the hex escape; without it the d and e of "delete" would be
  // taken as more hex digits.
  config.Discription = "quote \" backslash \\ slash / tab \t newline \n bell \x07 delete \x7f";
  // The text holds a picture by its name, and the name has to lead back to a sprite on reading.
  // The resource root must therefore be set before this record is built.
  config.Image = engine::Resources::LoadSprite("NewFoodViewer/Bun");
  config._viewPath = "Achievements/Кофе ☕ 🍰";
  config._flameIco = true;
  AchievementDate date = AchievementDate::InitNew(config);
  date._level = 1;
  date._counter = 4;
  date._countDo = 1;
  cafe.Achievements = {date, AchievementDate{}};
  cafe.CatTutorial = true;
  cafe.TutorialDay = true;
  p.Restaurants = {cafe, RestaurantData{}};

  // 4294967295 does not fit in an int, so a writer that passes the amount through int would show
  // it as negative.
  p.Money = {std::numeric_limits<uint32_t>::max(), 0};
  p.Tutorial.TutorialDay = true;
  p.Tutorial.TutorialDays = {true, false, true};
  p.Tutorial.CatTutorials = {false};
  p.Tutorial.TutorialFood = {Ingredient::Tomato, Ingredient::Sauce};
  p.Tutorial.TutorialFoodType = {FoodType::Powdering};
  p.Tutorial.TutorialAchievement = true;
  // Built with a length because a plain "\0" literal would give an empty string. The loop adds
  // 0x01 to 0x1f, 32 characters with the NUL.
  std::string controls(1, '\0');  // every control character
  for (char c = 1; c < 0x20; ++c) controls += c;
  p.LastSession = controls;
  p.Combo = -2;
  p.MusicOn = false;
  p.Rate = true;
  p.LastAchiviementGet = "12/20/2026 8:00:00 PM";
  // Short forms, exponents, integral values, and one whose library form is not the shortest.
  p.AdaptiveBalans.LastCosts = {0.1f,  120.5f, 1e-7f, 3.4e38f, 99.f,  -0.f,  0.0010078369f,
                                123456789.f, 1e15f, 1e16f, 1e-4f, 1e-5f, 7e-45f, -2.5f,
                                std::numeric_limits<float>::max(), std::numeric_limits<float>::min()};
  p.AdaptiveBalans.pow = 3;
  p.AdaptiveBalansPrersonal(1).pow = -3;
  p._adaptiveBalansPrersonal[1].LastCosts = {800.f, 900.5f};
  p._adaptiveBalansPrersonal[1].delta = 0.9f;
  return p;
}

// The text as the tree writer stores it (invalid UTF-8 replaced, as PlayerDataToText does).
std::string TreeText(const PlayerData& p) {
  return PlayerDataToJson(p).dump(-1, ' ', false, json::error_handler_t::replace);
}

// The result of one reading in a form that can be compared. Holding the record as text lets two
// NaN fields match, since both are written as null, while as floats they would be unequal.
struct Outcome {
  bool ok = false;
  std::string error;   // when not ok
  std::string stored;  // the record read, as the tree writes it, when ok
};

// The record is taken by value, so a reading that fails halfway changes just this copy.
Outcome TreeRead(const std::string& text, PlayerData player) {
  Outcome out;
  try {
    out.ok = PlayerDataFromJson(json::parse(text), player, out.error);
  } catch (const json::exception& e) {
    // ExpectSameAsTreeReader compares this message word for word with the one from
    // PlayerDataFromText, so the prefix has to change in both places together.
    out.error = std::string("not valid JSON: ") + e.what();
  }
  if (out.ok) out.stored = TreeText(player);
  return out;
}

// Goes through the public entry point, so a text the quick reader refuses is covered here too.
Outcome Read(const std::string& text, PlayerData player) {
  Outcome out;
  out.ok = PlayerDataFromText(text, player, out.error);
  if (out.ok) out.stored = TreeText(player);
  return out;
}

// A record that texts are read over, so that members missing from a text show.
PlayerData Start() {
  // With {"Money":{"Crystals":9}}, for example, the result shows whether Coins kept its 11 or was
  // reset.
  PlayerData p;
  p.Money = {11, 22};
  p.Tutorial.TutorialDays = {true};
  p.Combo = 5;
  p.LastSession = "before";
  p.AdaptiveBalans.LastCosts = {1.f};
  return p;
}

// Both readers start from equal records and must agree on success, on the exact error wording and
// on the resulting record. After a failure the stored texts are both empty, so the error decides.
void ExpectSameAsTreeReader(const std::string& text) {
  const Outcome expected = TreeRead(text, Start());
  const Outcome got = Read(text, Start());
  EXPECT_EQ(got.ok, expected.ok) << text << "\n" << expected.error;
  EXPECT_EQ(got.error, expected.error) << text;
  EXPECT_EQ(got.stored, expected.stored) << text;
}

class ProgressTextTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // RichRecord and the readers look pictures up by name below this folder.
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  }
};

TEST_F(ProgressTextTest, WritesTheTreeWritersTextByteForByte) {
  PlayerData nonFinite;
  // JSON has no form for NaN or infinity, and the library writes both as null.
  nonFinite.AdaptiveBalans.LastCosts = {std::nanf(""), std::numeric_limits<float>::infinity()};
  nonFinite.AdaptiveBalans.delta = -std::numeric_limits<float>::infinity();
  const PlayerData records[] = {PlayerData{}, RichRecord(), nonFinite};
  for (const PlayerData& record : records) {
    std::string text;
    // Calling the quick writer directly proves that it took the record itself; PlayerDataToText
    // alone would not show which road was used.
    ASSERT_TRUE(WritePlayerText(record, text));
    EXPECT_EQ(text, PlayerDataToJson(record).dump());
    EXPECT_EQ(PlayerDataToText(record), text);
  }

  // The rich record really holds the hard cases.
  const std::string rich = PlayerDataToText(RichRecord());
  // Pieces of the expected text as raw bytes, so a doubled backslash here is one in the output.
  // 123456789 appears as 123456792.0 because floats of that size are 8 apart.
  const char* forms[] = {
      "\"\\u0000\\u0001",                  // control characters, NUL first
      "\\b\\t\\n\\u000b\\f\\r",
      "\\u001f\"",
      "quote \\\" backslash \\\\ slash /",
      "\x7f",                               // not escaped
      "Кофе ☕ 🍰",                          // UTF-8 as it is
      "\"Image\":\"NewFoodViewer/Bun\"",
      "[0.1,120.5,1e-07,3.4e+38,99.0,-0.0,",
      "0.0010078369000000001",              // the library's form, not the shortest
      "123456792.0",
      "\"_FreeCount\":2",                   // the map's free slots
  };
  for (const char* form : forms) EXPECT_NE(rich.find(form), std::string::npos) << form;
  EXPECT_NE(PlayerDataToText(nonFinite).find("\"LastCosts\":[null,null],\"delta\":null"), std::string::npos);
}

TEST_F(ProgressTextTest, ReadsItsOwnTextBackWithoutTheTreeReader) {
  const PlayerData rich = RichRecord();
  const std::string text = PlayerDataToText(rich);
  PlayerData read;
  // A refusal here would still load through PlayerDataFromText, but by the slower road, so the
  // quick reader is called directly.
  ASSERT_TRUE(ReadPlayerText(text, read)) << "the quick reader takes every text the game writes";
  EXPECT_EQ(TreeText(read), text);
  ASSERT_TRUE(read.Restaurants[0].Achievements[0]._config.Image);
  EXPECT_EQ(read.Restaurants[0].Achievements[0]._config.Image->name, "NewFoodViewer/Bun");
  EXPECT_EQ(read.Restaurants[0].Achievements[1]._config.Image, nullptr);
  EXPECT_EQ(read.Restaurants[0].Levels.Count(), 3);
  EXPECT_EQ(read.Restaurants[0].Levels.Get("Mixer"), 2);
  EXPECT_EQ(read.LastSession, rich.LastSession);
  // Entry 5 was stored as -0.f. It compares equal to 0.f, so the sign bit has to be looked at.
  EXPECT_TRUE(std::signbit(read.AdaptiveBalans.LastCosts[5]));
  // An empty log shows that the map, free slots included, was accepted as stored, without the
  // rebuild warning.
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ProgressTextTest, NonFiniteFloatsReadBackAsNaN) {
  PlayerData p;
  p.AdaptiveBalans.LastCosts = {std::nanf(""), 2.f};
  // Infinity is written as null like NaN, so it comes back as NaN: its sign and kind are lost in
  // the text.
  p.AdaptiveBalans.delta = std::numeric_limits<float>::infinity();
  const std::string text = PlayerDataToText(p);

  PlayerData quick;
  ASSERT_TRUE(ReadPlayerText(text, quick));
  PlayerData tree;
  std::string error;
  ASSERT_TRUE(PlayerDataFromJson(json::parse(text), tree, error)) << error;
  // NaN is unequal to itself, hence isnan instead of a comparison of the two records.
  for (const PlayerData* read : {&quick, &tree}) {
    EXPECT_TRUE(std::isnan(read->AdaptiveBalans.LastCosts[0]));
    EXPECT_EQ(read->AdaptiveBalans.LastCosts[1], 2.f);
    EXPECT_TRUE(std::isnan(read->AdaptiveBalans.delta));
  }
}

TEST_F(ProgressTextTest, InvalidUtf8IsSavedAsReplacementCharacters) {
  PlayerData p;
  // 0xff cannot occur in UTF-8, and the next text stops after two bytes of a three-byte character.
  p.LastSession = "ok\xff";
  p.LastAchiviementGet = "cut \xe2\x82";
  std::string quick;
  EXPECT_FALSE(WritePlayerText(p, quick));

  std::string text;
  ASSERT_NO_THROW(text = PlayerDataToText(p));
  EXPECT_EQ(text, TreeText(p));
  // Two texts are damaged, yet one save gives one warning.
  EXPECT_EQ(log.Count("not valid UTF-8"), 1);
  PlayerData read;
  std::string error;
  ASSERT_TRUE(PlayerDataFromText(text, read, error)) << error;
  // EF BF BD is U+FFFD, the replacement character, which is valid UTF-8 and so reads back
  // normally.
  EXPECT_EQ(read.LastSession, "ok\xEF\xBF\xBD");
}

TEST_F(ProgressTextTest, ReadsEveryTextAsTheTreeReaderDoes) {
  struct Case {
    // A std::string and not a C string, because one case ends in a NUL byte that must count as
    // part of the text.
    std::string text;
    bool quick;  // the quick reader takes it, rather than leaving it to the tree reader
  };
  // Valid JSON nested 200 arrays deep in an unknown member; the quick reader hands it over instead
  // of following it down.
  const std::string deep = "{\"Unknown\":" + std::string(200, '[') + std::string(200, ']') + ",\"Combo\":1}";
  // Several numbers sit one step past a limit: 2147483648 and -2147483649 for int, 4294967296 for
  // uint32_t. 16777217 is 2^24 + 1, which a float rounds to 16777216. The bytes ed a0 80 spell a
  // lone surrogate, which UTF-8 forbids. Note that -0 is quick for Combo but not for the unsigned
  // Coins.
  const Case cases[] = {
      // Read by the quick reader.
      {"{}", true},
      {" \n\t{ \"Combo\" : -7 ,\r\n \"Money\" : { \"Coins\" : 0 } } \n", true},
      {R"({"Unknown":{"a":[1,-2.5e3,true,false,null,"x\u00e9",{}],"b":[]},"Combo":1})", true},
      {R"({"LastSession":"a\"b\\c\/d\b\f\n\r\t\u0041\u00e9\u20ac\u0000"})", true},
      {R"({"LastSession":null,"LastAchiviementGet":null})", true},
      {R"({"AdaptiveBalans":{"delta":1,"LastCosts":[16777217,-3,1E2,2.5e-3,0.1,-0]}})", true},
      {R"({"AdaptiveBalans":{"pow":2}})", true},
      {R"({"Money":{"Crystals":9}})", true},
      {R"({"Tutorial":{"TutorialUpgrade":true}})", true},
      {R"({"Combo":-0})", true},
      {"{\"LastSession\":\"Кофе ☕ 🍰\"}", true},
      {R"({"Restaurants":[{"Level":3},{}],"_adaptiveBalansPrersonal":[{},{"pow":1}]})", true},
      // Read by the tree reader: members named twice, rare forms.
      {R"({"Money":{"Coins":1},"Money":{"Crystals":2}})", false},
      {R"({"Tutorial":{"TutorialDay":true},"Tutorial":{}})", false},
      {R"({"Combo":1,"Combo":2})", false},
      {R"({"Restaurants":[{"Level":1,"Level":2}]})", false},
      {"\xEF\xBB\xBF{\"Combo\":3}", false},
      {R"({"Comb\u006f":4})", false},
      {R"({"LastSession":"\ud83c\udf70"})", false},
      {R"({"AdaptiveBalans":{"delta":18446744073709551616}})", false},
      {R"({"AdaptiveBalans":{"delta":1e400}})", false},
      {R"({"Money":{"Coins":-0}})", false},
      {deep, false},
      // Faults, worded by the tree reader.
      {"", false},
      {"  ", false},
      {"{", false},
      {R"({"Combo":1,})", false},
      {"[1,2]", false},
      {"null", false},
      {R"({"Combo":01})", false},
      {R"({"Combo":1.0})", false},
      {R"({"Combo":1e2})", false},
      {R"({"Combo":"three"})", false},
      {R"({"Combo":2147483648})", false},
      {R"({"Combo":-2147483649})", false},
      {R"({"Combo":-})", false},
      {R"({"Combo":tru})", false},
      {R"({"Money":{"Coins":-1}})", false},
      {R"({"Money":{"Crystals":4294967296}})", false},
      {R"({"Money":[]})", false},
      {R"({"MusicOn":1})", false},
      {R"({"LastSession":5})", false},
      {"{\"LastSession\":\"a\x01z\"}", false},
      {"{\"LastSession\":\"\xff\"}", false},
      {"{\"LastSession\":\"\xed\xa0\x80\"}", false},
      {R"({"LastSession":"\ud800"})", false},
      {R"({"LastSession":"\x"})", false},
      {R"({"LastSession":"\u12"})", false},
      {R"({"Combo":1} x)", false},
      {"{\"Combo\":1}\0"s, false},
      {R"({"Combo":"x","Restaurants":{}})", false},
      {R"({"AdaptiveBalans":{"delta":"x"}})", false},
      {R"({"Restaurants":[{"Levels":{"_Buckets":[0,0,0]}}]})", false},
      {R"({"Restaurants":[{"Levels":null}]})", false},
      {R"({"Restaurants":[{},{"Recharge":[{"Count":1.5}]}]})", false},
      {R"({"Restaurants":[{"Achievements":[{"_config":{"Levels":[{"PriceType":true}]}}]}]})", false},
      {R"({"Tutorial":{"TutorialFood":["Bun"]}})", false},
      {R"({"Tutorial":{"TutorialDays":[1]}})", false},
  };
  for (const Case& c : cases) {
    ExpectSameAsTreeReader(c.text);
    PlayerData quick = Start();
    EXPECT_EQ(ReadPlayerText(c.text, quick), c.quick) << c.text;
    if (!c.quick) {
      // A refused text must leave no trace, because the tree reader then reads over the same
      // record. After {"Combo":1,"Combo":2} the quick reader must leave Combo at 5, not at 1.
      EXPECT_EQ(TreeText(quick), TreeText(Start())) << "left as it was: " << c.text;
    }
  }
}

TEST_F(ProgressTextTest, MangledTextsReadAsTheTreeReaderReadsThem) {
  PlayerData small = RichRecord();
  // One restaurant with one achievement is kept, so the edits fall on filled members more often
  // than on defaults.
  small.Restaurants.resize(1);
  small.Restaurants[0].Achievements.resize(1);
  const std::string base = PlayerDataToText(small);
  // Mostly characters with a meaning in JSON, so that edits hit structure and numbers, plus a
  // control character, a byte never valid in UTF-8 and a lead byte with nothing after it.
  const std::string bytes = "\"\\,:{}[]0-.eEn \x01\xff\xc3";
  // A fixed seed, with plain remainders instead of library distributions, gives the same texts on
  // each run and platform, so a failure can be repeated.
  std::mt19937 random(20261223);
  int quick = 0;
  for (int round = 0; round < 600; ++round) {
    std::string text = base;
    // One to three edits: erase a byte, insert one, overwrite one, or repeat a stretch of 1 to 24
    // bytes. Repeating can double a digit or a whole short member. substr stops at the end of the
    // text, so a late position is fine.
    for (int edit = 0, edits = 1 + static_cast<int>(random() % 3); edit < edits; ++edit) {
      const size_t at = random() % text.size();
      const char byte = bytes[random() % bytes.size()];
      switch (random() % 4) {
        case 0: text.erase(at, 1); break;
        case 1: text.insert(at, 1, byte); break;
        case 2: text[at] = byte; break;
        default: text.insert(at, text.substr(at, 1 + random() % 24)); break;
      }
    }
    ExpectSameAsTreeReader(text);
    PlayerData read = Start();
    quick += ReadPlayerText(text, read);
  }
  // The two bounds make sure that both roads were taken; otherwise the comparison would have
  // tested just one of them.
  EXPECT_GT(quick, 0) << "some mangled texts still read quickly";
  EXPECT_LT(quick, 600) << "and most go to the tree reader";
}

TEST_F(ProgressTextTest, AMapToRebuildWarnsOnce) {
  SerializableDictionary<std::string, int> levels;
  levels.Add("Griddle", 2);
  json map = levels.ToJson();
  // The hash no longer matches its key, so a lookup relying on it would miss "Griddle".
  map["_HashCodes"][0] = 12345;  // stale: rebuilt from the stored entries
  const std::string text = R"({"Restaurants":[{"Levels":)" + map.dump() + "}]}";

  PlayerData read;
  std::string error;
  ASSERT_TRUE(PlayerDataFromText(text, read, error)) << error;
  EXPECT_EQ(read.Restaurants[0].Levels.Get("Griddle"), 2);
  // A text may pass through two readers, and the player's log should still show the warning once.
  EXPECT_EQ(log.Count("rebuilt from its stored entries"), 1);
}

TEST_F(ProgressTextTest, PicturesAreLookedUpOnlyForATextThatReads) {
  // The tree reader fails on IsOpen before it reaches the picture; so must the whole read.
  PlayerData read;
  std::string error;
  // The picture stands before IsOpen in the text, so a reader that looked pictures up as it met
  // them would already have logged the missing one.
  EXPECT_FALSE(PlayerDataFromText(
      R"({"Restaurants":[{"Achievements":[{"_config":{"Image":"NoSuchPicture"}}],"IsOpen":5}]})", read, error));
  EXPECT_EQ(error, "Restaurants[0].IsOpen: expected true or false");
  EXPECT_EQ(log.Count("NoSuchPicture"), 0);

  // A missing picture alone does not fail the read; it is reported once in the log.
  ASSERT_TRUE(PlayerDataFromText(R"({"Restaurants":[{"Achievements":[{"_config":{"Image":"NoSuchPicture"}}]}]})",
                                 read, error));
  EXPECT_EQ(log.Count("NoSuchPicture"), 1);
}

}  // namespace

// The size table: which rule a sprite takes, and the rules it refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SizeTable.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Json = nlohmann::ordered_json;

// An exact key beats a prefix, and of the prefixes that fit the longest wins. Find returns a
// pointer to the stored rule, or null when nothing fits.
TEST(SizeTable, ASpriteTakesItsOwnRuleElseTheLongestPrefix) {
  std::vector<std::string> faults;
  const art::SizeTable table = art::SizeTable::FromJson(Json::parse(R"({
      "ppu": 50,
      "sizes": {"food_*": {"size": 96}, "food_big_*": {"size": 160},
                "food_big_cake": {"w": 300, "pivot": [0.5, 0], "ppu": 200}}})"),
                                                        faults);
  // Faults are collected rather than thrown, so this guards the checks below.
  ASSERT_THAT(faults, IsEmpty());
  EXPECT_DOUBLE_EQ(table.DefaultPpu(), 50);

  const art::SizeRule* exact = table.Find("food_big_cake");
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(exact->pattern, "food_big_cake");
  EXPECT_EQ(exact->width, 300);
  EXPECT_EQ(exact->pivot, (std::array<double, 2>{0.5, 0}));
  EXPECT_EQ(exact->ppu, 200);

  // Both "food_*" and "food_big_*" fit here; the longer one must win although it is listed second.
  ASSERT_NE(table.Find("food_big_pie"), nullptr);
  EXPECT_EQ(table.Find("food_big_pie")->pattern, "food_big_*");
  ASSERT_NE(table.Find("food_tomato"), nullptr);
  EXPECT_EQ(table.Find("food_tomato")->size, 96);
  // The bare prefix matches its own rule, since "*" may stand for nothing. Comparing pointers
  // shows that both names reach the same entry.
  EXPECT_EQ(table.Find("food_"), table.Find("food_tomato"));
  EXPECT_EQ(table.Find("counter"), nullptr);
  // Shorter than the prefix "food_", so it must not match.
  EXPECT_EQ(table.Find("foo"), nullptr);
}

TEST(SizeTable, EachFaultyRuleIsOneLineAndIsLeftOut) {
  std::vector<std::string> faults;
  // Of these rules only "ok", with a height alone, is valid.
  const art::SizeTable table = art::SizeTable::FromJson(Json::parse(R"({
      "ppu": 0, "colour": "red",
      "sizes": {"a": {"size": 10, "w": 20}, "b": {"size": -3}, "c": {"size": 1.5},
                "d": {"pivot": [1]}, "e": {"ppu": -1}, "f": {"heigth": 3}, "g*h": {},
                "i": 7, "ok": {"h": 5}}})"),
                                                        faults);
  // ElementsAre checks order too: top-level faults come first, then the rules in the order they
  // are written.
  EXPECT_THAT(faults,
              ElementsAre("sizes.json: \"ppu\" must be a positive number",
                          "sizes.json: unknown field \"colour\"",
                          "sizes.json: \"a\": give one of \"size\", \"w\" and \"h\"",
                          "sizes.json: \"b\": \"size\" must be a positive whole number of pixels",
                          "sizes.json: \"c\": \"size\" must be a positive whole number of pixels",
                          "sizes.json: \"d\": \"pivot\" must be [x, y]",
                          "sizes.json: \"e\": \"ppu\" must be a positive number",
                          "sizes.json: \"f\": unknown field \"heigth\"",
                          "sizes.json: \"g*h\": a key is a sprite name or a prefix ending in \"*\"",
                          "sizes.json: \"i\": the rule is not an object"));
  // A refused "ppu" of 0 leaves the default of 100.
  EXPECT_DOUBLE_EQ(table.DefaultPpu(), 100);
  ASSERT_EQ(table.Rules().size(), 1u);
  EXPECT_EQ(table.Rules()[0].pattern, "ok");
}

}  // namespace

// Building the manifest: sizes, pivots and the faults that stop it; and its text, which the game
// reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Manifest.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Json = nlohmann::ordered_json;

// A fault in the table fails the test here, so a mistyped rule is not mistaken for a wrong
// manifest.
art::SizeTable Table(const char* json) {
  std::vector<std::string> faults;
  art::SizeTable table = art::SizeTable::FromJson(Json::parse(json), faults);
  EXPECT_THAT(faults, IsEmpty());
  return table;
}

// Builds the sprite by hand with the size given, so the tests need no SVG files on disk.
art::SpriteSource Own(const char* name, double w, double h) {
  return {name, std::string("svg/") + name + ".svg", false, {w, h}};
}

// Carries the canvas size, as TwemojiSprites does for a mapping entry.
art::SpriteSource Emoji(const char* name, const char* code) {
  return {name, std::string("@twemoji/") + code + ".svg", true, art::kTwemojiCanvas};
}

// Covers each way a rule can size a picture, plus a rule without a size and a sprite without a
// rule. The sprites go in unsorted, so the expected order also proves the sorting.
TEST(Manifest, SizesEverySpriteByItsRuleInNameOrder) {
  const art::SizeTable table = Table(R"({"sizes": {
      "food_*": {"size": 96}, "customer_*": {"h": 220, "pivot": [0.5, 0]},
      "counter": {"w": 640, "ppu": 50}, "button_*": {"pivot": [0, 1]}}})");
  std::vector<std::string> faults;
  const std::vector<art::ManifestEntry> entries = art::BuildManifest(
      {Own("counter", 1280, 300), Own("room", 1280, 720), Own("button_play", 300, 100),
       Own("food_bun_top", 120, 60), Emoji("food_tomato", "1f345"),
       Emoji("customer_1", "1f468")},
      table, faults);
  ASSERT_THAT(faults, IsEmpty());
  // Must be an ASSERT: the loop below runs over entries and indexes `expected` with the same
  // number, so extra entries would read past its end.
  ASSERT_EQ(entries.size(), 6u);

  struct Expected {
    const char* name;
    const char* file;
    int w, h;
    double pivot_x, pivot_y, ppu;
  };
  // Worked by hand: the counter scales by 640 / 1280 = 0.5, so its height is 300 * 0.5 = 150. The
  // customer scales by 220 / 36, and its square canvas becomes 220 on both sides. The bun scales
  // by 96 / 120 = 0.8, so its height is 60 * 0.8 = 48.
  const Expected expected[] = {
      {"button_play", "svg/button_play.svg", 300, 100, 0, 1, 100},  // natural size
      {"counter", "svg/counter.svg", 640, 150, 0.5, 0.5, 50},        // width, aspect kept
      {"customer_1", "@twemoji/1f468.svg", 220, 220, 0.5, 0, 100},   // height
      {"food_bun_top", "svg/food_bun_top.svg", 96, 48, 0.5, 0.5, 100},  // longer side
      {"food_tomato", "@twemoji/1f345.svg", 96, 96, 0.5, 0.5, 100},
      {"room", "svg/room.svg", 1280, 720, 0.5, 0.5, 100},  // no rule
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    // Adds the sprite's name to a failure message, which otherwise shows only the values.
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_EQ(entries[i].file, expected[i].file);
    EXPECT_EQ(entries[i].width, expected[i].w);
    EXPECT_EQ(entries[i].height, expected[i].h);
    EXPECT_EQ(entries[i].pivot, (std::array<double, 2>{expected[i].pivot_x, expected[i].pivot_y}));
    EXPECT_DOUBLE_EQ(entries[i].ppu, expected[i].ppu);
  }
}

// The "odd" sprite scales by 10 / 3, so its height 2 becomes 6.67 and rounds up to 7. The "thin"
// one scales by 100 / 1000, so its height 2 becomes 0.2, which would round to 0 without the lower
// limit in Pixels.
TEST(Manifest, PixelSizesAreRoundedAndNeverZero) {
  const art::SizeTable table = Table(R"({"sizes": {"thin": {"size": 100}, "odd": {"w": 10}}})");
  std::vector<std::string> faults;
  const auto entries =
      art::BuildManifest({Own("thin", 1000, 2), Own("odd", 3, 2)}, table, faults);
  ASSERT_THAT(faults, IsEmpty());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "odd");
  EXPECT_EQ(entries[0].height, 7);  // 6.67
  EXPECT_EQ(entries[1].width, 100);
  EXPECT_EQ(entries[1].height, 1);  // 0.2
}

// The expected order follows the steps of BuildManifest: name clashes first, then unsized Twemoji
// sprites in name order ("bird" before "icon_coin"), then idle rules in table order.
TEST(Manifest, RefusesClashingNamesUnsizedEmojiAndIdleRules) {
  // "icon_*" matches a sprite but gives no size, so it causes the size fault without counting as
  // idle. "food_old" matches nothing, because "food_tomato" falls under "food_*".
  const art::SizeTable table = Table(R"({"sizes": {
      "icon_*": {"pivot": [0.5, 0]}, "food_*": {"size": 96}, "food_old": {"size": 10}}})");
  std::vector<std::string> faults;
  const auto entries = art::BuildManifest(
      {Own("food_tomato", 10, 10), Emoji("food_tomato", "1f345"), Emoji("icon_coin", "1fa99"),
       Emoji("bird", "1f426")},
      table, faults);
  EXPECT_THAT(faults,
              ElementsAre("sprite \"food_tomato\" is both svg/food_tomato.svg and @twemoji/1f345.svg",
                          "sizes.json: the Twemoji sprite \"bird\" needs a size",
                          "sizes.json: the Twemoji sprite \"icon_coin\" needs a size",
                          "sizes.json: \"food_old\" sizes no sprite"));
  // Four sprites leave one entry: the clash keeps only the first picture, and the two unsized
  // Twemoji sprites are skipped.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].file, "svg/food_tomato.svg");
}

// The first entry has quotes in its name to test the escaping. The numbers mix whole and
// fractional values, so both branches of NumberText run: 100 and 1 come out without a fraction,
// 62.5 and 0.25 with one.
TEST(ManifestText, OneLinePerSpriteThatReadsBackAsTheEntries) {
  const std::vector<art::ManifestEntry> entries = {
      {"a \"quoted\" name", "svg/a.svg", 10, 20, {0.5, 0}, 100},
      {"NewFoodViewer/Tomato", "@twemoji/1f345.svg", 256, 256, {0.25, 1}, 62.5},
  };
  const std::string text = art::ManifestText(entries);
  EXPECT_EQ(text,
            "{\n"
            "  \"a \\\"quoted\\\" name\": {\"file\": \"svg/a.svg\", \"w\": 10, \"h\": 20, "
            "\"pivot\": [0.5, 0], \"ppu\": 100},\n"
            "  \"NewFoodViewer/Tomato\": {\"file\": \"@twemoji/1f345.svg\", \"w\": 256, \"h\": 256, "
            "\"pivot\": [0.25, 1], \"ppu\": 62.5}\n"
            "}\n");

  // Parsing the text again shows that it is valid JSON, which a comparison of strings alone does
  // not.
  const Json json = Json::parse(text);
  ASSERT_EQ(json.size(), 2u);
  const Json& tomato = json["NewFoodViewer/Tomato"];
  EXPECT_EQ(tomato["w"].get<int>(), 256);
  // Would fail if the height were written as 256.0, since the parser reads that as a
  // floating-point number.
  EXPECT_TRUE(tomato["h"].is_number_integer());
  EXPECT_EQ(tomato["pivot"], Json::parse("[0.25, 1]"));
  EXPECT_DOUBLE_EQ(tomato["ppu"].get<double>(), 62.5);
  // The empty list has a form of its own, on one line with no entry lines.
  EXPECT_EQ(art::ManifestText({}), "{}\n");
}

}  // namespace

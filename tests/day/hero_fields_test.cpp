// The customer's stored fields: what a scene or a dump names them, and its settings record.
#include "day/customers/ConfigHeroField.h"
#include "hero_fixture.h"
#include "platform/ComponentRegistry.h"

namespace {

// Checks the stored form of customer data from two sides. The first group dumps and copies the
// fixture's live `customer` template, so its expected values are the ones BuildCustomer sets. The
// second passes a bare ConfigHero through its JSON codec, with a reader that collects complaints
// in a list.
class HeroFieldsTest : public HeroTest {};

TEST_F(HeroFieldsTest, AllFieldsAreRegisteredUnderTheirOwnNames) {
  const nlohmann::ordered_json dump = engine::ComponentRegistry::Dump(*customer);
  EXPECT_EQ(dump["type"], "Hero");
  // Only presence is checked, so a field missing from this list goes unnoticed; the streamed name
  // tells which lookup failed.
  for (const char* field :
       {"_offset", "_size", "_currentConfig", "_heroWaitTime", "_payCoinsCount", "_viewPlace",
        "_progressBar", "_barAnimator", "_barPosition", "_state", "_order",
        "_countPositionInOrder", "_countElementsInOrder", "_timeWait", "_table", "_coin", "IsVip",
        "_glow", "_vip", "_anima", "_startPosition", "_soundStartPay", "_soundEndPay", "_soundOk",
        "_soundNotOk", "_clickCollider", "_activeTypes", "_spot", "MaxInOrder", "_sortingGroup"})
    EXPECT_TRUE(dump.contains(field)) << field;
  // A clip is dumped as its name, a vector as a two-number array.
  EXPECT_EQ(dump["_soundOk"], "ok");
  EXPECT_EQ(dump["_size"], nlohmann::ordered_json::parse("[1.5, 2.5]"));
}

TEST_F(HeroFieldsTest, ACopyKeepsItsSettingsAndPointsIntoItself) {
  // Set on the template before Arrive clones it. The café's level has PayWait 10, so reading 7
  // from the copy shows the value came from the template.
  customer->_offset = {0.5f, 0.25f};
  customer->_currentConfig.PayWait = 7.f;
  Hero* copy = Arrive(2.f);
  EXPECT_EQ(copy->_offset, (engine::Vec2{0.5f, 0.25f}));
  // Spot (2, -1) plus offset (0.5, 0.25) gives the centre (2.5, -0.75); the size is the template's
  // `_size`.
  EXPECT_EQ(copy->_place, Rect::Centered({2.5f, -0.75f}, {1.5f, 2.5f})) << "its zone at the spot";
  EXPECT_EQ(copy->_currentConfig.PayWait, 7.f);
  // References to the template's own children and components must be redirected to the copy's; the
  // bar lies outside that hierarchy, so its pointer is kept.
  EXPECT_EQ(copy->_startPosition->parent(), copy->gameObject());
  EXPECT_EQ(copy->_clickCollider.get(), copy->GetComponent<engine::BoxCollider2D>());
  EXPECT_EQ(copy->_progressBar.get(), barTemplate) << "the bar template stays shared";
  EXPECT_EQ(copy->_soundNotOk, notOk);
}

class ConfigHeroFieldTest : public ::testing::Test {
 protected:
  struct Problems final : engine::FieldReader {
    void Error(const std::string& problem) override { lines.push_back(problem); }
    engine::SpritePtr Sprite(const std::string&) override { return nullptr; }
    void Reference(const nlohmann::ordered_json&, std::function<std::string(engine::GameObject*)>)
        override {}
    std::vector<std::string> lines;
  };
  using Codec = engine::FieldCodec<ConfigHero>;
};

TEST_F(ConfigHeroFieldTest, ItIsWrittenAndReadUnderTheRecordsFieldNames) {
  ConfigHero written;
  written.MinOrderSize = 2;
  written.MaxOrderSize = 4;
  written.MinTips = {0.1f, 0.25f};
  written.FirstF = 0.5f;
  written.PayWait = 12.f;
  const nlohmann::ordered_json json = Codec::Write(written);
  // ordered_json keeps insertion order, so begin() is the field written first.
  EXPECT_EQ(json.begin().key(), "CoinsPerFood");
  EXPECT_EQ(json["MaxOrderSize"], 4);

  ConfigHero read;
  Problems problems;
  Codec::Read(json, read, problems);
  EXPECT_TRUE(problems.lines.empty());
  EXPECT_EQ(read.MaxOrderSize, 4);
  EXPECT_EQ(read.MinTips, written.MinTips);
  EXPECT_EQ(read.FirstF, 0.5f);
  EXPECT_EQ(read.PayWait, 12.f);
}

TEST_F(ConfigHeroFieldTest, UnknownKeysAndWrongKindsAreReportedAndKeepTheValue) {
  ConfigHero read;
  read.PayWait = 3.f;
  Problems problems;
  // One bad entry must not stop the rest: PayWait keeps 3, while FirstF still takes the integer 1
  // as a float.
  Codec::Read(nlohmann::ordered_json::parse(R"({"PayWait": "soon", "Patience": 2, "FirstF": 1})"),
              read, problems);
  EXPECT_EQ(read.PayWait, 3.f);
  EXPECT_EQ(read.FirstF, 1.f);
  // Comparing the whole list fixes both the wording and the order of the reports.
  EXPECT_EQ(problems.lines,
            (std::vector<std::string>{"PayWait: expected a number, got a string",
                                      "unknown key 'Patience'"}));
  // Reports accumulate across reads, so the list is emptied to count only those for the array,
  // which gives a single one for the whole value.
  problems.lines.clear();
  Codec::Read(nlohmann::ordered_json::array(), read, problems);
  EXPECT_EQ(problems.lines.size(), 1u);
}

}  // namespace

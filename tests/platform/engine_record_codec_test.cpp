// RecordCodec: small records read member by member, as objects or by position, and as fields.
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"
#include "platform/RecordCodec.h"
#include "support/HeadlessFixture.h"

using engine::Color;
using engine::IfMemberFails;
using engine::RecordCodec;
using engine::RecordLayout;
using engine::SpritePtr;
using Json = nlohmann::ordered_json;

namespace recordtest {

enum class Shade { Light = 1, Dark = 2 };

// Has one member for each kind of value the object codec is tested with: integer, float, string,
// list, enumeration and sprite.
struct Line {
  int count = 0;
  float share = 0.f;
  std::string label;
  std::vector<float> steps;
  Shade shade = Shade::Light;
  SpritePtr picture;
  // Sprites are shared pointers, so equality here means the same sprite object, not an equal name.
  // A read-back record matches only if the reader hands out the original pointer.
  bool operator==(const Line&) const = default;
};

// The order of the Member calls is the order of the keys in the written JSON, which the dump test
// compares as text.
const auto kLineCodec = RecordCodec<Line>()
                            .Member("count", &Line::count)
                            .Member("share", &Line::share)
                            .Member("label", &Line::label)
                            .Member("steps", &Line::steps)
                            .Member("shade", &Line::shade)
                            .Member("picture", &Line::picture);

struct Stop {
  float at = 0.f;
  Color tint = Color::White();
  SpritePtr picture;
};

// In the array layout a member's place in the chain is its index in the JSON array, so reordering
// these calls changes the format. KeepRecord lets a record count as whole even when its picture
// cannot be found.
const auto kStopCodec = RecordCodec<Stop>(RecordLayout::Array)
                            .Member("at", &Stop::at)
                            .Member("tint", &Stop::tint)
                            .Member("picture", &Stop::picture, IfMemberFails::KeepRecord);

// A component that keeps records in a field.
class Shelf : public engine::Component {
 public:
  std::vector<Line> lines;
};

}  // namespace recordtest

// This specialization has to stand before the registration of Shelf below, because registering the
// field needs the codec for Line, and a template may not be specialized after it has been
// implicitly instantiated.
template <>
struct engine::FieldCodec<recordtest::Line> {
  static constexpr const char* kKind = "Line";
  static void Read(const detail::Json& v, recordtest::Line& out, FieldReader& r) {
    // The codec's bool result is dropped here, so a record with a failed member stays in the
    // component's list with whatever could be read. The problem itself still reaches the reader.
    recordtest::kLineCodec.Read(v, out, r);
  }
  static detail::Json Write(const recordtest::Line& v) { return recordtest::kLineCodec.Write(v); }
};

ENGINE_COMPONENT_NAMED(recordtest::Shelf, "Shelf") {
  type.Field("lines", &recordtest::Shelf::lines);
}

namespace {

using recordtest::kLineCodec;
using recordtest::kStopCodec;
using recordtest::Line;
using recordtest::Shade;
using recordtest::Stop;

SpritePtr MakeSprite(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

// Reads outside any file: problems are collected, sprites come from a table.
class Problems final : public engine::FieldReader {
 public:
  std::vector<std::string> lines;
  std::map<std::string, SpritePtr> sprites;

  void Error(const std::string& problem) override { lines.push_back(problem); }
  // An unknown name gives null without adding a line; the "missing sprite" text the tests expect
  // comes from the codec.
  SpritePtr Sprite(const std::string& name) override {
    const auto found = sprites.find(name);
    return found != sprites.end() ? found->second : nullptr;
  }
  // Neither record type has an object reference, so a call here leaves a line that makes the
  // problem checks fail.
  void Reference(const Json&, std::function<std::string(engine::GameObject*)>) override {
    lines.push_back("unexpected reference");
  }
};

class RecordCodecTest : public ::testing::Test {
 protected:
  // Member initializers run before SetUp, so dot already exists when it enters the table.
  void SetUp() override { problems.sprites["dot"] = dot; }

  SpritePtr dot = MakeSprite("dot");
  Problems problems;
};

TEST_F(RecordCodecTest, AnObjectRecordIsWrittenByMemberNameInOrderAndReadBack) {
  const Line line{3, 0.1f, "tea", {0.5f, 2.f}, Shade::Dark, dot};
  const Json json = kLineCodec.Write(line);
  // The text also pins the number format: 0.1f is written as 0.1 and not as its widened double
  // value, the enumeration as its integer, and the sprite by its name.
  EXPECT_EQ(json.dump(),
            R"({"count":3,"share":0.1,"label":"tea","steps":[0.5,2.0],"shade":2,"picture":"dot"})");

  Line read;
  EXPECT_TRUE(kLineCodec.Read(json, read, problems));
  EXPECT_THAT(problems.lines, ::testing::IsEmpty());
  EXPECT_EQ(read, line);
}

TEST_F(RecordCodecTest, AnObjectRecordReportsProblemsByMemberAndKeepsWhatItCannotRead) {
  const Line start{1, 0.5f, "old", {1.f}, Shade::Light, nullptr};
  // Builds an expected record by copying start and changing just the named members, so each case
  // lists only what the JSON should have altered.
  auto with = [&](auto change) {
    Line line = start;
    change(line);
    return line;
  };
  struct Case {
    const char* json;
    std::vector<std::string> problems;
    // The result Read should return. It is false when a member failed or the JSON has the wrong
    // shape; an absent member or an unknown key leaves it true, though the unknown key is
    // reported.
    bool whole;
    Line expected;
  };
  const Case cases[] = {
      {R"({"label": "new", "count": 4})", {}, true,
       with([](Line& l) { l.label = "new"; l.count = 4; })},
      {R"({"count": "four", "label": "new"})", {"count: expected an integer, got a string"}, false,
       with([](Line& l) { l.label = "new"; })},
      {R"({"size": 2, "count": 4})", {"unknown key 'size'"}, true,
       with([](Line& l) { l.count = 4; })},
      {R"({"picture": "nowhere", "shade": 2})", {"picture: missing sprite 'nowhere'"}, false,
       with([](Line& l) { l.shade = Shade::Dark; })},
      {R"([4])", {"expected an object, got an array of 1"}, false, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    problems.lines.clear();
    // Starting from start and not from a default Line shows that absent and failed members keep
    // their earlier values: with "four" as the count, count stays 1 while label still becomes
    // "new".
    Line read = start;
    EXPECT_EQ(kLineCodec.Read(Json::parse(c.json), read, problems), c.whole);
    EXPECT_EQ(problems.lines, c.problems);
    EXPECT_EQ(read, c.expected);
  }
}

TEST_F(RecordCodecTest, AnArrayRecordIsWrittenByPositionAndReadBack) {
  const Json json = kStopCodec.Write({0.25f, {1.f, 0.f, 0.5f, 1.f}, dot});
  EXPECT_EQ(json, Json::parse(R"([0.25, [1, 0, 0.5, 1], "dot"])"));

  Stop read;
  // A null picture is a valid empty sprite and no problem, unlike an unknown name. The colour may
  // have three numbers, in which case alpha ends up as 1.
  EXPECT_TRUE(kStopCodec.Read(Json::parse(R"([0.75, [0, 1, 0], null])"), read, problems));
  EXPECT_THAT(problems.lines, ::testing::IsEmpty());
  EXPECT_EQ(read.at, 0.75f);
  EXPECT_EQ(read.tint, (Color{0.f, 1.f, 0.f, 1.f}));
  EXPECT_EQ(read.picture, nullptr);
}

TEST_F(RecordCodecTest, AnArrayRecordOfTheWrongShapeOrWithAFailedMemberIsNotWhole) {
  struct Case {
    const char* json;
    std::vector<std::string> problems;
    bool whole;
  };
  // A wrong length or a non-array is refused as a whole with one line naming the expected members.
  // A failed number makes the record not whole, but the missing sprite in the last case does not,
  // because picture was added with KeepRecord.
  const Case cases[] = {
      {R"([0.5, [0, 1, 0]])", {"expected [at, tint, picture], got an array of 2"}, false},
      {R"([0.5, [0, 1, 0], null, 1])", {"expected [at, tint, picture], got an array of 4"}, false},
      {R"({"at": 0.5})", {"expected [at, tint, picture], got an object"}, false},
      {R"(["late", [0, 1, 0], null])", {"at: expected a number, got a string"}, false},
      {R"([0.5, [0, 1, 0], "nowhere"])", {"picture: missing sprite 'nowhere'"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    problems.lines.clear();
    Stop read;
    EXPECT_EQ(kStopCodec.Read(Json::parse(c.json), read, problems), c.whole);
    EXPECT_EQ(problems.lines, c.problems);
  }
}

TEST_F(RecordCodecTest, ReadEachHandsOverTheRecordsItCouldReadInListOrder) {
  const Json list = Json::parse(
      R"([[0.5, [0, 1, 0], null], 7, [1, "red", null], [0.25, [1, 1, 1], "nowhere"]])");
  std::vector<float> times;
  std::vector<Json> entries;
  // Entries that are not whole are skipped and reported without ending the walk, and the call
  // still returns true. Of the four entries, 7 has the wrong shape and "red" is no colour, so the
  // callback gets the first and the last, whose missing picture is tolerated.
  EXPECT_TRUE(kStopCodec.ReadEach(list, problems, [&](Stop&& stop, const Json& entry) {
    times.push_back(stop.at);
    entries.push_back(entry);
  }));
  EXPECT_EQ(times, (std::vector<float>{0.5f, 0.25f}));
  // The callback also receives the JSON entry the record came from, so a caller can read more from
  // it; index 3 shows that it is the matching entry and not a running count.
  EXPECT_EQ(entries, (std::vector<Json>{list[0], list[3]}));
  EXPECT_EQ(problems.lines, (std::vector<std::string>{
                                "expected [at, tint, picture], got an integer",
                                "tint: expected [r, g, b, a], got a string",
                                "picture: missing sprite 'nowhere'"}));

  problems.lines.clear();
  bool added = false;
  // When the JSON is not a list at all, the result is false and the callback is never called.
  EXPECT_FALSE(kStopCodec.ReadEach(Json::parse(R"({"at": 1})"), problems,
                                   [&](Stop&&, const Json&) { added = true; }));
  EXPECT_FALSE(added);
  EXPECT_EQ(problems.lines,
            std::vector<std::string>{"expected a list of [at, tint, picture], got an object"});
}

class RecordFieldTest : public HeadlessTest {};

TEST_F(RecordFieldTest, RecordsInAComponentFieldAreReadDumpedAndCopied) {
  auto* shelf = engine::GameObject::Create("Shelf")->AddComponent<recordtest::Shelf>();
  const engine::ComponentType* type = engine::ComponentRegistry::Find("Shelf");
  ASSERT_NE(type, nullptr);
  const engine::FieldInfo* field = type->FindField("lines");
  ASSERT_NE(field, nullptr);
  // The field reports the kind of its container, not the "Line" given by the element codec.
  EXPECT_EQ(field->kind(), "array");

  Problems problems;
  field->Read(*shelf, Json::parse(R"([{"count": 2, "label": "jam"}, {"count": "many"}])"),
              problems);
  EXPECT_EQ(problems.lines,
            std::vector<std::string>{"count: expected an integer, got a string"});
  // Both records are in the list although the second one failed: the field codec ignores the
  // result of Read, so the failed entry remains as a default Line. ReadEach would have left it
  // out.
  ASSERT_EQ(shelf->lines.size(), 2u);
  EXPECT_EQ(shelf->lines[0].count, 2);
  EXPECT_EQ(shelf->lines[0].label, "jam");
  EXPECT_EQ(shelf->lines[1], Line{});

  const Json dumped = engine::ComponentRegistry::Dump(*shelf)["lines"];
  ASSERT_EQ(dumped.size(), 2u);
  EXPECT_EQ(dumped[0], kLineCodec.Write(shelf->lines[0]));

  recordtest::Shelf* copy = engine::Instantiate(shelf);
  ASSERT_NE(copy, nullptr);
  // Instantiate returns the component on the copied object, so a different pointer proves that the
  // equal lines below belong to a real copy.
  ASSERT_NE(copy, shelf);
  EXPECT_EQ(copy->lines, shelf->lines);
}

}  // namespace

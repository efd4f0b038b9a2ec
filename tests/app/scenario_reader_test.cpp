// Reading scenario files: every step and condition as written, and every mistake refused with
// the JSON path of the problem.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/scenario/LocalTime.h"
#include "app/scenario/ScenarioReader.h"

namespace {

using app::scenario::Condition;
using app::scenario::Scenario;
using ::testing::ElementsAre;

// The tests turn JSON text into a Scenario and check either the fields it filled or the exact
// message of its refusal. Read expects success and returns the scenario; Refusal expects failure
// and returns the error. Action then picks the typed action out of a step. The messages are
// compared word for word, so changing a wording, a key list or a range in the reader means
// changing the tables here. The last tests cover reading from a file and the parsing of times and
// clock moves.
Scenario Read(const std::string& text) {
  Scenario scenario;
  std::string error;
  EXPECT_TRUE(app::scenario::ReadScenarioText(text, scenario, error)) << error;
  return scenario;
}

// The counterpart of Read: a text that is accepted fails the test here, and the scenario is
// dropped since only the message matters.
std::string Refusal(const std::string& text) {
  Scenario scenario;
  std::string error;
  EXPECT_FALSE(app::scenario::ReadScenarioText(text, scenario, error)) << text;
  return error;
}

// Checks as it fetches: at() throws when there is no step i, and std::get throws when the step
// holds another type of action. The reference points into the scenario, which must outlive it.
template <class T>
const T& Action(const Scenario& scenario, std::size_t i) {
  return std::get<T>(scenario.steps.at(i).action);
}

TEST(ScenarioReaderTest, ReadsTheHeaderAndDefaults) {
  // The seed is 2^32 - 1, the largest value accepted, so it also shows that the number is not
  // squeezed into a signed int.
  const Scenario full = Read(R"({"version": "0.1.0", "seed": 4294967295, "clock": "2026-12-23T09:30:05",
    "window": [1024, 768], "language": "German", "culture": "de-DE",
    "prefs": {"LastRestaurantIndex": 2, "Name": "x", "PlayerData": {"Money": {"Coins": 5}}}})");
  EXPECT_EQ(full.version, "0.1.0");
  EXPECT_EQ(full.seed, 4294967295u);
  EXPECT_EQ(app::scenario::LocalTimeText(full.clock), "2026-12-23T09:30:05");
  EXPECT_EQ(full.width, 1024);
  EXPECT_EQ(full.height, 768);
  EXPECT_EQ(full.language, "German");
  EXPECT_EQ(full.culture, "de-DE");
  EXPECT_EQ(full.prefs.dump(), R"({"LastRestaurantIndex":2,"Name":"x","PlayerData":"{\"Money\":{\"Coins\":5}}"})")
      << "the record given as an object is stored as its text";

  // An empty object is a valid scenario. Seed, window and version stay unset, so a caller can tell
  // "not given" from any value, while the clock and the language take defaults.
  const Scenario empty = Read("{}");
  EXPECT_FALSE(empty.seed);
  EXPECT_FALSE(empty.width);
  EXPECT_FALSE(empty.version);
  EXPECT_EQ(app::scenario::LocalTimeText(empty.clock), Scenario::kDefaultClock);
  EXPECT_EQ(empty.language, "English");
  EXPECT_TRUE(empty.steps.empty());
}

TEST(ScenarioReaderTest, ReadsEveryKindOfStep) {
  // The checks below refer to steps by their position in this list, counted from 0. A new kind is
  // best added at the end, or the indices after it shift.
  const Scenario s = Read(R"({"steps": [
    {"frames": 3},
    {"frames": 2, "dt": [0.02, 0.015]},
    {"frames": 4, "dt": 0.01, "frame": 12},
    {"seconds": 1.5},
    {"tap": "/Menu/Play"},
    {"drag": {"from": "Kitchen/Storages/Bun", "to": "Plates/Plate:1"}},
    {"drag": {"from": "A", "to": "B", "frames": 3}},
    {"touches": 2},
    {"focus": false},
    {"pause": true},
    {"until": {"scene": "Main"}, "timeout": 5},
    {"expect": {"log": "Wait when done", "not": true}},
    {"restart": true},
    {"clock": "+3h"},
    {"dump": "out.json"},
    {"pointer": {"at": [10.5, 20], "pressed": true}},
    {"window": [1280, 800]}
  ]})");
  // The kinds are compared before the actions, so a list out of step with the indices shows here
  // first.
  std::vector<std::string> kinds;
  for (const auto& step : s.steps) kinds.push_back(step.kind);
  EXPECT_THAT(kinds, ElementsAre("frames", "frames", "frames", "seconds", "tap", "drag", "drag", "touches",
                                 "focus", "pause", "until", "expect", "restart", "clock", "dump",
                                 "pointer", "window"));
  EXPECT_EQ(Action<app::scenario::FramesStep>(s, 0).frames, 3);
  // Without "dt" the list stays empty; the reader does not fill in a frame time of its own.
  EXPECT_TRUE(Action<app::scenario::FramesStep>(s, 0).dt.empty());
  EXPECT_THAT(Action<app::scenario::FramesStep>(s, 1).dt, ElementsAre(0.02f, 0.015f));
  // A single number is kept as a list of one although the step has four frames. Only a list
  // written as such must match the frame count, as the refusal of one time for two frames below
  // shows.
  EXPECT_THAT(Action<app::scenario::FramesStep>(s, 2).dt, ElementsAre(0.01f));
  // The "frame" number belongs to the step itself and not to its action, and is unset when not
  // written.
  EXPECT_EQ(s.steps[2].frame, 12);
  EXPECT_FALSE(s.steps[1].frame);
  EXPECT_FLOAT_EQ(Action<app::scenario::SecondsStep>(s, 3).seconds, 1.5f);
  const auto& tap = Action<app::scenario::TapStep>(s, 4);
  // The leading slash adds no empty segment: "/Menu/Play" gives Menu and Play.
  ASSERT_EQ(tap.target.segments.size(), 2u);
  EXPECT_EQ(tap.target.segments[1].name, "Play");
  const auto& drag = Action<app::scenario::DragStep>(s, 5);
  // Ten frames is the default for a drag that does not say; the next one sets 3.
  EXPECT_EQ(drag.frames, 10);
  EXPECT_EQ(drag.to.segments[1].name, "Plate");
  // The ":1" is split off the name, so "Plate:1" becomes the name Plate with index 1.
  EXPECT_EQ(drag.to.segments[1].index, 1);
  EXPECT_EQ(Action<app::scenario::DragStep>(s, 6).frames, 3);
  EXPECT_EQ(Action<app::scenario::TouchesStep>(s, 7).touches, 2);
  EXPECT_FALSE(Action<app::scenario::FocusStep>(s, 8).hasFocus);
  EXPECT_TRUE(Action<app::scenario::PauseStep>(s, 9).paused);
  // The timeout is written beside "until" in the file, but ends up in the action together with the
  // condition.
  EXPECT_FLOAT_EQ(Action<app::scenario::UntilStep>(s, 10).timeout, 5.f);
  EXPECT_EQ(Action<app::scenario::UntilStep>(s, 10).condition.kind, Condition::Kind::Scene);
  EXPECT_TRUE(Action<app::scenario::ExpectStep>(s, 11).condition.negate);
  EXPECT_EQ(Action<app::scenario::ClockStep>(s, 13).by, std::chrono::hours(3));
  EXPECT_EQ(Action<app::scenario::DumpStep>(s, 14).file, "out.json");
  const auto& pointer = Action<app::scenario::PointerStep>(s, 15);
  EXPECT_EQ(pointer.at, (engine::Vec2{10.5f, 20.f}));
  EXPECT_TRUE(pointer.pressed);
  EXPECT_EQ(pointer.touches, 1) << "a pressed pointer is one touch unless the step says";
  EXPECT_EQ(Action<app::scenario::WindowStep>(s, 16).height, 800);
}

TEST(ScenarioReaderTest, ReadsEveryKindOfCondition) {
  // One condition for each kind that needs more than a single key; scene and log conditions are
  // read in the step test above.
  const Scenario s = Read(R"({"steps": [
    {"expect": {"path": "Kitchen/Plates/Plate 1", "active": false}},
    {"expect": {"path": "A/B", "exists": false, "not": true}},
    {"expect": {"path": "Cam", "component": "Camera", "field": "orthographicSize", "atLeast": 3}},
    {"expect": {"path": "Cam", "component": "Camera", "field": "enabled", "equals": true}},
    {"expect": {"player": "/Money/Coins", "atMost": 99}}
  ]})");
  // Returns a copy of the condition, since a plain auto return type drops the reference.
  const auto condition = [&](std::size_t i) { return Action<app::scenario::ExpectStep>(s, i).condition; };
  EXPECT_EQ(condition(0).kind, Condition::Kind::Active);
  EXPECT_FALSE(condition(0).expected);
  EXPECT_EQ(condition(1).kind, Condition::Kind::Exists);
  // "not" is kept as a flag of its own, next to the value given for "exists".
  EXPECT_TRUE(condition(1).negate);
  EXPECT_EQ(condition(2).kind, Condition::Kind::Field);
  EXPECT_EQ(condition(2).compare, Condition::Compare::AtLeast);
  EXPECT_EQ(condition(2).value, 3);
  EXPECT_EQ(condition(3).field, "enabled");
  EXPECT_EQ(condition(4).kind, Condition::Kind::Player);
  // The player's value is addressed by a JSON pointer, with slashes, and is parsed while reading,
  // so a malformed one is refused before anything runs.
  EXPECT_EQ(condition(4).pointer.to_string(), "/Money/Coins");
  EXPECT_EQ(condition(4).compare, Condition::Compare::AtMost);
}

// The table goes from the header through the steps to the conditions. The keys allowed depend on
// the place: "timeout" is refused in a frames step, whose keys are frames, frame and dt, and
// "equals" is refused beside "scene".
TEST(ScenarioReaderTest, RefusesMistakesNamingWhereTheyAre) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Paths join keys with dots and put list positions in brackets, counted from 0. A bad value is
  // named by its own path, such as steps[0].drag.frames, while a missing key is reported at the
  // object that lacks it, such as steps[0].drag. Each message ends with the value found where
  // there is one to quote.
  const Case cases[] = {
      {R"([])", "(top level): needs an object with \"steps\", not []"},
      {R"({"step": []})", "step: not a key here (the keys are: version, seed, clock, window, language, "
                          "culture, prefs, steps)"},
      {R"({"seed": -1})", "seed: needs a whole number from 0 to 4294967295, not -1"},
      {R"({"clock": "2026-02-30T09:00:00"})", "clock: needs a local date and time such as \"2026-12-23T09:00:00\", not \"2026-02-30T09:00:00\""},
      {R"({"window": [1280]})", "window: needs [width, height] in pixels, not [1280]"},
      {R"({"window": [1280, 0]})", "window[1]: needs a whole number from 1 to 16384, not 0"},
      {R"({"prefs": {"Rate": 1.5}})", "prefs.Rate: needs an int or a text, not 1.5"},
      {R"({"prefs": {"PlayerData": [1]}})", "prefs.PlayerData: needs an int or a text (or the record as an object), not [1]"},
      {R"({"steps": {}})", "steps: needs a list of steps, not {}"},
      {R"({"steps": [{"tapp": "A"}]})", "steps[0]: no step kind among \"tapp\" (the steps are: frames, seconds, tap, drag, touches, focus, pause, until, expect, restart, clock, dump, pointer, window)"},
      {R"({"steps": [{"tap": "A", "drag": {}}]})", "steps[0]: two step kinds in one step: tap, drag"},
      {R"({"steps": [{"frames": 1}, {"frames": 2, "timeout": 3}]})", "steps[1].timeout: not a key here (the keys are: frames, frame, dt)"},
      {R"({"steps": [{"frames": -1}]})", "steps[0].frames: needs a whole number from 0 to 2147483647, not -1"},
      {R"({"steps": [{"frames": 2, "dt": [0.1]}]})", "steps[0].dt: needs one frame time per frame: 2, not 1"},
      {R"({"steps": [{"frames": 1, "dt": [-0.1]}]})", "steps[0].dt[0]: needs a number of seconds >= 0, not -0.1"},
      {R"({"steps": [{"seconds": "1"}]})", "steps[0].seconds: needs a number of seconds >= 0, not \"1\""},
      {R"({"steps": [{"tap": ""}]})", "steps[0].tap: needs a text, not \"\""},
      {R"({"steps": [{"tap": "A//B"}]})", "steps[0].tap: an empty name in \"A//B\""},
      {R"({"steps": [{"tap": "A/:1"}]})", "steps[0].tap: an empty name in \"A/:1\""},
      {R"({"steps": [{"drag": {"from": "A"}}]})", "steps[0].drag: needs \"from\" and \"to\""},
      {R"({"steps": [{"drag": {"from": "A", "to": "B", "frames": 0}}]})", "steps[0].drag.frames: needs a whole number from 1 to 100000, not 0"},
      {R"({"steps": [{"drag": {"from": "A", "to": "B", "speed": 2}}]})", "steps[0].drag.speed: not a key here (the keys are: from, to, frames)"},
      {R"({"steps": [{"touches": 11}]})", "steps[0].touches: needs a whole number from 0 to 10, not 11"},
      {R"({"steps": [{"focus": 1}]})", "steps[0].focus: needs true or false, not 1"},
      {R"({"steps": [{"until": {"scene": "Main"}}]})", "steps[0]: an \"until\" needs a \"timeout\": the seconds after which it fails"},
      {R"({"steps": [{"until": {"scene": "Main"}, "timeout": 0}]})", "steps[0].timeout: needs a number of seconds > 0, not 0"},
      {R"({"steps": [{"restart": false}]})", "steps[0].restart: is written {\"restart\": true}"},
      {R"({"steps": [{"clock": "+1w"}]})", "steps[0].clock: needs a move forward such as \"+1d\", \"+3h\", \"+30m\" or \"+10s\", not \"+1w\""},
      {R"({"steps": [{"clock": "-1d"}]})", "steps[0].clock: needs a move forward such as \"+1d\", \"+3h\", \"+30m\" or \"+10s\", not \"-1d\""},
      {R"({"steps": [{"pointer": {"at": [1], "pressed": true}}]})", "steps[0].pointer.at: needs [x, y] in screen pixels, not [1]"},
      {R"({"steps": [{"pointer": {"at": [1, 1e300], "pressed": true}}]})", "steps[0].pointer.at[1]: needs a screen coordinate in pixels, not 1e+300"},
      {R"({"steps": [{"tap": "Board/*"}]})", "steps[0].tap: needs the path of one object; \"*\" serves in conditions only"},
      {R"({"steps": [{"drag": {"from": "A", "to": "*/Place"}}]})", "steps[0].drag.to: needs the path of one object; \"*\" serves in conditions only"},
      {R"({"steps": [{"frames": 1, "frame": -2}]})", "steps[0].frame: needs a whole number from 0 to 2147483647, not -2"},
      // Conditions.
      {R"({"steps": [{"expect": "Main"}]})", "steps[0].expect: needs a condition object, not \"Main\""},
      {R"({"steps": [{"expect": {"scene": "Main", "log": "x"}}]})", "steps[0].expect: needs exactly one of \"scene\", \"path\", \"player\" and \"log\""},
      {R"({"steps": [{"expect": {"scene": "Main", "equals": 1}}]})", "steps[0].expect.equals: not a key here (the keys are: scene, not)"},
      {R"({"steps": [{"expect": {"path": "A"}}]})", "steps[0].expect: a \"path\" needs exactly one of \"active\", \"exists\" and \"component\""},
      {R"({"steps": [{"expect": {"path": "A", "active": "yes"}}]})", "steps[0].expect.active: needs true or false, not \"yes\""},
      {R"({"steps": [{"expect": {"path": "A", "component": "Plat", "field": "x", "equals": 1}}]})", "steps[0].expect.component: no component type \"Plat\" is registered"},
      {R"({"steps": [{"expect": {"path": "A", "component": "BoxCollider2D", "equals": 1}}]})", "steps[0].expect: needs \"field\": the name of one of BoxCollider2D's fields"},
      {R"({"steps": [{"expect": {"path": "A", "component": "BoxCollider2D", "field": "sise", "equals": 1}}]})", "steps[0].expect.field: BoxCollider2D has no field \"sise\" (its fields: enabled, size, offset)"},
      {R"({"steps": [{"expect": {"path": "A", "component": "BoxCollider2D", "field": "size"}}]})", "steps[0].expect: needs one of \"equals\", \"atLeast\" and \"atMost\""},
      {R"({"steps": [{"expect": {"player": "/Money", "equals": 1, "atMost": 2}}]})", "steps[0].expect: needs one of \"equals\", \"atLeast\" and \"atMost\""},
      {R"({"steps": [{"expect": {"player": "/Money", "atLeast": "1"}}]})", "steps[0].expect.atLeast: needs a number, not \"1\""},
      {R"({"steps": [{"expect": {"player": "Money", "equals": 1}}]})", "steps[0].expect.player: needs a JSON pointer such as \"/Money/Coins\", not \"Money\""},
      {R"({"steps": [{"frames": 1}, {"until": {"log": "x", "not": 1}, "timeout": 1}]})", "steps[1].until.not: needs true or false, not 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Refusal(c.text), c.error) << c.text;
}

// Values too big to quote: a problem shows a short excerpt, so it stays one short line.
TEST(ScenarioReaderTest, AProblemQuotesAShortExcerptOfTheValue) {
  // Builds a list of 10000 numbers, nearly 49000 characters when written without spaces.
  std::string numbers = "[0";
  for (int i = 1; i < 10000; ++i) numbers += "," + std::to_string(i);
  numbers += "]";
  // The excerpt is the first 37 characters and three dots, 40 in all. It cuts wherever that falls,
  // here in the middle of 15.
  EXPECT_EQ(Refusal(R"({"seed": )" + numbers + "}"),
            "seed: needs a whole number from 0 to 4294967295, not [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,1...");
  // An unknown key is shortened in the same way as a value: 37 letters and three dots.
  const std::string key(5000, 'k');
  EXPECT_EQ(Refusal(R"({"steps": [{")" + key + R"(": 1}]})"),
            "steps[0]: no step kind among \"" + std::string(37, 'k') + "...\" (the steps are: frames, seconds, "
            "tap, drag, touches, focus, pause, until, expect, restart, clock, dump, pointer, window)");
}

TEST(ScenarioReaderTest, NestingAndNumbersBeyondTheLimitsAreRefusedUnparsed) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The depth is refused for the text as a whole, so the message has no path and is the same for a
  // step and for a record in the preferences.
  EXPECT_EQ(Refusal(R"({"steps": [{"frames": )" + deep + "}]}"), "nested deeper than 128 levels");
  EXPECT_EQ(Refusal(R"({"prefs": {"PlayerData": {"a": )" + deep + "}}}"), "nested deeper than 128 levels");
  // A double ends near 1.8e308, so 1e400 overflows in the JSON library. Only the start is
  // compared, because the library's message goes on.
  EXPECT_THAT(Refusal(R"({"steps": [{"frames": 1e400}]})"),
              ::testing::StartsWith("not JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"));
  // A whole number of 100001 digits. The message must stay under 220 characters, so the digits
  // cannot be quoted in full.
  const std::string longNumber = "1" + std::string(100000, '0');
  EXPECT_LT(Refusal(R"({"seed": )" + longNumber + "}").size(), 220u);
}

TEST(ScenarioReaderTest, AFileThatDoesNotReadIsNamed) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "scenario_reader_test";
  std::filesystem::create_directories(dir);
  const auto missing = dir / "missing.json";
  const auto broken = dir / "broken.json";
  // The text stops after the opening bracket, its 11th character, so the parser meets the end of
  // the input at column 12, as checked below.
  std::ofstream(broken) << "{\"steps\": [";
  Scenario scenario;
  std::string error;
  EXPECT_FALSE(app::scenario::ReadScenarioFile(missing, scenario, error));
  // ReadScenarioFile puts the file's path before the problem, which ReadScenarioText cannot do as
  // it knows only the text.
  EXPECT_EQ(error, missing.string() + ": cannot be read: it does not exist");
  EXPECT_FALSE(app::scenario::ReadScenarioFile(broken, scenario, error));
  EXPECT_THAT(error, ::testing::StartsWith(broken.string() + ": not JSON: "));
  EXPECT_THAT(error, ::testing::HasSubstr("line 1, column 12"));
  std::filesystem::remove_all(dir);
}

TEST(LocalTimeTest, ReadsAndWritesTheClockAndItsMoves) {
  engine::LocalDateTime time;
  // 2024 is a leap year, so February 29 is accepted, and one second more crosses the day and the
  // month into March 1.
  ASSERT_TRUE(app::scenario::ParseLocalTime("2024-02-29T23:59:59", time));
  EXPECT_EQ(app::scenario::LocalTimeText(time + std::chrono::seconds(1)), "2024-03-01T00:00:00");
  // In order: February 29 in a common year, a space for the T, hour 24, minute 60, a month of one
  // digit, a time zone letter after the seconds, and nothing at all.
  for (const char* bad : {"2023-02-29T10:00:00", "2026-12-23 09:00:00", "2026-12-23T24:00:00",
                          "2026-12-23T09:60:00", "2026-1-23T09:00:00", "2026-12-23T09:00:00Z", ""})
    EXPECT_FALSE(app::scenario::ParseLocalTime(bad, time)) << bad;

  struct Offset {
    const char* text;
    long long seconds;  // -1: refused
  };
  // An offset is a plus, whole digits and one unit letter. Zero is accepted although it moves
  // nothing. Refused are a missing sign, number or unit, a fraction, and a well-formed number of
  // days that is too large: 99999999 days is about 8.6 million million seconds.
  const Offset offsets[] = {{"+1d", 86400}, {"+3h", 10800}, {"+30m", 1800}, {"+10s", 10}, {"+0h", 0},
                            {"1d", -1},     {"+d", -1},     {"+1", -1},     {"+1.5h", -1}, {"+99999999d", -1}};
  for (const Offset& o : offsets) {
    std::chrono::seconds by{};
    EXPECT_EQ(app::scenario::ParseClockOffset(o.text, by), o.seconds >= 0) << o.text;
    // The -1 only marks a refusal, so the parsed seconds are compared for accepted offsets alone.
    if (o.seconds >= 0) {
      EXPECT_EQ(by.count(), o.seconds) << o.text;
    }
  }
}

}  // namespace

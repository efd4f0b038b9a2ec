/*
 * Turns the JSON of a scenario into a Scenario, checking it whole before handing any of it over.
 * ReadScenarioFile loads the text, ReadScenarioText checks its depth and parses it, and
 * ReadScenario walks the result through Read, which goes from the top-level keys down to steps,
 * actions and conditions. Each reader gets the JSON path of its value as `where` and calls Fail on
 * the first problem; that throws straight back to ReadScenario, so one problem is reported per
 * read. The component registry has to be filled before a read, because conditions on components
 * are checked against it.
 */
#include "app/scenario/ScenarioReader.h"

#include <cmath>
#include <limits>
#include <set>

#include "app/scenario/LocalTime.h"
#include "platform/ComponentRegistry.h"
#include "platform/JsonLimits.h"
#include "platform/TextExcerpt.h"

namespace app::scenario {
namespace {

using Json = nlohmann::ordered_json;

// Larger than the excerpt given to a quoted value, so that the position at the start of a parser
// message survives the cut along with the reason.
constexpr std::size_t kLibraryMessageBytes = 200;

// What Fail throws and ReadScenario turns into "<where>: <what>". It does not derive from
// std::exception, so a handler for library errors does not catch it.
struct Problem {
  std::string where;
  std::string what;
};

// Being noreturn, it lets a caller use a value right after its check without an else branch.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw Problem{where, what}; }

// Child("steps[3]", "drag") gives "steps[3].drag", and at the top level, where `where` is empty,
// the key stands alone. The key is cut to an excerpt because OnlyKeys passes in unknown keys
// straight from the file, which may be of any length.
std::string Child(const std::string& where, const std::string& key) {
  const std::string shown = engine::TextExcerpt(key);
  return where.empty() ? shown : where + "." + shown;
}
std::string Item(const std::string& where, std::size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

std::string Shown(const Json& value) { return engine::JsonExcerpt(value); }

// "a, b, c", at most 20 of them.
std::string List(const std::vector<std::string>& names) {
  // With 25 names the text shows the first 20 and ends in " and 5 more".
  constexpr std::size_t kShown = 20;
  std::string out;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) out += (i ? ", " : "") + names[i];
  if (names.size() > kShown) out += " and " + std::to_string(names.size() - kShown) + " more";
  return out;
}

// Every key of `object` is one of `known`.
void OnlyKeys(const Json& object, const std::string& where, const std::vector<std::string>& known) {
  // Stops at the first unknown key in file order. Callers mostly run this before reading values,
  // so a mistyped key is reported as such rather than as a missing one.
  for (const auto& [key, value] : object.items()) {
    bool found = false;
    for (const auto& k : known) found = found || k == key;
    if (!found) Fail(Child(where, key), "not a key here (the keys are: " + List(known) + ")");
  }
}

// Accepts only numbers the library stores as integers, so 10 passes while 10.0 and 1e1 are
// refused. `max` must not be negative, because it is compared as unsigned below.
long long Whole(const Json& value, const std::string& where, long long min, long long max,
                const char* what = "a whole number") {
  bool whole = false;
  // This test comes first because is_number_integer is also true for unsigned values. Comparing as
  // unsigned refuses numbers beyond the range of long long, and the cast back to signed runs only
  // once `v` is known to be at most `max`.
  if (value.is_number_unsigned()) {
    const std::uint64_t v = value.get<std::uint64_t>();
    whole = v <= static_cast<std::uint64_t>(max) && static_cast<long long>(v) >= min;
  } else if (value.is_number_integer()) {
    whole = value.get<long long>() >= min && value.get<long long>() <= max;
  }
  if (!whole)
    Fail(where, std::string("needs ") + what + " from " + std::to_string(min) + " to " +
                    std::to_string(max) + ", not " + Shown(value));
  return value.get<long long>();
}

float Seconds(const Json& value, const std::string& where, bool zeroAllowed) {
  // The type test must lead: get<double> on a text or an object would throw the library's
  // exception instead of a Problem. Zero serves for frame times and the "seconds" step, but not
  // for a timeout.
  if (!value.is_number() || value.get<double>() < 0.0 || (!zeroAllowed && value.get<double>() == 0.0) ||
      value.get<double>() > 1e7)
    Fail(where, std::string("needs a number of seconds ") + (zeroAllowed ? ">= 0" : "> 0") + ", not " +
                    Shown(value));
  return value.get<float>();
}

bool Bool(const Json& value, const std::string& where) {
  if (!value.is_boolean()) Fail(where, "needs true or false, not " + Shown(value));
  return value.get<bool>();
}

// The reference points into `value`, so it is good only while the JSON document lives. An empty
// text is refused just like a wrong type.
const std::string& Text(const Json& value, const std::string& where) {
  if (!value.is_string() || value.get_ref<const std::string&>().empty())
    Fail(where, "needs a text, not " + Shown(value));
  return value.get_ref<const std::string&>();
}

// `pattern`: a "*" segment is allowed (conditions); a tap or a drag needs one object.
ObjectPath Path(const Json& value, const std::string& where, bool pattern = false) {
  ObjectPath path;
  std::string error;
  // Text refuses a value that is no text before the path parser sees it; the parser's own message
  // is then reported at this place in the file.
  if (!ParseObjectPath(Text(value, where), path, error)) Fail(where, error);
  if (!pattern && path.IsPattern())
    Fail(where, "needs the path of one object; \"*\" serves in conditions only");
  return path;
}

float ScreenCoordinate(const Json& value, const std::string& where) {
  // Negative and fractional coordinates are accepted; the limit applies to either sign.
  if (!value.is_number() || std::fabs(value.get<double>()) > 1e6)
    Fail(where, "needs a screen coordinate in pixels, not " + Shown(value));
  return value.get<float>();
}

std::pair<int, int> Size(const Json& value, const std::string& where) {
  if (!value.is_array() || value.size() != 2)
    Fail(where, "needs [width, height] in pixels, not " + Shown(value));
  return {static_cast<int>(Whole(value[0], Item(where, 0), 1, 16384)),
          static_cast<int>(Whole(value[1], Item(where, 1), 1, 16384))};
}

// "equals", "atLeast" or "atMost": exactly one of them.
void Comparison(const Json& json, const std::string& where, Condition& c) {
  // All three keys are looked at even after one is found, so that a second one is counted. With
  // two given, the later overwrites the earlier in `c`, but the count then fails the read.
  const std::pair<const char*, Condition::Compare> kinds[] = {{"equals", Condition::Compare::Equals},
                                                              {"atLeast", Condition::Compare::AtLeast},
                                                              {"atMost", Condition::Compare::AtMost}};
  int given = 0;
  for (const auto& [key, compare] : kinds) {
    if (!json.contains(key)) continue;
    ++given;
    c.compare = compare;
    c.value = json.at(key);
    // "equals" takes a JSON value of any type, a text or a boolean included; the other two need an
    // order and so a number.
    if (compare != Condition::Compare::Equals && !c.value.is_number())
      Fail(Child(where, key), "needs a number, not " + Shown(c.value));
  }
  if (given != 1) Fail(where, "needs one of \"equals\", \"atLeast\" and \"atMost\"");
}

// The caller must have made sure that "component" is present, as at() throws the library's
// exception for a missing key.
void ComponentField(const Json& json, const std::string& where, Condition& c) {
  c.kind = Condition::Kind::Field;
  c.component = Text(json.at("component"), Child(where, "component"));
  const engine::ComponentType* type = engine::ComponentRegistry::Find(c.component);
  if (type == nullptr) Fail(Child(where, "component"), "no component type \"" + c.component + "\" is registered");
  if (!json.contains("field")) Fail(where, "needs \"field\": the name of one of " + c.component + "'s fields");
  c.field = Text(json.at("field"), Child(where, "field"));
  // "enabled" is accepted for every component type without being looked up among its registered
  // fields, which is why it is also put at the head of the list in the message.
  if (c.field != "enabled" && type->FindField(c.field) == nullptr) {
    std::vector<std::string> names{"enabled"};
    for (const auto& field : type->fields) names.push_back(field->name());
    Fail(Child(where, "field"), c.component + " has no field \"" + c.field + "\" (its fields: " + List(names) + ")");
  }
  Comparison(json, where, c);
}

Condition ReadCondition(const Json& json, const std::string& where) {
  if (!json.is_object()) Fail(where, "needs a condition object, not " + Shown(json));
  Condition c;
  // "not" goes with every kind of condition, so it is read once here and each OnlyKeys call below
  // lists it.
  if (json.contains("not")) c.negate = Bool(json.at("not"), Child(where, "not"));
  int kinds = 0;
  // Counting the kinds first means the branches below can test for one key at a time: {"scene":
  // "A", "log": "B"} counts 2 and fails, instead of silently reading as a scene.
  for (const char* key : {"scene", "path", "player", "log"}) kinds += json.contains(key) ? 1 : 0;
  if (kinds != 1) Fail(where, "needs exactly one of \"scene\", \"path\", \"player\" and \"log\"");

  if (json.contains("scene")) {
    OnlyKeys(json, where, {"scene", "not"});
    c.kind = Condition::Kind::Scene;
    c.text = Text(json.at("scene"), Child(where, "scene"));
  } else if (json.contains("log")) {
    OnlyKeys(json, where, {"log", "not"});
    c.kind = Condition::Kind::Log;
    c.text = Text(json.at("log"), Child(where, "log"));
  } else if (json.contains("player")) {
    OnlyKeys(json, where, {"player", "equals", "atLeast", "atMost", "not"});
    c.kind = Condition::Kind::Player;
    const std::string& pointer = Text(json.at("player"), Child(where, "player"));
    // The pointer's constructor throws on bad syntax, such as "Money/Coins" without the leading
    // "/". The exception is turned into a Problem here because ReadScenario catches nothing else.
    try {
      c.pointer = Json::json_pointer(pointer);
    } catch (const std::exception&) {
      Fail(Child(where, "player"), "needs a JSON pointer such as \"/Money/Coins\", not \"" + pointer + "\"");
    }
    Comparison(json, where, c);
  } else {
    c.path = Path(json.at("path"), Child(where, "path"), true);
    int shapes = 0;
    // The same counting as for the kinds: a bare {"path": ...} counts 0 and fails, as it does not
    // say what to check about the object.
    for (const char* key : {"active", "exists", "component"}) shapes += json.contains(key) ? 1 : 0;
    if (shapes != 1) Fail(where, "a \"path\" needs exactly one of \"active\", \"exists\" and \"component\"");
    if (json.contains("component")) {
      OnlyKeys(json, where, {"path", "component", "field", "equals", "atLeast", "atMost", "not"});
      ComponentField(json, where, c);
    } else {
      // Exactly one shape is present and it is not "component", so whatever is not "active" must
      // be "exists".
      const char* key = json.contains("active") ? "active" : "exists";
      OnlyKeys(json, where, {"path", key, "not"});
      c.kind = json.contains("active") ? Condition::Kind::Active : Condition::Kind::Exists;
      c.expected = Bool(json.at(key), Child(where, key));
    }
  }
  return c;
}

// ReadStep recognises a step by this list, and its messages show the names in this order. A new
// kind needs an entry here and its own branch in ReadAction, where a kind without one would be
// read as a "window".
const std::vector<std::string>& StepKinds() {
  static const std::vector<std::string> kinds{"frames", "seconds", "tap",     "drag",  "touches",
                                              "focus",  "pause",   "until",   "expect", "restart",
                                              "clock",  "dump",    "pointer", "window"};
  return kinds;
}

// `kind` must be one of StepKinds() and present in `json`. The whole step is passed, not just its
// value, because "dt" and "timeout" stand beside the kind's key: {"until": {...}, "timeout": 5}.
StepAction ReadAction(const std::string& kind, const Json& json, const std::string& where) {
  const Json& value = json.at(kind);
  const std::string at = Child(where, kind);
  if (kind == "frames") {
    FramesStep step{static_cast<int>(Whole(value, at, 0, std::numeric_limits<int>::max())), {}};
    if (json.contains("dt")) {
      const Json& dt = json.at("dt");
      const std::string dtAt = Child(where, "dt");
      if (dt.is_array()) {
        // The cast is harmless because Whole has refused negative counts. {"frames": 3, "dt":
        // [0.01, 0.02, 0.01]} passes, while two values for three frames fail.
        if (dt.size() != static_cast<std::size_t>(step.frames))
          Fail(dtAt, "needs one frame time per frame: " + std::to_string(step.frames) + ", not " +
                         std::to_string(dt.size()));
        for (std::size_t i = 0; i < dt.size(); ++i) step.dt.push_back(Seconds(dt[i], Item(dtAt, i), true));
      } else {
        // A single number is kept as a list of one, however many frames there are, so whoever
        // plays the step has to tell the two forms apart by the list's size.
        step.dt.push_back(Seconds(dt, dtAt, true));
      }
    }
    return step;
  }
  if (kind == "seconds") return SecondsStep{Seconds(value, at, true)};
  if (kind == "tap") return TapStep{Path(value, at)};
  if (kind == "drag") {
    if (!value.is_object()) Fail(at, "needs {\"from\": PATH, \"to\": PATH}, not " + Shown(value));
    OnlyKeys(value, at, {"from", "to", "frames"});
    // Both keys are tested before at() reads them, so a missing one is reported with its place in
    // the file.
    if (!value.contains("from") || !value.contains("to")) Fail(at, "needs \"from\" and \"to\"");
    DragStep step{Path(value.at("from"), Child(at, "from")), Path(value.at("to"), Child(at, "to")), 10};
    if (value.contains("frames"))
      step.frames = static_cast<int>(Whole(value.at("frames"), Child(at, "frames"), 1, 100000));
    return step;
  }
  if (kind == "touches") return TouchesStep{static_cast<int>(Whole(value, at, 0, 10))};
  if (kind == "focus") return FocusStep{Bool(value, at)};
  if (kind == "pause") return PauseStep{Bool(value, at)};
  if (kind == "until") {
    if (!json.contains("timeout"))
      Fail(where, "an \"until\" needs a \"timeout\": the seconds after which it fails");
    // The condition is read before the timeout, as braces evaluate left to right, so its problems
    // are reported first. A timeout of 0 is refused.
    return UntilStep{ReadCondition(value, at), Seconds(json.at("timeout"), Child(where, "timeout"), false)};
  }
  if (kind == "expect") return ExpectStep{ReadCondition(value, at)};
  if (kind == "restart") {
    // {"restart": false} is refused rather than taken as a step that does nothing.
    if (!value.is_boolean() || !value.get<bool>()) Fail(at, "is written {\"restart\": true}");
    return RestartStep{};
  }
  if (kind == "clock") {
    ClockStep step;
    if (!value.is_string() || !ParseClockOffset(value.get<std::string>(), step.by))
      Fail(at, "needs a move forward such as \"+1d\", \"+3h\", \"+30m\" or \"+10s\", not " + Shown(value));
    return step;
  }
  if (kind == "dump") return DumpStep{Text(value, at)};
  if (kind == "pointer") {
    if (!value.is_object()) Fail(at, "needs {\"at\": [x, y], \"pressed\": bool, \"touches\": N}");
    OnlyKeys(value, at, {"at", "pressed", "touches"});
    if (!value.contains("at") || !value.contains("pressed")) Fail(at, "needs \"at\" and \"pressed\"");
    const Json& point = value.at("at");
    if (!point.is_array() || point.size() != 2)
      Fail(Child(at, "at"), "needs [x, y] in screen pixels, not " + Shown(point));
    PointerStep step{{ScreenCoordinate(point[0], Item(Child(at, "at"), 0)), ScreenCoordinate(point[1], Item(Child(at, "at"), 1))},
                     Bool(value.at("pressed"), Child(at, "pressed")), 0};
    // Without "touches", a pressed pointer counts as one touch and a released one as none.
    step.touches = value.contains("touches") ? static_cast<int>(Whole(value.at("touches"), Child(at, "touches"), 0, 10))
                                             : (step.pressed ? 1 : 0);
    return step;
  }
  const auto [width, height] = Size(value, at);  // "window"
  return WindowStep{width, height};
}

Step ReadStep(const Json& json, const std::string& where) {
  if (!json.is_object()) Fail(where, "needs a step object such as {\"frames\": 10}, not " + Shown(json));
  std::vector<std::string> kinds;
  for (const std::string& kind : StepKinds())
    if (json.contains(kind)) kinds.push_back(kind);
  // This check runs before OnlyKeys so that a mistyped kind such as {"tpa": ...} is answered with
  // the list of steps. "frame", "dt" and "timeout" are not kinds and do not count.
  if (kinds.size() != 1) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back("\"" + engine::TextExcerpt(key) + "\"");
    Fail(where, kinds.empty() ? "no step kind among " + (keys.empty() ? std::string("no keys") : List(keys)) +
                                    " (the steps are: " + List(StepKinds()) + ")"
                              : "two step kinds in one step: " + List(kinds));
  }
  const std::string& kind = kinds.front();
  // The extra keys depend on the kind: "dt" is allowed beside "frames" but is a problem beside
  // "tap".
  std::vector<std::string> allowed{kind, "frame"};
  if (kind == "frames") allowed.push_back("dt");
  if (kind == "until") allowed.push_back("timeout");
  OnlyKeys(json, where, allowed);

  Step step{kind, ReadAction(kind, json, where), std::nullopt};
  if (json.contains("frame"))
    step.frame = static_cast<int>(Whole(json.at("frame"), Child(where, "frame"), 0, std::numeric_limits<int>::max()));
  return step;
}

// Starts from the empty object in `out`; a problem is reported under the key, as in
// "prefs.Volume".
void ReadPrefs(const Json& json, Scenario& out) {
  if (!json.is_object()) Fail("prefs", "needs an object of keys and values, not " + Shown(json));
  for (const auto& [key, value] : json.items()) {
    const std::string at = Child("prefs", key);
    if (value.is_string()) out.prefs[key] = value;
    else if (value.is_number_integer())
      out.prefs[key] = Whole(value, at, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "an int");
    else if (key == "PlayerData" && value.is_object()) out.prefs[key] = value.dump();
    else Fail(at, std::string("needs an int or a text") + (key == "PlayerData" ? " (or the record as an object)" : "") +
                      ", not " + Shown(value));
  }
}

void Read(const Json& json, Scenario& out) {
  if (!json.is_object()) Fail("(top level)", "needs an object with \"steps\", not " + Shown(json));
  OnlyKeys(json, "", {"version", "seed", "clock", "window", "language", "culture", "prefs", "steps"});
  // The upper bound is the largest 32-bit unsigned value, so the cast loses nothing.
  if (json.contains("seed")) out.seed = static_cast<std::uint32_t>(Whole(json.at("seed"), "seed", 0, 4294967295LL));
  // Set first so that a file without "clock" still gets a start time; a "clock" in the file then
  // replaces it.
  ParseLocalTime(Scenario::kDefaultClock, out.clock);
  if (json.contains("clock")) {
    const Json& clock = json.at("clock");
    if (!clock.is_string() || !ParseLocalTime(clock.get<std::string>(), out.clock))
      Fail("clock", "needs a local date and time such as \"2026-12-23T09:00:00\", not " + Shown(clock));
  }
  if (json.contains("window")) {
    // Width and height are set together or not at all.
    const auto [width, height] = Size(json.at("window"), "window");
    out.width = width;
    out.height = height;
  }
  if (json.contains("language")) out.language = Text(json.at("language"), "language");
  if (json.contains("culture")) out.culture = Text(json.at("culture"), "culture");
  if (json.contains("prefs")) ReadPrefs(json.at("prefs"), out);
  if (json.contains("version")) out.version = Text(json.at("version"), "version");
  // "steps" may be left out, which gives a scenario with no steps.
  if (json.contains("steps")) {
    const Json& steps = json.at("steps");
    if (!steps.is_array()) Fail("steps", "needs a list of steps, not " + Shown(steps));
    for (std::size_t i = 0; i < steps.size(); ++i) out.steps.push_back(ReadStep(steps[i], Item("steps", i)));
  }
}

}  // namespace

bool ReadScenario(const nlohmann::ordered_json& json, Scenario& out, std::string& error) {
  // Filled apart from `out`, so that a failure halfway through leaves the caller's scenario as it
  // was.
  Scenario read;
  try {
    Read(json, read);
  } catch (const Problem& problem) {
    error = problem.where + ": " + problem.what;
    return false;
  }
  out = std::move(read);
  return true;
}

bool ReadScenarioText(std::string_view text, Scenario& out, std::string& error) {
  // A failure here returns the depth message as it is, without the "not JSON" prefix.
  if (!engine::CheckJsonDepth(text, error)) return false;
  std::optional<Json> json = engine::ParseJsonText<Json>(text, error);
  // `error` holds the parser's message at this point and is rewritten in place.
  if (!json) {
    // The library's message starts with where the problem is; the rest may quote a long token.
    error = "not JSON: " + engine::TextExcerpt(error, kLibraryMessageBytes);
    return false;
  }
  return ReadScenario(*json, out, error);
}

bool ReadScenarioFile(const std::filesystem::path& file, Scenario& out, std::string& error) {
  std::string text;
  if (!engine::ReadBoundedFile(file, engine::kJsonMaxFileBytes, text, error)) {
    error = file.string() + ": cannot be read: " + error;
    return false;
  }
  // The file's name goes in front of the inner message, giving for example: run.json:
  // steps[3].restart: is written {"restart": true}
  if (!ReadScenarioText(text, out, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  return true;
}

}  // namespace app::scenario

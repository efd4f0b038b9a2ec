// Reading an animator controller file: every problem is one error line naming the file and the
// place in it, and the faulty part is left out.
#include <initializer_list>
#include <unordered_map>

#include "platform/FieldCodec.h"
#include "platform/Log.h"
#include "platform/anim/AnimatorController.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Builds one controller from parsed JSON in passes whose order matters: parameters first, since
// conditions look them up; then the names of the states, since transitions look those up; then
// state bodies, any-state transitions and the default state. Helpers report a problem and return
// false, and the caller leaves out the part concerned, such as a track, an event or a transition.
// Indices refer to the kept items, so they stay right when faulty ones are dropped. Use one reader
// per file, because Read fills controller_ and hands out that same object.
class ControllerReader {
 public:
  explicit ControllerReader(std::string file) : controller_(std::make_shared<AnimatorController>()) {
    controller_->file_ = std::move(file);
  }

  // A file whose top level is not an object still gives a controller, one without states, which an
  // Animator accepts and plays as nothing.
  std::shared_ptr<const AnimatorController> Read(const Json& json) {
    if (!json.is_object()) {
      Error("", "expected an object, got " + detail::DescribeJson(json));
      return controller_;
    }
    CheckKeys("", json, {"description", "parameters", "states", "anyState", "defaultState"});
    ReadParameters(json);
    // These pointers lead into `json` and run parallel to states_, so index i means the same state
    // in both.
    std::vector<const Json*> states = ReadStateNames(json);
    for (std::size_t i = 0; i < states.size(); ++i) ReadState(*states[i], controller_->states_[i]);
    if (json.contains("anyState"))
      controller_->anyState_ = ReadTransitions(json["anyState"], "anyState");
    ReadDefaultState(json);
    return controller_;
  }

 private:
  void Error(const std::string& where, const std::string& problem) const {
    Log::Error(controller_->file_ + ": " + (where.empty() ? "" : where + ": ") + problem);
  }

  // An unknown key is reported but drops nothing: the caller goes on reading the object.
  void CheckKeys(const std::string& where, const Json& object,
                 std::initializer_list<const char*> known) const {
    for (const auto& [key, value] : object.items()) {
      bool found = false;
      for (const char* k : known) found = found || key == k;
      if (!found) Error(where, "unknown key '" + key + "'");
    }
  }

  // The array at `key` (absent: empty); anything else is reported and read as empty.
  const Json& ArrayAt(const std::string& where, const Json& object, const char* key) const {
    // Static, so the returned reference stays valid. An array found in the file belongs to
    // `object`, which must outlive its use.
    static const Json kEmpty = Json::array();
    // Tested first because the const operator[] below must not be given an absent key.
    if (!object.contains(key)) return kEmpty;
    const Json& value = object[key];
    if (value.is_array()) return value;
    Error(where, std::string(key) + ": expected an array, got " + detail::DescribeJson(value));
    return kEmpty;
  }

  // Leaves `out` untouched on failure, so a default set before the call survives. Whole numbers
  // are accepted too.
  bool Number(const std::string& where, const Json& value, float& out) const {
    if (value.is_number()) {
      out = value.get<float>();
      return true;
    }
    Error(where, "expected a number, got " + detail::DescribeJson(value));
    return false;
  }

  // False tells the caller to drop the item. An absent optional key is fine and leaves `out` as it
  // was, but a value of the wrong type fails even when the key is optional.
  bool Text(const std::string& where, const Json& object, const char* key, std::string& out,
            bool required) const {
    if (!object.contains(key)) {
      if (required) Error(where, std::string("missing '") + key + "'");
      return !required;
    }
    if (object[key].is_string()) {
      out = object[key].get<std::string>();
      return true;
    }
    Error(where, std::string(key) + ": expected a string, got " + detail::DescribeJson(object[key]));
    return false;
  }

  // --- parameters ---

  void ReadParameters(const Json& json) {
    const Json& list = ArrayAt("", json, "parameters");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string where = "parameters[" + std::to_string(i) + "]";
      const Json& item = list[i];
      if (!item.is_object()) {
        Error(where, "expected an object, got " + detail::DescribeJson(item));
        continue;
      }
      CheckKeys(where, item, {"name", "type", "default"});
      AnimatorParameter parameter;
      std::string type;
      if (!Text(where, item, "name", parameter.name, true) || !Text(where, item, "type", type, true))
        continue;
      if (type == "bool") parameter.type = AnimatorParameterType::Bool;
      else if (type == "float") parameter.type = AnimatorParameterType::Float;
      else if (type == "int") parameter.type = AnimatorParameterType::Int;
      else if (type == "trigger") parameter.type = AnimatorParameterType::Trigger;
      else {
        Error(where, "unknown type '" + type + "' (bool, float, int or trigger)");
        continue;
      }
      // The first of two equal names stays. A lookup by name returns the first match, so a second
      // entry could not be reached.
      if (controller_->FindParameter(parameter.name) >= 0) {
        Error(where, "a second parameter named '" + parameter.name + "'");
        continue;
      }
      // A bad default drops the whole parameter, and a condition naming it then drops its
      // transition as well.
      if (item.contains("default") && !ReadDefault(where, item["default"], parameter)) continue;
      controller_->parameters_.push_back(std::move(parameter));
    }
  }

  // Converts to the double in which parameters are held; a `break` leads to the shared error at
  // the end. An int must be written without a fraction: 3 is taken, 3.0 is refused.
  bool ReadDefault(const std::string& where, const Json& value, AnimatorParameter& parameter) const {
    switch (parameter.type) {
      case AnimatorParameterType::Bool:
        if (!value.is_boolean()) break;
        parameter.defaultValue = value.get<bool>() ? 1.0 : 0.0;
        return true;
      case AnimatorParameterType::Float:
        if (!value.is_number()) break;
        // Goes through float, as a value given to SetFloat does, so the same number is held the
        // same way from either source.
        parameter.defaultValue = value.get<float>();
        return true;
      case AnimatorParameterType::Int:
        if (!value.is_number_integer()) break;
        parameter.defaultValue = static_cast<double>(value.get<int>());
        return true;
      case AnimatorParameterType::Trigger:
        Error(where, "a trigger has no default");
        return false;
    }
    Error(where, "default: wrong kind of value " + detail::DescribeJson(value));
    return false;
  }

  // --- states ---

  std::string StateLabel(std::size_t index, const Json& state) const {
    std::string label = "states[" + std::to_string(index) + "]";
    if (state.is_object() && state.contains("name") && state["name"].is_string())
      label += " '" + state["name"].get<std::string>() + "'";
    return label;
  }

  // Names every state first, so that transitions may lead to states written after them.
  std::vector<const Json*> ReadStateNames(const Json& json) {
    std::vector<const Json*> kept;
    const Json& list = ArrayAt("", json, "states");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string where = StateLabel(i, list[i]);
      if (!list[i].is_object()) {
        Error(where, "expected an object, got " + detail::DescribeJson(list[i]));
        continue;
      }
      AnimatorState state;
      if (!Text(where, list[i], "name", state.name, true)) continue;
      // A repeated name is dropped with its whole body, and transitions lead to the first.
      if (controller_->FindState(state.name) >= 0) {
        Error(where, "a second state named '" + state.name + "'");
        continue;
      }
      // The three lists grow together. If the second of three states is dropped, index 1 holds the
      // file's states[2], and labels_ keeps that original number for error lines.
      controller_->states_.push_back(std::move(state));
      labels_.push_back(where);
      kept.push_back(&list[i]);
    }
    // Looks at the list as written, so a list whose entries were all dropped does not get this
    // line.
    if (list.empty()) Error("", "no states");
    return kept;
  }

  void ReadState(const Json& json, AnimatorState& state) {
    // The index comes from the address, so `state` must be an element of states_ itself and not a
    // copy.
    const std::string where = labels_[static_cast<std::size_t>(&state - controller_->states_.data())];
    CheckKeys(where, json, {"name", "duration", "loop", "tracks", "events", "transitions"});
    // Read first, because loop, tracks and events are checked against it. A bad duration is
    // reported and stays 0, while the state is kept.
    if (json.contains("duration")) {
      float duration = 0.f;
      if (Number(where + ": duration", json["duration"], duration)) {
        if (duration >= 0.f) state.duration = duration;
        else Error(where, "duration: must not be negative");
      }
    }
    // A loop without a duration is refused, since the player divides by the duration to wrap the
    // time.
    if (json.contains("loop")) {
      if (!json["loop"].is_boolean())
        Error(where, "loop: expected true or false, got " + detail::DescribeJson(json["loop"]));
      else if (json["loop"].get<bool>() && state.duration <= 0.f)
        Error(where, "loop: a looping state needs a duration");
      else
        state.loop = json["loop"].get<bool>();
    }
    // Tracks come before events, so an "active" track puts its event ahead of those in the events
    // list. Events due in the same frame fire in that order.
    const Json& tracks = ArrayAt(where, json, "tracks");
    for (std::size_t i = 0; i < tracks.size(); ++i)
      ReadTrack(where, "tracks[" + std::to_string(i) + "]", tracks[i], state);
    const Json& events = ArrayAt(where, json, "events");
    for (std::size_t i = 0; i < events.size(); ++i)
      ReadEvent(where, "events[" + std::to_string(i) + "]", events[i], state);
    if (json.contains("transitions"))
      state.transitions = ReadTransitions(json["transitions"], where + ": transitions");
  }

  // --- tracks ---

  bool Values(const std::string& where, const Json& value, AnimationTrack::Property property,
              std::array<float, 4>& out, int& count) const {
    // Alpha is a bare number, not an array, and fills slot 0, where the player looks for it.
    if (property == AnimationTrack::Property::Alpha) {
      count = 1;
      return Number(where, value, out[0]);
    }
    const bool colour = property == AnimationTrack::Property::Color;
    const std::size_t least = colour ? 3 : 2;
    const std::size_t most = colour ? 4 : 3;
    if (value.is_array() && value.size() >= least && value.size() <= most) {
      bool numbers = true;
      for (std::size_t i = 0; i < value.size(); ++i) {
        // Once an entry is not a number the flag stays false, so no later entry is converted.
        numbers = numbers && value[i].is_number();
        if (numbers) out[i] = value[i].get<float>();
      }
      if (numbers) {
        // The size written decides what the track touches: [1, 2] for a position gives 2, and z is
        // left alone when it plays.
        count = static_cast<int>(value.size());
        return true;
      }
    }
    Error(where, std::string("expected ") + (colour ? "[r, g, b] or [r, g, b, a]" : "[x, y] or [x, y, z]") +
                     ", got " + detail::DescribeJson(value));
    return false;
  }

  // Fills a local track and adds it at the very end, so a fault found on the way leaves the state
  // unchanged.
  void ReadTrack(const std::string& stateWhere, const std::string& label, const Json& json,
                 AnimatorState& state) const {
    const std::string where = stateWhere + ": " + label;
    if (!json.is_object()) {
      Error(where, "expected an object, got " + detail::DescribeJson(json));
      return;
    }
    std::string property;
    AnimationTrack track;
    track.label = label;
    if (!Text(where, json, "property", property, true) || !Text(where, json, "path", track.path, false))
      return;
    // Split off before CheckKeys, because an activation allows other keys.
    if (property == "active") {
      ReadActivation(where, label, json, track.path, state);
      return;
    }
    CheckKeys(where, json, {"path", "property", "component", "from", "to", "start", "end", "ease"});
    if (property == "localPosition") track.property = AnimationTrack::Property::LocalPosition;
    else if (property == "localScale") track.property = AnimationTrack::Property::LocalScale;
    else if (property == "color") track.property = AnimationTrack::Property::Color;
    else if (property == "alpha") track.property = AnimationTrack::Property::Alpha;
    else {
      Error(where, "unknown property '" + property +
                       "' (localPosition, localScale, color, alpha or active)");
      return;
    }
    const bool tinted = track.property == AnimationTrack::Property::Color ||
                        track.property == AnimationTrack::Property::Alpha;
    if (json.contains("component") && !tinted) {
      Error(where, "component: only colour and alpha tracks name a component");
      return;
    }
    if (!Text(where, json, "component", track.component, false)) return;
    if (!json.contains("to")) {
      Error(where, "missing 'to'");
      return;
    }
    if (!Values(where + ": to", json["to"], track.property, track.to, track.count)) return;
    if (json.contains("from")) {
      std::array<float, 4> from{};
      int count = 0;
      if (!Values(where + ": from", json["from"], track.property, from, count)) return;
      // The player blends both ends with one count, so a start of two values cannot run to a
      // target of three.
      if (count != track.count) {
        Error(where, "from and to have different sizes");
        return;
      }
      track.from = from;
    }
    // The default end, set before "end" is read. In a state of 0.3 s, a start of 0.1 alone gives
    // 0.1 to 0.3, while a start of 0.4 alone fails the range check below.
    track.end = state.duration;
    if (json.contains("start") && !Number(where + ": start", json["start"], track.start)) return;
    if (json.contains("end") && !Number(where + ": end", json["end"], track.end)) return;
    if (track.start < 0.f || track.start > track.end || track.end > state.duration) {
      Error(where, "start and end must satisfy 0 <= start <= end <= the state's duration");
      return;
    }
    if (json.contains("ease")) {
      std::string name;
      if (!Text(where, json, "ease", name, true)) return;
      std::optional<Ease> ease = EaseNamed(name);
      if (!ease) {
        Error(where, "unknown ease '" + name + "' (linear, easeIn, easeOut, easeInOut or back)");
        return;
      }
      track.ease = *ease;
    }
    state.tracks.push_back(std::move(track));
  }

  // An "active" track sets the object's active flag once its time is reached: an event.
  void ReadActivation(const std::string& where, const std::string& label, const Json& json,
                      const std::string& path, AnimatorState& state) const {
    CheckKeys(where, json, {"path", "property", "time", "value"});
    AnimationEvent event;
    // Keeps the track's label, so a later error line still points to the track although this is
    // now an event.
    event.label = label;
    event.path = path;
    event.call = "SetActive";
    if (!json.contains("value") || !json["value"].is_boolean()) {
      Error(where, "value: expected true or false");
      return;
    }
    // Known to be a boolean here, which the player requires for SetActive. With the component left
    // empty, the player switches the object itself and does not look for a step.
    event.argument = json["value"];
    // Without "time" it stays 0, and the event fires when the state is entered.
    if (json.contains("time") && !Number(where + ": time", json["time"], event.time)) return;
    if (!TimeWithin(where, event.time, state)) return;
    state.events.push_back(std::move(event));
  }

  // Both ends are allowed: 0 fires on entry, and the duration itself is reached when a state
  // without a loop ends. A state without a duration takes only 0.
  bool TimeWithin(const std::string& where, float time, const AnimatorState& state) const {
    if (time >= 0.f && time <= state.duration) return true;
    Error(where, "time must lie within the state (0 to its duration)");
    return false;
  }

  // --- events ---

  void ReadEvent(const std::string& stateWhere, const std::string& label, const Json& json,
                 AnimatorState& state) const {
    const std::string where = stateWhere + ": " + label;
    if (!json.is_object()) {
      Error(where, "expected an object, got " + detail::DescribeJson(json));
      return;
    }
    CheckKeys(where, json, {"time", "path", "call", "component", "argument"});
    AnimationEvent event;
    event.label = label;
    // Only the form is checked here. Whether the path, component and step exist is found out, and
    // reported, when the event fires.
    if (!Text(where, json, "call", event.call, true) || !Text(where, json, "path", event.path, false) ||
        !Text(where, json, "component", event.component, false))
      return;
    if (json.contains("time") && !Number(where + ": time", json["time"], event.time)) return;
    if (!TimeWithin(where, event.time, state)) return;
    if (json.contains("argument")) event.argument = json["argument"];
    state.events.push_back(std::move(event));
  }

  // --- transitions ---

  std::vector<AnimatorTransition> ReadTransitions(const Json& json, const std::string& where) const {
    std::vector<AnimatorTransition> out;
    if (!json.is_array()) {
      Error(where, "expected an array, got " + detail::DescribeJson(json));
      return out;
    }
    // Order is kept, as the player takes the first transition that may go. A faulty one is left
    // out by itself.
    for (std::size_t i = 0; i < json.size(); ++i) {
      AnimatorTransition transition;
      if (ReadTransition(where + "[" + std::to_string(i) + "]", json[i], transition))
        out.push_back(std::move(transition));
    }
    return out;
  }

  bool ReadTransition(const std::string& where, const Json& json, AnimatorTransition& out) const {
    if (!json.is_object()) {
      Error(where, "expected an object, got " + detail::DescribeJson(json));
      return false;
    }
    CheckKeys(where, json, {"to", "when", "exitTime"});
    std::string to;
    if (!Text(where, json, "to", to, true)) return false;
    out.target = controller_->FindState(to);
    if (out.target < 0) {
      Error(where, "unknown state '" + to + "'");
      return false;
    }
    const Json& when = ArrayAt(where, json, "when");
    for (std::size_t i = 0; i < when.size(); ++i) {
      AnimatorCondition condition;
      // One faulty condition drops the whole transition; otherwise it would go on fewer tests than
      // were written.
      if (!ReadCondition(where + ": when[" + std::to_string(i) + "]", when[i], condition))
        return false;
      out.conditions.push_back(condition);
    }
    // There is no upper limit: the player does not wrap the share, so 2 means two full durations,
    // also in a state whose tracks have ended.
    if (json.contains("exitTime")) {
      float exitTime = 0.f;
      if (!Number(where + ": exitTime", json["exitTime"], exitTime)) return false;
      out.exitTime = exitTime;
    }
    // With neither, it would be taken as soon as its state was tested.
    if (out.conditions.empty() && !out.exitTime) {
      Error(where, "a transition needs a condition or an exit time");
      return false;
    }
    return true;
  }

  bool ReadCondition(const std::string& where, const Json& json, AnimatorCondition& out) const {
    using Test = AnimatorCondition::Test;
    if (!json.is_object()) {
      Error(where, "expected an object, got " + detail::DescribeJson(json));
      return false;
    }
    CheckKeys(where, json, {"parameter", "equals", "notEquals", "greater", "less"});
    std::string name;
    if (!Text(where, json, "parameter", name, true)) return false;
    out.parameter = controller_->FindParameter(name);
    if (out.parameter < 0) {
      Error(where, "unknown parameter '" + name + "'");
      return false;
    }
    const AnimatorParameterType type = controller_->parameters_[out.parameter].type;
    const char* operators[] = {"equals", "notEquals", "greater", "less"};
    const char* op = nullptr;
    // Finds the one comparison present. A range takes two conditions in "when", which must both
    // hold, such as greater 2 and less 5.
    for (const char* candidate : operators) {
      if (!json.contains(candidate)) continue;
      if (op != nullptr) {
        Error(where, "one comparison per condition");
        return false;
      }
      op = candidate;
    }
    const std::string what = "parameter '" + name + "'";
    if (type == AnimatorParameterType::Trigger) {
      if (op == nullptr) return true;  // IsTrue: the trigger is set
      Error(where, what + " is a trigger: it takes no comparison");
      return false;
    }
    if (type == AnimatorParameterType::Bool) {
      // A bare bool keeps the default test, IsTrue.
      if (op == nullptr) return true;
      // Made a string first, since comparing two char pointers would compare addresses and not
      // text.
      if (std::string(op) == "equals" && json[op].is_boolean()) {
        out.test = json[op].get<bool>() ? Test::IsTrue : Test::IsFalse;
        return true;
      }
      Error(where, what + " is a bool: compare it with \"equals\": true or false");
      return false;
    }
    const bool isInt = type == AnimatorParameterType::Int;
    const std::string kind = std::string(op ? op : "");
    // A missing comparison ends here, so `json[op]` below has a key to look up.
    if (op == nullptr || (!isInt && (kind == "equals" || kind == "notEquals"))) {
      Error(where, what + (isInt ? " is an int: compare it with equals, notEquals, greater or less"
                                 : " is a float: compare it with greater or less"));
      return false;
    }
    if (!json[op].is_number()) {
      Error(where, kind + ": expected a number, got " + detail::DescribeJson(json[op]));
      return false;
    }
    // An int may have a fractional threshold: greater 2.5 holds from 3 upward.
    out.threshold = json[op].get<double>();
    out.test = kind == "equals"      ? Test::Equals
               : kind == "notEquals" ? Test::NotEquals
               : kind == "greater"   ? Test::Greater
                                     : Test::Less;
    return true;
  }

  void ReadDefaultState(const Json& json) {
    if (controller_->states_.empty()) return;
    // Set before the name is read, so a missing, malformed or unknown name falls back to the first
    // kept state. The index stays -1 when there are no states.
    controller_->defaultState_ = 0;
    std::string name;
    if (!json.contains("defaultState") || !Text("", json, "defaultState", name, true)) return;
    const int index = controller_->FindState(name);
    if (index >= 0) controller_->defaultState_ = index;
    else Error("defaultState", "unknown state '" + name + "'");
  }

  std::shared_ptr<AnimatorController> controller_;
  std::vector<std::string> labels_;  // per kept state, for error lines
};

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string file,
                                                                    const Json& json) {
  // The reader is a temporary; the controller outlives it through the shared pointer that Read
  // returns.
  return ControllerReader(std::move(file)).Read(json);
}

}  // namespace engine

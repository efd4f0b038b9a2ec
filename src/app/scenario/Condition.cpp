/*
 * Turns a condition into a verdict and, when it fails, a sentence for the scenario's writer.
 * Evaluate chooses the question by kind and gathers the present state into a Reading; Judge then
 * applies `negate` and words the failure. Whether a missing thing is an answer or a problem is
 * decided while the Reading is filled, since Judge fails a problem whatever `negate` says. Nothing
 * is kept between calls, so the same condition can be asked again and again.
 */
#include "app/scenario/Condition.h"

#include "app/scenario/JsonCompare.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneManager.h"

namespace app::scenario {
namespace {

using Json = nlohmann::ordered_json;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The answer before "not": holds, or a problem that keeps it from being answered.
struct Reading {
  bool holds = false;
  std::string actual;   // "it is 0", "there is none"
  std::string problem;  // set: the condition cannot be answered
};

// The problem is tested before `negate`, otherwise "not" would turn an unanswerable condition into
// a success. After that `!=` acts as exclusive or: a reading that does not hold, with `negate`
// set, gives a verdict that holds.
Verdict Judge(const Condition& c, const Reading& reading, const std::string& expectation) {
  if (!reading.problem.empty()) return {false, reading.problem};
  const bool holds = reading.holds != c.negate;
  if (holds) return {true, ""};
  return {false, "expected " + expectation + ", " + reading.actual};
}

// Starts with a space because it is appended to the subject: "... to equal 3", or "... not to be
// at least 3".
std::string ComparisonText(const Condition& c) {
  const char* verb = c.compare == Condition::Compare::Equals    ? "equal "
                     : c.compare == Condition::Compare::AtLeast ? "be at least "
                                                                : "be at most ";
  return std::string(c.negate ? " not to " : " to ") + verb + c.value.dump();
}

// Equality works for any JSON type, but ordering needs numbers. Only the game's value is checked
// for that here, so c.value must already be a number for AtLeast and AtMost.
Reading CompareValue(const Condition& c, const Json& actual, const std::string& what) {
  Reading out;
  out.actual = "it is " + actual.dump();
  if (c.compare == Condition::Compare::Equals) {
    out.holds = JsonEquals(actual, c.value);
    return out;
  }
  if (!actual.is_number()) {
    out.problem = what + " is " + actual.dump() + ", not a number to compare with " + c.value.dump();
    return out;
  }
  // The order includes the tolerance of CompareNumbers: 0.99999 against "atLeast" 1 gives 0, so
  // the condition holds.
  const int order = CompareNumbers(actual, c.value);
  out.holds = c.compare == Condition::Compare::AtLeast ? order >= 0 : order <= 0;
  return out;
}

// typeid sees the component's actual class, so the name of a base class does not match. With
// several of the same type the first in the object's list is taken.
engine::Component* ComponentNamed(const engine::GameObject& object, const std::string& type) {
  for (engine::Component* component : object.components())
    if (engine::ComponentRegistry::NameOf(typeid(*component)) == type) return component;
  return nullptr;
}

std::string ComponentNames(const engine::GameObject& object) {
  std::string names;
  for (engine::Component* component : object.components())
    names += (names.empty() ? "" : ", ") + engine::ComponentRegistry::NameOf(typeid(*component));
  return names.empty() ? "none" : names;
}

// Object, component and field are looked up in turn, and the first one missing becomes the
// problem. The message lists what is there instead where it can, so that a misspelt name is easy
// to spot.
Verdict Field(const Condition& c) {
  const std::string what = c.component + "." + c.field + " of " + Quoted(c.path.text);
  Reading reading;
  std::string error;
  engine::GameObject* object = FindObject(c.path, error);
  engine::Component* component = object ? ComponentNamed(*object, c.component) : nullptr;
  if (object == nullptr) {
    reading.problem = error;
  } else if (component == nullptr) {
    reading.problem = Quoted(c.path.text) + " has no " + c.component + " (its components: " +
                      ComponentNames(*object) + ")";
  } else {
    // `field` points into this dump, so the dump has to live until CompareValue has copied what it
    // needs into the reading.
    const Json dump = engine::ComponentRegistry::Dump(*component);
    const auto field = dump.find(c.field);
    if (field == dump.end()) reading.problem = c.component + " of " + Quoted(c.path.text) +
                                               " has no field " + Quoted(c.field);
    else reading = CompareValue(c, *field, what);
  }
  return Judge(c, reading, what + ComparisonText(c));
}

Verdict Player(const Condition& c, const ConditionContext& context) {
  const std::string what = "the player's " + c.pointer.to_string();
  Reading reading;
  // The record is fetched anew at each evaluation. Without a callback it is JSON null, where no
  // pointer below the root is found, so the condition ends as a problem.
  const Json record = context.player ? context.player() : Json();
  // Asked first because at() throws for a pointer that leads nowhere.
  if (!record.contains(c.pointer)) reading.problem = "the player's record has no " + c.pointer.to_string();
  else reading = CompareValue(c, record.at(c.pointer), what);
  return Judge(c, reading, what + ComparisonText(c));
}

}  // namespace

Verdict Evaluate(const Condition& c, const ConditionContext& context) {
  std::string error;
  switch (c.kind) {
    case Condition::Kind::Scene: {
      // An empty name is an ordinary answer here, not a problem: before the first scene has
      // loaded, "not" scene "A" holds.
      const std::string& scene = engine::SceneManager::ActiveSceneName();
      const Reading reading{scene == c.text, scene.empty() ? "no scene has loaded yet"
                                                           : "it is " + Quoted(scene), ""};
      return Judge(c, reading, (c.negate ? "another scene than " : "the scene ") + Quoted(c.text));
    }
    case Condition::Kind::Active: {
      engine::GameObject* object = FindObject(c.path, error);
      Reading reading;
      // A missing object is neither active nor inactive, so it becomes a problem and "not active"
      // fails for it as well.
      if (object == nullptr) reading.problem = error;
      else reading = {object->activeInHierarchy() == c.expected,
                      object->activeInHierarchy() ? "it is active" : "it is inactive", ""};
      return Judge(c, reading, Quoted(c.path.text) + (c.negate ? " not" : "") + " to be " +
                                   (c.expected ? "active" : "inactive"));
    }
    case Condition::Kind::Exists: {
      // Here a missing object is the answer itself. FindObject's message serves as the description
      // of what there is, not as a problem.
      const bool exists = FindObject(c.path, error) != nullptr;
      const Reading reading{exists == c.expected, exists ? "there is one" : error, ""};
      // The two switches can cancel out: "exists" false together with "not" asks for an object
      // after all, and the message must say so.
      const bool wanted = c.expected != c.negate;
      return Judge(c, reading, (wanted ? "an object " : "no object ") + Quoted(c.path.text));
    }
    case Condition::Kind::Field:
      return Field(c);
    case Condition::Kind::Player:
      return Player(c, context);
    case Condition::Kind::Log: {
      // Without a log history this reads as "there is none", so a negated log condition holds.
      const engine::LogLine* line = context.log ? context.log->Find(c.text) : nullptr;
      const Reading reading{line != nullptr, line ? "there is: " + Quoted(line->text) : "there is none", ""};
      return Judge(c, reading, std::string(c.negate ? "no" : "a") + " log line containing " + Quoted(c.text));
    }
  }
  return {false, "an unknown condition"};
}

}  // namespace app::scenario

/*
 * Answers one scenario condition against the running game. Evaluate picks the case by kind; each
 * case gathers what the game has into a Reading, before "not" is applied, and Judge alone applies
 * "not" and words the failure. Object conditions go through FindObjects, so a plain path and a
 * pattern take the same route. A missing object is a problem for the active and field conditions,
 * but an ordinary answer for the exists condition.
 */
#include "app/scenario/Condition.h"

#include "app/scenario/JsonCompare.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneManager.h"
#include "platform/TextExcerpt.h"

namespace app::scenario {
namespace {

using Json = nlohmann::ordered_json;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Values in a failure line: the game's own (a list of a hundred entries) as well as the file's.
std::string Shown(const Json& value) { return engine::JsonExcerpt(value, 120); }

// The answer before "not": holds, or a problem that keeps it from being answered.
struct Reading {
  bool holds = false;
  std::string actual;   // "it is 0", "there is none"
  std::string problem;  // set: the condition cannot be answered
};

// The problem is tested before "not" is applied. Otherwise a negated condition on an object that
// is not there would turn into a success.
Verdict Judge(const Condition& c, const Reading& reading, const std::string& expectation) {
  if (!reading.problem.empty()) return {false, reading.problem};
  // "not" flips the answer: a reading that holds fails when negated, and one that does not hold
  // passes.
  const bool holds = reading.holds != c.negate;
  if (holds) return {true, ""};
  return {false, "expected " + expectation + ", " + reading.actual};
}

std::string ComparisonText(const Condition& c) {
  const char* verb = c.compare == Condition::Compare::Equals    ? "equal "
                     : c.compare == Condition::Compare::AtLeast ? "be at least "
                                                                : "be at most ";
  // The text follows the subject in the failure line: atLeast 3 gives " to be at least 3", and
  // negated " not to be at least 3".
  return std::string(c.negate ? " not to " : " to ") + verb + Shown(c.value);
}

// Equality accepts JSON of any type. The ordered comparisons need numbers, so another type in the
// game becomes a problem, which fails with "not" as well. c.value has to be a number already for
// them, since only the game's value is tested here.
Reading CompareValue(const Condition& c, const Json& actual, const std::string& what) {
  Reading out;
  out.actual = "it is " + Shown(actual);
  if (c.compare == Condition::Compare::Equals) {
    out.holds = JsonEquals(actual, c.value);
    return out;
  }
  if (!actual.is_number()) {
    out.problem = what + " is " + Shown(actual) + ", not a number to compare with " + Shown(c.value);
    return out;
  }
  const int order = CompareNumbers(actual, c.value);
  // An order of 0 satisfies both: the value 5 passes atLeast 5 and atMost 5.
  out.holds = c.compare == Condition::Compare::AtLeast ? order >= 0 : order <= 0;
  return out;
}

// Compares the registered name of the component's dynamic type for an exact match, so a component
// of a derived type is not found under its base's name. The first match in the object's order
// wins.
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

// Works in three steps: the objects the path finds, the first component of the wanted type on
// each, then the field in that component's dump. Objects without the component are passed over,
// and it is a problem only when none has it.
Verdict Field(const Condition& c) {
  const std::string what = c.component + "." + c.field + " of " + Quoted(c.path.text);
  Reading reading;
  std::string error;
  const std::vector<engine::GameObject*> objects = FindObjects(c.path, error);
  std::vector<engine::Component*> components;
  for (engine::GameObject* object : objects)
    if (engine::Component* component = ComponentNamed(*object, c.component)) components.push_back(component);
  if (objects.empty()) {
    reading.problem = error;
  } else if (components.empty()) {
    reading.problem = c.path.IsPattern()
                          ? "none of the " + std::to_string(objects.size()) + " objects matching " +
                                Quoted(c.path.text) + " has a " + c.component
                          : Quoted(c.path.text) + " has no " + c.component + " (its components: " +
                                ComponentNames(*objects.front()) + ")";
  } else {
    // With a pattern: holds when one of them does; otherwise the first one tells what there is.
    for (std::size_t i = 0; i < components.size(); ++i) {
      const Json dump = engine::ComponentRegistry::Dump(*components[i]);
      const auto field = dump.find(c.field);
      Reading one;
      if (field == dump.end()) one.problem = c.component + " of " + Quoted(c.path.text) + " has no field " + Quoted(c.field);
      else one = CompareValue(c, *field, what);
      // The first reading stays as the fallback and a later one replaces it only when it holds.
      // For atLeast 5 over the values 0, 7 and 3, the 7 is taken and the 3 is never read. When
      // none holds, a problem in the first component is what gets reported.
      if (i == 0 || one.holds) reading = one;
      if (one.holds) break;
    }
    // Rewords the fallback for a pattern: values 0 and 3 against atLeast 5 give "none of 2 does
    // (the first: it is 0)". A problem keeps its own text.
    if (c.path.IsPattern() && !reading.holds && reading.problem.empty())
      reading.actual = "none of " + std::to_string(components.size()) + " does (the first: " +
                       reading.actual + ")";
  }
  return Judge(c, reading, what + ComparisonText(c));
}

// Active: whether the object (with a pattern: one of those it matches) is as expected.
Reading ActiveReading(const Condition& c) {
  std::string error;
  const std::vector<engine::GameObject*> objects = FindObjects(c.path, error);
  if (objects.empty()) return {false, "", error};
  std::size_t active = 0;
  for (const engine::GameObject* object : objects) active += object->activeInHierarchy() ? 1 : 0;
  // Either way one fitting object is enough. With 2 of 5 active, both "active": true and "active":
  // false hold; negated, the first needs all of them inactive and the second all of them active.
  const bool holds = c.expected ? active > 0 : active < objects.size();
  if (!c.path.IsPattern()) return {holds, active ? "it is active" : "it is inactive", ""};
  return {holds, std::to_string(active) + " of the " + std::to_string(objects.size()) + " matching are active", ""};
}

Verdict Player(const Condition& c, const ConditionContext& context) {
  const std::string what = "the player's " + c.pointer.to_string();
  Reading reading;
  const Json record = context.player ? context.player() : Json();
  // The pointer is checked first because at() throws for a value that is not there. Without a
  // player function the record is null, so a pointer to any key in it ends here as a problem.
  if (!record.contains(c.pointer)) reading.problem = "the player's record has no " + c.pointer.to_string();
  else reading = CompareValue(c, record.at(c.pointer), what);
  return Judge(c, reading, what + ComparisonText(c));
}

}  // namespace

Verdict Evaluate(const Condition& c, const ConditionContext& context) {
  std::string error;
  switch (c.kind) {
    case Condition::Kind::Scene: {
      const std::string& scene = engine::SceneManager::ActiveSceneName();
      // Before the first scene the name is empty. That is an answer and not a problem, so a
      // negated condition on a named scene holds then.
      const Reading reading{scene == c.text, scene.empty() ? "no scene has loaded yet"
                                                           : "it is " + Quoted(scene), ""};
      return Judge(c, reading, (c.negate ? "another scene than " : "the scene ") + Quoted(c.text));
    }
    case Condition::Kind::Active: {
      const std::string subject = c.path.IsPattern() ? "an object matching " + Quoted(c.path.text) : Quoted(c.path.text);
      return Judge(c, ActiveReading(c), subject + (c.negate ? " not" : "") + " to be " +
                                            (c.expected ? "active" : "inactive"));
    }
    case Condition::Kind::Exists: {
      const std::size_t found = FindObjects(c.path, error).size();
      const bool exists = found > 0;
      // Finding nothing is a valid answer here, so the search error goes into the actual text and
      // not into the problem. It tells which part of the path failed when an object was expected.
      const Reading reading{exists == c.expected,
                            !exists ? error : found > 1 ? "there are " + std::to_string(found) : "there is one", ""};
      // The wording follows what must be true after "not": expected false and negated asks for an
      // object again.
      const bool wanted = c.expected != c.negate;
      return Judge(c, reading, (wanted ? "an object " : "no object ") + Quoted(c.path.text));
    }
    case Condition::Kind::Field:
      return Field(c);
    case Condition::Kind::Player:
      return Player(c, context);
    case Condition::Kind::Log: {
      // Without a log history the condition reads as no matching line, so its negation holds.
      const engine::LogLine* line = context.log ? context.log->Find(c.text) : nullptr;
      const Reading reading{line != nullptr, line ? "there is: " + Quoted(line->text) : "there is none", ""};
      return Judge(c, reading, std::string(c.negate ? "no" : "a") + " log line containing " + Quoted(c.text));
    }
  }
  return {false, "an unknown condition"};
}

}  // namespace app::scenario

#pragma once
// A scenario condition: what `until` waits for and `expect` checks.
//
//   {"scene": NAME}                                   the active scene is NAME
//   {"path": PATH, "active": bool}                    the object is (not) active in the hierarchy
//   {"path": PATH, "exists": bool}                    there is (no) object at PATH
//   {"path": PATH, "component": TYPE, "field": NAME, "equals" | "atLeast" | "atMost": VALUE}
//                                                     a field of the object's first TYPE, as
//                                                     ComponentRegistry::Dump shows it ("enabled"
//                                                     too); values compare as JsonCompare.h says
//   {"player": JSON-POINTER, "equals" | "atLeast" | "atMost": VALUE}
//                                                     a value of the progress record's stored JSON
//   {"log": TEXT}                                     some log line so far contains TEXT
// each optionally with "not": true, which turns the answer round.
//
// A PATH with a "*" segment (ObjectPath.h) is a pattern: the condition holds when one of the
// objects it matches passes (for a field: one of those that have a TYPE), and with "not" when
// none does; "exists" asks whether it matches any.
//
// Evaluating gives whether it holds, and otherwise a sentence saying what was expected and what
// there is. An object or component that is not there makes the condition fail (with "not" too);
// `until` keeps waiting for it, `expect` fails at once.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scenario/LogHistory.h"
#include "app/scenario/ObjectPath.h"

namespace app::scenario {

struct Condition {
  enum class Kind { Scene, Active, Exists, Field, Player, Log };
  enum class Compare { Equals, AtLeast, AtMost };

  Kind kind = Kind::Scene;
  bool negate = false;
  std::string text;                 // Scene: its name; Log: the fragment
  ObjectPath path;                  // Active, Exists, Field
  bool expected = true;             // Active, Exists
  std::string component, field;     // Field
  nlohmann::ordered_json::json_pointer pointer{std::string()};  // Player
  Compare compare = Compare::Equals;            // Field, Player
  nlohmann::ordered_json value;                 // Field, Player
};

// What conditions read besides the scene.
struct ConditionContext {
  const LogHistory* log = nullptr;
  // The progress record's stored JSON.
  std::function<nlohmann::ordered_json()> player;
};

struct Verdict {
  bool holds = false;
  std::string why;  // when it does not hold: "expected ..., ..."
};

Verdict Evaluate(const Condition& condition, const ConditionContext& context);

}  // namespace app::scenario

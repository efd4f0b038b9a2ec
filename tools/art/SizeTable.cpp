/*
 * Parses the size table into a list of rules and picks the rule for a sprite name. FromJson checks
 * one rule at a time and keeps the good ones, so a single run reports faults from several rules.
 * Find then searches that list, where an exact name beats a prefix and a longer prefix beats a
 * shorter one.
 */
#include "SizeTable.h"

namespace art {
namespace {

using Json = nlohmann::ordered_json;

bool IsPrefix(std::string_view pattern) { return !pattern.empty() && pattern.back() == '*'; }

// The range is tested on the wide type first, so the later conversion to int cannot overflow.
bool ReadPixels(const Json& value, const char* key, std::optional<int>& out, std::string& fault) {
  if (!value.is_number_integer() || value.get<long long>() <= 0 ||
      value.get<long long>() > 100000) {
    fault = std::string("\"") + key + "\" must be a positive whole number of pixels";
    return false;
  }
  out = value.get<int>();
  return true;
}

bool ReadRule(const std::string& pattern, const Json& json, SizeRule& rule, std::string& fault) {
  rule.pattern = pattern;
  // A star may stand only at the end: "food_*" has it at 5 of 6 characters and passes, "a*b" has
  // it at 1 of 3 and is refused. Without a star, find gives npos, which is never below size() - 1.
  // The empty test must come first, as size() - 1 would wrap around.
  if (pattern.empty() || pattern.find('*') < pattern.size() - 1) {
    fault = "a key is a sprite name or a prefix ending in \"*\"";
    return false;
  }
  if (!json.is_object()) {
    fault = "the rule is not an object";
    return false;
  }
  for (const auto& [key, value] : json.items()) {
    if (key == "size" || key == "w" || key == "h") {
      std::optional<int>& target =
          key == "size" ? rule.size : key == "w" ? rule.width : rule.height;
      if (!ReadPixels(value, key.c_str(), target, fault)) return false;
    } else if (key == "pivot") {
      if (!value.is_array() || value.size() != 2 || !value[0].is_number() ||
          !value[1].is_number()) {
        fault = "\"pivot\" must be [x, y]";
        return false;
      }
      rule.pivot = {value[0].get<double>(), value[1].get<double>()};
    } else if (key == "ppu") {
      if (!value.is_number() || value.get<double>() <= 0) {
        fault = "\"ppu\" must be a positive number";
        return false;
      }
      rule.ppu = value.get<double>();
    } else {
      fault = "unknown field \"" + key + "\"";
      return false;
    }
  }
  // Counted after the loop because the fields may come in any order.
  if ((rule.size ? 1 : 0) + (rule.width ? 1 : 0) + (rule.height ? 1 : 0) > 1) {
    fault = "give one of \"size\", \"w\" and \"h\"";
    return false;
  }
  return true;
}

}  // namespace

// A bad top-level "ppu" leaves the default of 100 in place, and a bad "sizes" leaves the table
// without rules. Reading goes on after either fault.
SizeTable SizeTable::FromJson(const Json& json, std::vector<std::string>& faults) {
  SizeTable table;
  if (!json.is_object()) {
    faults.push_back("sizes.json: not a JSON object");
    return table;
  }
  for (const auto& [key, value] : json.items()) {
    if (key == "ppu") {
      if (value.is_number() && value.get<double>() > 0)
        table.ppu_ = value.get<double>();
      else
        faults.push_back("sizes.json: \"ppu\" must be a positive number");
    } else if (key == "sizes") {
      if (!value.is_object()) {
        faults.push_back("sizes.json: \"sizes\" must be an object");
        continue;
      }
      for (const auto& [pattern, rule_json] : value.items()) {
        // A fresh rule each time, so fields read before a fault cannot leak into the next rule.
        SizeRule rule;
        std::string fault;
        if (ReadRule(pattern, rule_json, rule, fault))
          table.rules_.push_back(std::move(rule));
        else
          faults.push_back("sizes.json: \"" + pattern + "\": " + fault);
      }
    } else {
      faults.push_back("sizes.json: unknown field \"" + key + "\"");
    }
  }
  return table;
}

// The result points into this table and lasts only as long as its rules stay in place. An exact
// match returns at once, even when a prefix was found earlier, so the order of the rules in the
// file does not matter.
const SizeRule* SizeTable::Find(std::string_view name) const {
  const SizeRule* best = nullptr;
  for (const SizeRule& rule : rules_) {
    if (!IsPrefix(rule.pattern)) {
      if (rule.pattern == name) return &rule;
      continue;
    }
    const std::string_view prefix = std::string_view(rule.pattern).substr(0, rule.pattern.size() - 1);
    // substr shortens itself to what the name has, so a name shorter than the prefix just compares
    // unequal. Pattern lengths can stand in for prefix lengths, since each pattern here has
    // exactly one star.
    if (name.substr(0, prefix.size()) == prefix &&
        (!best || best->pattern.size() < rule.pattern.size()))
      best = &rule;
  }
  return best;
}

}  // namespace art

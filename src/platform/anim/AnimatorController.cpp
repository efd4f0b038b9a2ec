/*
 * Reads animator controllers by name and answers lookups on them. Load builds the file path, hands
 * the parsed JSON to Parse and stores the outcome, so a failed read keeps its message and is not
 * tried again until a reset. Name lookups are linear searches, while Holds and Progress depend
 * only on their argument and the authored data.
 */
#include "platform/anim/AnimatorController.h"

#include <map>

#include "platform/JsonLimits.h"
#include "platform/ResetHooks.h"
#include "platform/Resources.h"

namespace engine {
namespace {

struct Cached {
  std::shared_ptr<const AnimatorController> controller;
  std::string problem;
};

// The map is created together with its reset hook on first use and is never deleted, so the
// pointer the hook captured stays valid.
std::map<std::string, Cached, std::less<>>& Cache() {
  static auto* cache = [] {
    auto* map = new std::map<std::string, Cached, std::less<>>();
    AddResetHook([map] { map->clear(); });
    return map;
  }();
  return *cache;
}

}  // namespace

bool AnimatorCondition::Holds(double value) const {
  switch (test) {
    case Test::IsTrue: return value != 0.0;
    case Test::IsFalse: return value == 0.0;
    case Test::Greater: return value > threshold;
    case Test::Less: return value < threshold;
    case Test::Equals: return value == threshold;
    case Test::NotEquals: return value != threshold;
  }
  return false;
}

float AnimationTrack::Progress(float stateTime) const {
  // A track with no length jumps straight to its end value: with start = end = 0.5 this gives 0 at
  // 0.49 and 1 at 0.5. Past both checks start < stateTime < end holds, so the division below
  // cannot be by zero.
  if (stateTime <= start) return end <= start && stateTime >= start ? 1.f : 0.f;
  if (stateTime >= end) return 1.f;
  return Evaluate(ease, (stateTime - start) / (end - start));
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name,
                                                                   std::string& problem) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) {
    problem = it->second.problem;
    return it->second.controller;
  }
  const std::string file = "animations/" + std::string(name) + ".json";
  Cached entry;
  std::string fault;
  if (std::optional<std::string> text = Resources::LoadText(file, fault)) {
    std::string error;
    if (std::optional<nlohmann::ordered_json> json = ParseJsonText<nlohmann::ordered_json>(*text, error)) {
      try {
        entry.controller = Parse(file, *json);
      } catch (const std::exception& e) {
        entry.problem = file + ": " + e.what();
      }
    } else {
      entry.problem = file + " is not valid JSON: " + error;
    }
  } else if (!fault.empty()) {
    entry.problem = fault;
  } else {
    entry.problem = "no controller '" + std::string(name) + "' (" + file + " not found)";
  }
  problem = entry.problem;
  // Failures are stored too, with a null controller. The problem is copied out first because the
  // entry is moved from here.
  return cache.emplace(std::string(name), std::move(entry)).first->second.controller;
}

}  // namespace engine

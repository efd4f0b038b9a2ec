/*
 * Counts the uses of each kind of thing and turns the count into a search time that shrinks with
 * practice and skill.
 */
#include "app/bot/FirstUse.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace bot {

FirstUse::FirstUse(float skill) : _skill(std::clamp(skill, 0.f, 1.f)) {}

float FirstUse::SearchSeconds(int use) const {
  if (use < 1 || use > kUsesToLearn) return 0.f;
  // At skill 0 the 4th use takes 3 * 4^-0.5 = 1.5 s.
  return (1.f - _skill) * kNoviceSearch * std::pow(static_cast<float>(use), -kLearningRate);
}

int FirstUse::Use(Kind kind) {
  // A kind not yet in the map starts at 0, so its first use is number 1.
  const int use = ++_uses[kind];
  return static_cast<int>(std::lround(SearchSeconds(use) / engine::Time::kHeadlessStep));
}

}  // namespace bot

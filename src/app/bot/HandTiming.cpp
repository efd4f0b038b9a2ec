/*
 * Maps skill linearly to a reaction time and a slowness factor once, then prices each hand
 * movement from its distance and target width.
 */
#include "app/bot/HandTiming.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace bot {

HandTiming::HandTiming(float skill) {
  const float s = std::clamp(skill, 0.f, 1.f);
  _slowness = kNoviceSlowness + (1.f - kNoviceSlowness) * s;
  const float novice = kNoviceReaction / engine::Time::kHeadlessStep;
  // At skill 0.5, with 0.9 s being 54 frames, this gives 54 + (4 - 54) * 0.5 = 29 frames.
  _reactionFrames = static_cast<int>(std::lround(novice + (kFastestReactionFrames - novice) * s));
}

float HandTiming::MoveSeconds(float distance, float width) const {
  // 56 pixels to a target 8 wide is log2(8) = 3 bits, so 0.55 s at skill 1.
  const float bits = std::log2(std::max(distance, 0.f) / std::max(width, kSmallestWidth) + 1.f);
  return _slowness * (kFittsA + kFittsB * bits);
}

int HandTiming::MoveFrames(float distance, float width) const {
  return std::max(1, static_cast<int>(std::lround(MoveSeconds(distance, width) / engine::Time::kHeadlessStep)));
}

}  // namespace bot

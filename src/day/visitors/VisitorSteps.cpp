/*
 * Stateless helpers for moving a visitor, choosing its side, and setting its layer, sound and
 * achievement. Glide is the one that spans frames; the others finish within the call.
 */
#include "day/visitors/VisitorSteps.h"

#include <algorithm>
#include <utility>

#include "audio/AudioController.h"
#include "data/achievements/AchievementController.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace visitors {
namespace {

// The engine's approximate vector equality: closer than 1e-5 world units.
bool Approximately(engine::Vec3 a, engine::Vec3 b) {
  // Compares squared lengths, so the limit is 1e-5 squared and no root is needed.
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f;
}

}  // namespace

// The routine keeps `self` by reference across its waits, so the object must outlive it. An object
// already at the target ends at once, without a call to `onStep`.
engine::Routine Glide(engine::GameObject& self, engine::Vec3 target, float seconds,
                      std::function<void(float)> onStep) {
  const engine::Vec3 start = self.localPosition();
  float t = 0.f;
  while (!Approximately(self.localPosition(), target)) {
    if (onStep) onStep(t);
    // The clamp makes the last step land exactly on the target, which the loop needs to end: with
    // 3 seconds, t = 3.2 gives 1, not 1.07. Zero seconds jumps there in the first step.
    const float share = seconds > 0.f ? std::clamp(t / seconds, 0.f, 1.f) : 1.f;
    self.localPosition(start + (target - start) * share);
    t += engine::Time::deltaTime();
    co_await engine::WaitFrame();
  }
}

engine::Vec3 SideStart(const engine::GameObject& self, engine::GameObject* startPosition) {
  if (startPosition == nullptr) return {};
  const engine::GameObject* spot = self.parent();
  // A spot at x = -2 turns an offset of 4 into -4. Call this once per start position: a second
  // call would read the -4 written back and return 4.
  const float side = spot == nullptr || spot->localPosition().x >= 0.f ? 1.f : -1.f;
  const engine::Vec3 offset = startPosition->localPosition();
  const engine::Vec3 start{offset.x * side, offset.y, 0.f};
  startPosition->localPosition(start);
  return start;
}

void SetSortingLayer(engine::GameObject& self, const std::string& layer) {
  for (auto* render : self.GetComponentsInChildren<engine::SpriteRenderer>(true))
    render->sortingLayerName = layer;
}

void Play(const engine::AudioClipPtr& clip) {
  if (clip) AudioController::PlaySound(clip, 1.f);
}

void RegisterAchievement(EventAchievementType type) {
  if (auto* achievements = AchievementController::Instate()) achievements->Register(type);
}

}  // namespace visitors

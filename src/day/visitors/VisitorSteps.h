#pragma once
// Steps the special visitors share.
//
//   Glide(self, target, seconds, onStep)
//       routine: moves `self`'s local position in a straight line to `target` in `seconds` of
//       game time: each frame start + (target - start) x clamp01(t / seconds), then t += frame
//       time; it ends in the frame after the target has been reached. `onStep(t)`, when given,
//       hears the time walked so far at each step. The visitors do not turn to face their way.
//   SideStart(self, startPosition)
//       where a visitor arriving on a spot starts: `startPosition`'s local offset with x
//       negated for a spot left of its parent's origin, z 0; the offset is written back, so the
//       walk out goes to the same side. The origin when there is no start position.
//   SetSortingLayer(self, layer)  every sprite renderer of `self` and its descendants.
//   Play(clip)                    the clip through the audio service at full volume, when set.
//   RegisterAchievement(type)     through the scene's achievement controller, when there is one.
#include <functional>
#include <string>

#include "data/AchievementEnums.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Vec.h"
#include "platform/audio/AudioClip.h"

namespace visitors {

constexpr float kWalkSeconds = 3.f;

engine::Routine Glide(engine::GameObject& self, engine::Vec3 target, float seconds,
                      std::function<void(float)> onStep = {});
engine::Vec3 SideStart(const engine::GameObject& self, engine::GameObject* startPosition);
void SetSortingLayer(engine::GameObject& self, const std::string& layer);
void Play(const engine::AudioClipPtr& clip);
void RegisterAchievement(EventAchievementType type);

}  // namespace visitors

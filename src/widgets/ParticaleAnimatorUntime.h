#pragma once
// ParticaleAnimatorUntime: runs the particle effect on its object (and those beneath it) on real
// time, so that it keeps moving while the game's time scale is 0 (the results window).
//
// From its first frame on, every frame advances the effect by the real time since the last one,
// without restarting it (ParticleSystem::Simulate: the effect's own game-time step then leaves it
// alone).
//
// Scene data: `particle` (the ParticleSystem on the same object when not set); `lastTime`, the
// real time of the last advance.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/anim/ParticleSystem.h"

class ParticaleAnimatorUntime : public engine::Component {
 public:
  float lastTime = 0.f;
  engine::Ref<engine::ParticleSystem> particle;

 protected:
  void Start() override;
  void Update() override;
};

/*
 * Steps a particle effect by differences of unscaled time, each Update measuring from the stamp
 * that Start or the previous Update left.
 */
#include "widgets/ParticaleAnimatorUntime.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

ENGINE_COMPONENT(ParticaleAnimatorUntime) {
  type.Field("lastTime", &ParticaleAnimatorUntime::lastTime)
      .Field("particle", &ParticaleAnimatorUntime::particle);
}

void ParticaleAnimatorUntime::Start() {
  if (!particle) particle = GetComponent<engine::ParticleSystem>();
  // Replaces any value from the scene, so the first step does not cover the time before Start.
  lastTime = engine::Time::unscaledTime();
}

void ParticaleAnimatorUntime::Update() {
  const float now = engine::Time::unscaledTime();
  if (particle) particle->Simulate(now - lastTime, true, false);
  lastTime = now;
}

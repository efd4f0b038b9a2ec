#pragma once
// PlaySoundOnEmitParticlySystem: the particle system on the same object plays `_sound` (volume 1)
// once a cycle. Once a frame it looks whether the system is playing and at the start of a cycle
// (no more than the last frame's step into it); then it sounds and waits half the system's
// duration of game time before it looks again. It watches whenever its object is active.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"

class PlaySoundOnEmitParticlySystem final : public engine::Component {
 public:
  engine::AudioClipPtr _sound;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Begin();
  engine::Routine SoundEachCycle();

  bool _started = false;
  engine::Ref<engine::ParticleSystem> _particles;
  engine::RoutineHandle _watching;
};

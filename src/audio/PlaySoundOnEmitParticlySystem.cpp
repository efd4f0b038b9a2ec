/*
 * Runs a routine that polls the ParticleSystem on the same object and plays a sound near the start
 * of a cycle. Start and OnEnable both go through Begin, which leaves a routine that is still
 * running alone.
 */
#include "audio/PlaySoundOnEmitParticlySystem.h"

#include "audio/AudioController.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

ENGINE_COMPONENT(PlaySoundOnEmitParticlySystem) {
  type.Field("_sound", &PlaySoundOnEmitParticlySystem::_sound);
}

namespace {

// A cycle has just begun: the system has stepped at most one frame into it (or not yet at all).
bool AtCycleStart(const engine::ParticleSystem& particles) {
  // The step has to come from the clock the system runs on, or scaled time would be compared with
  // unscaled time.
  const float step = particles.useUnscaledTime ? engine::Time::unscaledDeltaTime()
                                               : engine::Time::deltaTime();
  return particles.isPlaying() && particles.time() <= step;
}

}  // namespace

void PlaySoundOnEmitParticlySystem::Start() {
  _started = true;
  Begin();
}

void PlaySoundOnEmitParticlySystem::OnEnable() {
  if (_started) Begin();
}

void PlaySoundOnEmitParticlySystem::Begin() {
  if (_watching.Running()) return;
  _particles = GetComponent<engine::ParticleSystem>();
  if (_particles == nullptr) {
    engine::Log::Warning("PlaySoundOnEmitParticlySystem on '" + gameObject()->path() +
                         "': no ParticleSystem");
    return;
  }
  _watching = StartRoutine(SoundEachCycle());
}

engine::Routine PlaySoundOnEmitParticlySystem::SoundEachCycle() {
  while (_particles != nullptr) {
    if (AtCycleStart(*_particles)) {
      AudioController::PlaySound(_sound, 1.f);
      // Without this wait the next frame could still count as a cycle start and sound again. With
      // a duration of 2 the next look comes 1 second later.
      co_await engine::WaitSeconds(_particles->duration / 2.f);
    } else {
      co_await engine::WaitFrame();
    }
  }
}

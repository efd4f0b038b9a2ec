/*
 * Turns the state reports of all griddle units into one play-or-stop decision, recounting the
 * stored states at each report.
 */
#include "kitchen/griddle/ForgeParticle.h"

#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(ForgeParticle) { type.Field("_particle", &ForgeParticle::_particle); }

void ForgeParticle::Start() {
  if (_particle) _particle->Stop();
  Griddle::OnChangeState.Add(Core::Handler(this, &ForgeParticle::OnChangeStete));
}

void ForgeParticle::OnDestroy() {
  // Removal works by equality, so this handler must be built from the same object and method as in
  // Start.
  Griddle::OnChangeState.Remove(Core::Handler(this, &ForgeParticle::OnChangeStete));
}

void ForgeParticle::OnChangeStete(Griddle* griddle, Griddle::State state) {
  _states[engine::Ref<Griddle>(griddle)] = state;
  int working = 0;
  for (const auto& [unit, last] : _states) {
    const bool onFire = last == Griddle::State::Work || last == Griddle::State::Burn;
    // A destroyed unit's entry stays in the map, but its reference compares equal to null.
    if (unit != nullptr && onFire) ++working;
  }
  if (!_particle) return;
  if (working > 0) _particle->Play();
  else _particle->Stop();
}

#pragma once
// ForgeParticle: the fire of the forge. Its particles burn while at least one griddle unit is
// cooking or burning (Work or Burn) and are stopped otherwise, from the first frame on.
//
// It follows Griddle::OnChangeState from its first frame to its destruction and keeps each
// unit's last reported state in `_states`; destroyed units no longer count.
#include <unordered_map>

#include "kitchen/griddle/Griddle.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/anim/ParticleSystem.h"

class ForgeParticle : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _particle;
  std::unordered_map<engine::Ref<Griddle>, Griddle::State> _states;

  // Stores the unit's state, then plays or stops the particles.
  void OnChangeStete(Griddle* griddle, Griddle::State state);

 protected:
  void Start() override;
  void OnDestroy() override;
};

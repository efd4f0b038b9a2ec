#pragma once
// BonusCell: one step of the daily gift's streak in the bonus window. Its states: 0 a step still
// ahead, 1 today's step, 2 a step already collected in this streak.
//
//   Created          SetState(0); the cell's animator is disabled until the cell is today's.
//   SetState(s)      hides the objects of the state shown now and shows those of state s. A state
//                    outside the list is refused: "BonusCell: New state out of list." (or "Active
//                    state out of list." for the state shown now), and nothing changes.
//   Anim()           the cell's animator (trigger "Activate"), the one on the cell when not set.
//
// Scene data: `_states`, one object per state whose activation shows that state (its children
// are the state's look: picture, texts), `_anim`.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/anim/Animator.h"

class BonusCell final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> _states;
  engine::Ref<engine::Animator> _anim;
  int activeState = 0;

  void SetState(int newState);
  engine::Animator* Anim();

 protected:
  void Awake() override;
};

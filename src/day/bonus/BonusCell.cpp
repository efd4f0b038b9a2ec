/*
 * Switches a cell between the objects that make up its looks, keeping one state active at a time.
 * Awake sets the starting look, and the bonus window then moves the cell on through SetState and
 * Anim.
 */
#include "day/bonus/BonusCell.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

ENGINE_COMPONENT(BonusCell) {
  type.Field("_states", &BonusCell::_states)
      .Field("_anim", &BonusCell::_anim)
      .Field("activeState", &BonusCell::activeState);
}

void BonusCell::Awake() {
  // Every look hidden but the first.
  for (std::size_t i = 1; i < _states.size(); ++i)
    if (_states[i]) _states[i]->SetActive(false);
  // activeState can come from the scene data, so it is set to a known value before SetState checks
  // it.
  activeState = 0;
  SetState(0);
  if (engine::Animator* anim = Anim()) anim->Enabled(false);
}

engine::Animator* BonusCell::Anim() {
  // The found animator is kept; a failed search is repeated at the next call, and callers must
  // expect null.
  if (!_anim) _anim = GetComponent<engine::Animator>();
  return _anim.get();
}

void BonusCell::SetState(int newState) {
  const int count = static_cast<int>(_states.size());
  if (newState < 0 || newState >= count) {
    engine::Log::Error("BonusCell: New state out of list.");
    return;
  }
  if (activeState < 0 || activeState >= count) {
    engine::Log::Error("BonusCell: Active state out of list.");
    return;
  }
  // Hiding comes before showing, so setting the current state again leaves it visible.
  if (_states[static_cast<std::size_t>(activeState)])
    _states[static_cast<std::size_t>(activeState)]->SetActive(false);
  if (_states[static_cast<std::size_t>(newState)])
    _states[static_cast<std::size_t>(newState)]->SetActive(true);
  activeState = newState;
}

/*
 * Runs a visiting bird as a small state machine driven by coroutines: SetState starts a routine,
 * and that routine calls SetState again when it ends. MoveTo serves both flights and reads _state
 * after the glide to tell an arrival from a departure. Sit or a tap starts the departure, and
 * _mood is begun and ended in step with the sitting.
 */
#include "day/visitors/BlueBird.h"

#include "day/generation/BirdSpawner.h"
#include "day/visitors/VisitorSettings.h"
#include "day/visitors/VisitorSteps.h"
#include "platform/BoxCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Random.h"
#include "platform/Time.h"

ENGINE_COMPONENT(BlueBird) {
  type.Field("_state", &BlueBird::_state)
      .Field("_waitTime", &BlueBird::_waitTime)
      .Field("_position", &BlueBird::_position)
      .Field("_anim", &BlueBird::_anim)
      .Field("_spawner", &BlueBird::_spawner)
      .Field("_soundEnter", &BlueBird::_soundEnter)
      .Field("_soundExit", &BlueBird::_soundExit);
}

namespace {
constexpr engine::Vec3 kInFront{0.f, 0.f, -1.f};
}  // namespace

std::string BlueBird::MissingPart() const {
  if (!_anim) return "_anim";
  if (GetComponent<engine::BoxCollider2D>() == nullptr) return "BoxCollider2D";
  return {};
}

void BlueBird::Start() {
  const auto entry = UsableEntry(NPCType::Bird, gameObject()->name());
  if (!entry) {
    // The usual report to the spawner comes at the end of the exit flight, which this path never
    // reaches, so it is made here.
    if (_spawner) _spawner->OnMobDestoy();
    engine::Destroy(gameObject());
    return;
  }
  _currentLevel = *entry;
  _mood.Factor(_currentLevel.MoodChange);
  _waitTime = engine::Random::Range(_currentLevel.StartLeftTime, _currentLevel.EndLeftTime);
  SetState(State::Enter);
}

// Runs however the bird goes, including destruction while it sits, when Exit and its End call are
// skipped.
void BlueBird::OnDestroy() { _mood.Farewell(); }

void BlueBird::SetState(State state) {
  _state = state;
  engine::GameObject* self = gameObject();
  switch (state) {
    case State::Enter: {
      // Without a perch the bird glides to a point one unit in front of its own place, so Wait
      // still follows.
      const engine::Vec3 perch = _position ? _position->position() : self->position();
      StartRoutine(MoveTo(perch + kInFront));
      break;
    }
    case State::Wait:
      visitors::Play(_soundEnter);
      if (_anim) _anim->SetBool("Wait", true);
      StartRoutine(Sit());
      break;
    case State::Exit:
      // After a tap, Sit is still suspended in its countdown; left running, it would reach zero
      // during the flight and enter Exit a second time.
      StopAllRoutines();
      visitors::Play(_soundExit);
      _mood.End();
      self->SetParent(nullptr, true);
      StartRoutine(MoveTo(self->position() + kExitOffset));
      break;
  }
}

engine::Routine BlueBird::MoveTo(engine::Vec3 target) {
  if (_anim) _anim->SetBool("Wait", false);
  co_await visitors::Glide(*gameObject(), target, visitors::kWalkSeconds);
  if (_state == State::Enter) {
    SetState(State::Wait);
  } else if (_state == State::Exit) {
    StopAllRoutines();
    if (_spawner) _spawner->OnMobDestoy();
    engine::Destroy(gameObject());
  }
}

engine::Routine BlueBird::Sit() {
  _mood.Begin(-1);
  while (_waitTime > 0.f) {
    co_await engine::WaitFrame();
    _waitTime -= engine::Time::deltaTime();
  }
  SetState(State::Exit);
}

void BlueBird::OnPointerClick() {
  if (_state == State::Wait) SetState(State::Exit);
}

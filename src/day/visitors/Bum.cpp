/*
 * Runs a visitor who blocks a spot until he is fed. Start leads through SetState and MoveTo to
 * Wait, where WaitForFood only holds the state; the way out is TryTake, which checks the dropped
 * food with Eats and then enters Exit. MoveTo serves both walks and reads _state afterwards to
 * choose between waiting and destroying the object.
 */
#include "day/visitors/Bum.h"

#include <functional>
#include <utility>

#include "day/visitors/VisitorSettings.h"
#include "day/visitors/VisitorSteps.h"
#include "kitchen/food/Cooked.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/FoodSimpleCookable.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(Bum) {
  type.Base<PlaceForDraggable>()
      .Field("_state", &Bum::_state)
      .Field("_anim", &Bum::_anim)
      .Field("_startPosition", &Bum::_startPosition)
      .Field("_soundEnter", &Bum::_soundEnter)
      .Field("_soundExit", &Bum::_soundExit);
}

std::string Bum::MissingPart() const { return _anim ? "" : "_anim"; }

bool Bum::Eats(const Food& food) {
  switch (food.FoodType()) {
    case FoodType::Dessert:
    case FoodType::Drink:
      return true;
    case FoodType::Base:
      // A base that fails here is not refused yet: the break leads to the final test, which still
      // accepts a cooked FoodSimpleCookable. Garbage returns directly so that it never gets that
      // far.
      if (food.Ingredients().size() >= 2 && CookedDish(food))
        return true;
      break;
    case FoodType::Garbage:
      return false;
    default:
      break;
  }
  return dynamic_cast<const FoodSimpleCookable*>(&food) != nullptr && IsCooked(food);
}

void Bum::Start() {
  const auto entry = UsableEntry(NPCType::Bum, gameObject()->name());
  if (!entry) {
    engine::Destroy(gameObject());
    return;
  }
  _currentLevel = *entry;
  _mood.Factor(_currentLevel.MoodChange);
  SetState(State::Enter);
}

void Bum::OnDestroy() {
  _mood.Farewell();
  // The override hides the base class's version, so its cleanup has to be called explicitly.
  PlaceForDraggable::OnDestroy();
}

void Bum::SetState(State state) {
  _state = state;
  engine::GameObject* self = gameObject();
  switch (state) {
    case State::Enter:
      self->localPosition(visitors::SideStart(*self, _startPosition.get()));
      visitors::SetSortingLayer(*self, "MoveHeroes");
      StartRoutine(MoveTo({0.f, 0.f, 0.f}));
      break;
    case State::Wait:
      if (_anim) _anim->SetBool("Wait", true);
      StartRoutine(WaitForFood());
      break;
    case State::Exit: {
      StopAllRoutines();
      _mood.End();
      // Enter's target is relative to the spot, but the exit target is built from position(). With
      // no parent the two kinds of coordinates agree, so the same MoveTo can serve both.
      self->SetParent(nullptr, true);
      visitors::Play(_soundExit);
      // The marker's local position is used as an offset: at (2, 0, 0) with a marker at (-5, 0, 0)
      // he walks to (-3, 0, 0). Without a marker the offset is zero and he ends where he stands.
      const engine::Vec3 away = _startPosition ? _startPosition->localPosition() : engine::Vec3{};
      StartRoutine(MoveTo(self->position() + away));
      break;
    }
  }
}

engine::Routine Bum::MoveTo(engine::Vec3 target) {
  if (_anim) _anim->SetBool("Wait", false);
  std::function<void(float)> halfway;
  // Only the walk in gets a callback; with a 3 s walk it fires at the first t above 1.5, and the
  // flag keeps later calls from repeating the sound.
  if (_state == State::Enter)
    halfway = [this](float t) {
      if (!_enterSoundPlayed && t > visitors::kWalkSeconds * 0.5f) {
        _enterSoundPlayed = true;
        visitors::Play(_soundEnter);
      }
    };
  co_await visitors::Glide(*gameObject(), target, visitors::kWalkSeconds, std::move(halfway));
  if (_state == State::Enter) {
    SetState(State::Wait);
  } else if (_state == State::Exit) {
    StopAllRoutines();
    engine::Destroy(gameObject());
  }
}

// The loop has no end of its own; StopAllRoutines in Exit is what stops it.
engine::Routine Bum::WaitForFood() {
  _mood.Begin(-1);
  while (true) co_await engine::WaitSeconds(kWaitStep);
}

bool Bum::TryTake(Draggable* draggable) {
  if (!PlaceForDraggable::TryTake(draggable) || _state != State::Wait) return false;
  auto* food = dynamic_cast<Food*>(draggable);
  if (food == nullptr || !Eats(*food)) return false;
  engine::Destroy(food->gameObject());
  visitors::RegisterAchievement(EventAchievementType::BumExpel);
  if (_anim) _anim->SetTrigger("Happy");
  SetState(State::Exit);
  return true;
}

/*
 * Drives a plate through its states. An accepted drop runs from TryTake to SwitchTo(Busy), which
 * places the food and calls FollowFood; the food's drag events then come back through the three
 * OnDrag handlers, each of which only picks the next state. `_food` and the subscriptions in
 * `_followed` change together, so a new transition has to keep both in step.
 */
#include "kitchen/plates/Plate.h"

#include "audio/AudioController.h"
#include "data/Today.h"
#include "data/upgrades/UpgradeLevels.h"
#include "kitchen/food/FoodCookableBase.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(Plate) {
  type.Base<PlaceForDraggable>()
      .Field("_placeContent", &Plate::_placeContent)
      .Field("_putIn", &Plate::_putIn)
      .Field("_food", &Plate::_food)
      .Field("_state", &Plate::_state)
      .Field("Interactive", &Plate::Interactive);
}

void Plate::Awake() {
  PlaceForDraggable::Awake();
  Init();
  Today::EndTutorialTime.Subscribe(Core::Handler(this, &Plate::Init));
}

void Plate::OnDestroy() {
  // EndTutorialTime does not belong to this plate, so the handler added in Awake has to be taken
  // off before the plate goes away.
  Today::EndTutorialTime.Unsubscribe(Core::Handler(this, &Plate::Init));
  Unfollow();
  PlaceForDraggable::OnDestroy();
}

void Plate::Init() {
  _curentLevel = Upgrades::StationLevel(Type);
  if (!_curentLevel) Upgrades::NotConfigured(Type);
  const float units = _curentLevel ? _curentLevel->Values.Get(Upgrades::kCountUnits, 0.f) : 0.f;
  // With units at 2, siblings 0 and 1 are shown and sibling 2 is hidden; with 0 units no sibling
  // is in service.
  if (Upgrades::UnitInService(gameObject()->GetSiblingIndex(), units)) {
    gameObject()->SetActive(true);
    Interactive = true;
    // Free clears `_food` and drops the subscriptions, so running it during a drag would lose the
    // outcome of the food being carried.
    if (!_food) SwitchTo(State::Free);
  } else {
    gameObject()->SetActive(false);
    Interactive = false;
  }
}

bool Plate::TryTake(Draggable* draggable) {
  if (!PlaceForDraggable::TryTake(draggable) || !Interactive) return false;
  auto* base = dynamic_cast<FoodWithFilling*>(draggable);
  if (!_food) {
    if (base == nullptr) return false;
    // The burnt test concerns cookable bases alone; a base that is not a FoodCookableBase skips it
    // and is accepted.
    if (auto* cookable = dynamic_cast<FoodCookableBase*>(base);
        cookable != nullptr && cookable->State() == StateCookable::Burnt)
      return false;
    // `_food` has to be set before the switch: Busy without a food falls back to Free.
    _food = base;
    PlayPutIn();
    SwitchTo(State::Busy);
    return true;
  }
  if (base != nullptr) return false;
  auto* filling = dynamic_cast<FoodSimple*>(draggable);
  if (filling == nullptr || !_food->TryAddFilling(filling, false)) return false;
  PlayPutIn();
  return true;
}

// Release and Return call SwitchTo again, so `_state` holds them only briefly and ends as Free or
// Busy. Nothing may follow such a nested call that relies on the outer state.
void Plate::SwitchTo(State newState) {
  _state = newState;
  switch (newState) {
    case State::Free:
      _food = nullptr;
      Unfollow();
      break;
    case State::Busy: {
      // The food may be gone by the time Return leads back here.
      if (!_food) {
        SwitchTo(State::Free);
        return;
      }
      engine::GameObject* content = Content();
      engine::GameObject* food = _food->gameObject();
      food->SetParent(content);
      food->position(content->position());
      SetNewDraggableZone(_food->ImageRect());
      StartCoock.Register(content, 0);
      FollowFood();
      FoodAtPlace.Register(content, true);
      break;
    }
    case State::Drag:
      // Trades the Drag channel for the Outcome channel under the same food, so one lift is
      // handled once and its result is then awaited.
      _followed.Listen(DragOutcome::Drag, false);
      _followed.Listen(DragOutcome::Outcome, true);
      FoodAtPlace.Register(Content(), false);
      break;
    case State::Release:
      SetDefaultDraggableZone();
      _followed.Listen(DragOutcome::Outcome, false);
      SwitchTo(State::Free);
      break;
    case State::Return:
      _followed.Listen(DragOutcome::Outcome, false);
      SwitchTo(State::Busy);
      break;
  }
}

void Plate::OnDragFood() { SwitchTo(State::Drag); }
void Plate::OnDragAcceptFood() { SwitchTo(State::Release); }
void Plate::OnDragCancelFood() { SwitchTo(State::Return); }

void Plate::FollowFood() {
  // All three handlers are bound at once, but only the Drag channel is opened; Outcome is opened
  // when the food is lifted.
  _followed.Bind(this, &Plate::OnDragFood, &Plate::OnDragAcceptFood, &Plate::OnDragCancelFood);
  _followed.Follow(_food.get(), DragOutcome::Drag);
}

void Plate::Unfollow() { _followed.Unfollow(); }

void Plate::PlayPutIn() const {
  if (_putIn) AudioController::PlaySound(_putIn, 1.f);
}

engine::GameObject* Plate::Content() const {
  return _placeContent ? _placeContent.get() : gameObject();
}

/*
 * Runs a visitor who stays for a limited time and can be fed once. Start picks the length of the
 * stay and the bubble picture, then SetState and MoveTo bring the cat to its spot, where Stay
 * counts _waitTime down and alone triggers Exit. TryTake does not change the state: it reaches the
 * running countdown through _waitTime, which it lengthens, and records the meal in _notFeed.
 * MoveTo also handles the walk out, after which the object is destroyed.
 */
#include "day/visitors/CatClient.h"

#include "day/IngameProcessController.h"
#include "day/visitors/VisitorSettings.h"
#include "day/visitors/VisitorSteps.h"
#include "kitchen/food/Cooked.h"
#include "kitchen/food/Food.h"
#include "platform/ComponentRegistry.h"
#include "platform/Random.h"
#include "platform/Time.h"

ENGINE_COMPONENT(CatClient) {
  type.Base<PlaceForDraggable>()
      .Field("_sortingGroup", &CatClient::_sortingGroup)
      .Field("_state", &CatClient::_state)
      .Field("_timeWait", &CatClient::_timeWait)
      .Field("_waitTime", &CatClient::_waitTime)
      .Field("_notFeed", &CatClient::_notFeed)
      .Field("_anim", &CatClient::_anim)
      .Field("_buble", &CatClient::_buble)
      .Field("_startPosition", &CatClient::_startPosition)
      .Field("_soundEnter", &CatClient::_soundEnter)
      .Field("_soundExit", &CatClient::_soundExit)
      .Field("_soundGood", &CatClient::_soundGood)
      .Field("_soundBad", &CatClient::_soundBad)
      .Field("_bubbleContents", &CatClient::_bubbleContents)
      .Field("_exsistIngridients", &CatClient::_exsistIngridients)
      .Field("_clickCollider", &CatClient::_clickCollider);
}

std::string CatClient::MissingPart() const {
  if (!_anim) return "_anim";
  if (!_buble) return "_buble";
  return {};
}

bool CatClient::Likes(const Food& food) const {
  const int cafe = IngameProcessController::Restaurant();
  // A café with no entry in the list has no accepted dishes, so the cat refuses everything there
  // instead of reading past the end.
  if (cafe < 0 || cafe >= static_cast<int>(_exsistIngridients.size())) return false;
  const std::vector<Ingredient> dish = food.Ingredients();
  // The comparison is of whole vectors: an accepted {1, 2} matches neither {2, 1} nor {1, 2, 3}.
  for (const IngredientsGroup& accepted :
       _exsistIngridients[static_cast<std::size_t>(cafe)]._ingredientGroup)
    if (accepted._ingredients == dish) return true;
  return false;
}

void CatClient::Start() {
  const auto entry = UsableEntry(NPCType::Cat, gameObject()->name());
  if (!entry) {
    engine::Destroy(gameObject());
    return;
  }
  _currentLevel = *entry;
  _mood.Factor(_currentLevel.MoodChange);
  _timeWait = engine::Random::Range(_currentLevel.StartLeftTime, _currentLevel.EndLeftTime);
  const int cafe = IngameProcessController::Restaurant();
  // The picture's position in the list is the café index; an index with no picture leaves them all
  // inactive.
  for (std::size_t i = 0; i < _bubbleContents.size(); ++i)
    if (_bubbleContents[i]) _bubbleContents[i]->SetActive(static_cast<int>(i) == cafe);
  SetState(State::Enter);
  if (_clickCollider) _clickCollider->Enabled(false);
}

void CatClient::OnDestroy() {
  _mood.Farewell();
  // The base class's cleanup is replaced by this override, so it must be called here.
  PlaceForDraggable::OnDestroy();
}

void CatClient::SetState(State state) {
  _state = state;
  engine::GameObject* self = gameObject();
  switch (state) {
    case State::Enter:
      if (_clickCollider) _clickCollider->Enabled(false);
      self->localPosition(visitors::SideStart(*self, _startPosition.get()));
      SetSortingLayer("MoveHeroes");
      StartRoutine(MoveTo({0.f, 0.f, 0.f}));
      break;
    case State::Wait:
      if (_clickCollider) _clickCollider->Enabled(true);
      visitors::Play(_soundEnter);
      if (_anim) _anim->SetBool("Wait", true);
      SetSortingLayer("Heroes");
      StartRoutine(Stay());
      break;
    case State::Exit: {
      StopAllRoutines();
      visitors::Play(_soundExit);
      _mood.End();
      // The exit target comes from position(), so the cat leaves its parent first; Enter's target
      // of zero is relative to the spot.
      self->SetParent(nullptr, true);
      if (_clickCollider) _clickCollider->Enabled(false);
      const engine::Vec3 away = _startPosition ? _startPosition->localPosition() : engine::Vec3{};
      StartRoutine(MoveTo(self->position() + away));
      break;
    }
  }
}

// The layer is set both on the object and on its sorting group, when there is one, so the two stay
// in agreement as the cat changes between walking and waiting.
void CatClient::SetSortingLayer(const std::string& layer) {
  visitors::SetSortingLayer(*gameObject(), layer);
  if (_sortingGroup) _sortingGroup->sortingLayerName = layer;
}

void CatClient::ShowBubble(bool show) {
  if (_buble) _buble->SetActive(show);
}

engine::Routine CatClient::MoveTo(engine::Vec3 target) {
  if (_anim) _anim->SetBool("Wait", false);
  // Hides the bubble for either walk, so a cat that leaves unfed does not carry it along.
  ShowBubble(false);
  co_await visitors::Glide(*gameObject(), target, visitors::kWalkSeconds);
  if (_state == State::Enter) {
    SetState(State::Wait);
  } else if (_state == State::Exit) {
    StopAllRoutines();
    engine::Destroy(gameObject());
  }
}

engine::Routine CatClient::Stay() {
  _mood.Begin(-1);
  RestaurantData& cafe = IngameProcessController::CurrentRestaurant();
  // A missing bubble counts as hidden, so CatTutorial is set in that case too, although ShowBubble
  // then has nothing to show.
  const bool bubbleHidden = !_buble || !_buble->activeSelf();
  if (!cafe.CatTutorial && bubbleHidden && _notFeed) {
    // cafe is a reference, so the flag lands in the object CurrentRestaurant returned and not in a
    // local copy.
    cafe.CatTutorial = true;
    ShowBubble(true);
  }
  // The countdown is loaded before the first wait, and TryTake adds to this same variable, so the
  // loop picks up a longer stay without being restarted.
  _waitTime = _timeWait;
  while (_waitTime > 0.f) {
    co_await engine::WaitFrame();
    _waitTime -= engine::Time::deltaTime();
  }
  SetState(State::Exit);
}

bool CatClient::TryTake(Draggable* draggable) {
  if (!PlaceForDraggable::TryTake(draggable) || _state != State::Wait) return false;
  auto* food = dynamic_cast<Food*>(draggable);
  // Something that is not Food is turned down here without a sound and without the bubble.
  if (food == nullptr) return false;
  if (_notFeed && CookedDish(*food) && Likes(*food)) {
    engine::Destroy(food->gameObject());
    _notFeed = false;
    // Adds to what is left instead of resetting it: with _timeWait 30 and a meal after 20 s, the
    // remaining 10 becomes 40 and the whole stay lasts 60 s.
    _waitTime += _timeWait;
    ShowBubble(false);
    visitors::RegisterAchievement(EventAchievementType::FeedCat);
    if (_anim) _anim->SetTrigger("Happy");
    visitors::Play(_soundGood);
    return true;
  }
  // A cat that has been fed also gets here, even with a dish it likes; it then plays the bad sound
  // but keeps its bubble hidden.
  if (_notFeed && _buble && !_buble->activeSelf()) ShowBubble(true);
  visitors::Play(_soundBad);
  return false;
}

/*
 * Runs a spider that comes down above a station, hangs there for a random time and then drops to
 * spoil the food below. SetState starts the routine for each phase, and MoveTo, Hang and WatchSpot
 * call back when theirs is over; Land is the common end, reached directly after the drop or later
 * from WatchSpot. A tap expels it only while it hangs. The effect begun in Hang gets its closing
 * call, Farewell, only in OnDestroy.
 */
#include "day/visitors/Spider.h"

#include "day/visitors/VisitorSettings.h"
#include "day/visitors/VisitorSteps.h"
#include "kitchen/food/Food.h"
#include "platform/BoxCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Random.h"

ENGINE_COMPONENT(Spider) {
  type.Field("_state", &Spider::_state)
      .Field("TimeWait", &Spider::TimeWait)
      .Field("_targetSpot", &Spider::_targetSpot)
      .Field("_spot", &Spider::_spot)
      .Field("Web", &Spider::Web)
      .Field("_soundEnter", &Spider::_soundEnter)
      .Field("_soundExit", &Spider::_soundExit)
      .Field("_soundDrop", &Spider::_soundDrop)
      .Field("_nonActive", &Spider::_nonActive);
}

namespace {
constexpr engine::Vec3 kInFront{0.f, 0.f, -1.f};
}  // namespace

std::string Spider::MissingPart() const {
  return GetComponent<engine::BoxCollider2D>() == nullptr ? "BoxCollider2D" : "";
}

void Spider::Start() {
  const auto entry = UsableEntry(NPCType::Spider, gameObject()->name());
  if (!entry) {
    engine::Destroy(gameObject());
    return;
  }
  // Must come before the position is set and Enter begins, since both use _targetSpot without a
  // test of their own.
  if (!_targetSpot) return Leave("it has no station to go for");
  _currentLevel = *entry;
  _mood.Factor(_currentLevel.MoodChange);
  TimeWait = engine::Random::Range(_currentLevel.StartLeftTime, _currentLevel.EndLeftTime);
  // Takes only the station's x, so the spider starts straight above it and the descent is
  // vertical.
  gameObject()->position({_targetSpot->position().x, kStartHeight, 0.f});
  SetState(State::Enter);
}

void Spider::OnDestroy() {
  // A MoveTo or WatchSpot that resumed after this would match none of its states and end without
  // touching the station or food.
  _state = State::Exit;
  _mood.Farewell();
}

void Spider::Leave(const std::string& why) {
  engine::Log::Error("Spider: " + why + "; it leaves.");
  engine::Destroy(gameObject());
}

void Spider::SetState(State state) {
  _state = state;
  switch (state) {
    case State::Enter:
      StartRoutine(MoveTo({_targetSpot->position().x, kHangHeight, kInFront.z}, visitors::kWalkSeconds));
      break;
    case State::Wait:
      visitors::Play(_soundEnter);
      StartRoutine(Hang());
      break;
    case State::MoveDown:
      visitors::Play(_soundDrop);
      // The station is tested again because it may have gone during the hanging time.
      if (!_targetSpot) return Leave("its station is gone");
      StartRoutine(MoveTo(_targetSpot->position() + kInFront, kDropSeconds));
      break;
    case State::OnSpot:
      // WatchSpot becomes the only routine; the drop that led here has nothing left to do.
      StopAllRoutines();
      StartRoutine(WatchSpot());
      break;
    case State::OnFood:
      // The spider now rides on the food, and without its collider it no longer receives taps.
      if (auto* box = GetComponent<engine::BoxCollider2D>()) box->Enabled(false);
      break;
    case State::Exit:
      break;
  }
}

engine::Routine Spider::MoveTo(engine::Vec3 target, float seconds) {
  co_await visitors::Glide(*gameObject(), target, seconds);
  if (_state == State::Enter) {
    SetState(State::Wait);
    co_return;
  }
  if (_state != State::MoveDown) co_return;
  // The web goes as soon as the drop ends, whether or not there is food to land on.
  if (Web) engine::Destroy(Web.get());
  if (!_targetSpot) {
    Leave("its station is gone");
    co_return;
  }
  if (Food* food = FoodOn(_targetSpot.get())) {
    Land(*food);
    co_return;
  }
  engine::Log::Message("Spider: nothing to spoil on " + _targetSpot->path() +
                       "; it waits there for the next food.");
  // The station becomes the parent because WatchSpot looks for food under parent().
  gameObject()->SetParent(_targetSpot.get(), false);
  gameObject()->localPosition({0.f, 0.f, 0.f});
  SetState(State::OnSpot);
}

engine::Routine Spider::Hang() {
  // Passes its own spot, where the bird, the bum and the cat pass -1 for every spot.
  _mood.Begin(_spot);
  co_await engine::WaitSeconds(TimeWait);
  SetState(State::MoveDown);
}

engine::Routine Spider::WatchSpot() {
  while (_state == State::OnSpot) {
    // Checked before the first wait and then once a frame, so newly placed food is spoilt by the
    // next check.
    if (Food* food = FoodOn(gameObject()->parent())) {
      Land(*food);
      co_return;
    }
    co_await engine::WaitFrame();
  }
}

// Also searches the children, so food nested below the place is found; a null place yields null,
// which covers a spider without a parent.
Food* Spider::FoodOn(engine::GameObject* place) {
  return place != nullptr ? place->GetComponentInChildren<Food>() : nullptr;
}

void Spider::Land(Food& food) {
  // As a child of the food, the spider moves with it and is destroyed with it.
  gameObject()->SetParent(food.gameObject(), false);
  gameObject()->localPosition({0.f, 0.f, 0.f});
  food.SetGarbage();
  SetState(State::OnFood);
}

void Spider::OnPointerClick() {
  // This sound answers a tap in any state, including the one that expels the spider.
  visitors::Play(_nonActive);
  if (_state != State::Wait) return;
  visitors::RegisterAchievement(EventAchievementType::SpiderExpel);
  visitors::Play(_soundExit);
  // Destruction also ends the pending Hang, so the drop never starts, and OnDestroy takes care of
  // the mood.
  engine::Destroy(gameObject());
}

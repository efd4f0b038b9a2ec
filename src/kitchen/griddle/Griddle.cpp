/*
 * Cooks one food at a time on a griddle unit and then lets it burn. A drop accepted by TryTake
 * enters SwitchTo(Start), which parents and follows the food, starts the Work routine and moves on
 * to the Work state; when its time is up, Work starts Burn. The routines hold the timers but count
 * down only in the matching `_state`, so the food's drag callbacks pause and resume them merely by
 * switching state. Entering Free stops the routines, and OnChangeState passes state changes on to
 * listeners such as the forge fire.
 */
#include "kitchen/griddle/Griddle.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "data/Today.h"
#include "data/upgrades/UpgradeLevels.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/ICookable.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/LentList.h"
#include "platform/Log.h"
#include "platform/ResetHooks.h"
#include "platform/Time.h"
#include "widgets/PhasedProgressBar.h"

Griddle::StateCallbacks Griddle::OnChangeState;

namespace {

// The comma expression makes the registration part of a constant's initialiser, so it runs during
// static initialisation. The hook empties the static list, dropping handlers left in it.
const bool callbacksHooked =
    (engine::AddResetHook([] { Griddle::OnChangeState = Griddle::StateCallbacks{}; }), true);

using Upgrades::kCountUnits;
constexpr const char* kTimeCooking = "TimeCooking";
constexpr const char* kTimeBurn = "TimeBurn";
constexpr const char* kFoodLayer = "MachinesSecond";
constexpr int kFoodOrder = 4;
constexpr int kFrontEdgeOrder = 5;
constexpr int kGriddleStationKind = 1;
constexpr float kWarningSeconds = 2.f;
const engine::Color kBurnColor{1.f, 1.f, 0.f, 1.f};

// The edge drawn over the food: the renderer of the second child of the unit's first child.
engine::SpriteRenderer* FrontEdge(const engine::GameObject& unit) {
  const engine::GameObject* first = unit.GetChild(0);
  const engine::GameObject* edge = first != nullptr ? first->GetChild(1) : nullptr;
  return edge != nullptr ? edge->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(Griddle) {
  type.Base<PlaceForDraggable>()
      .Field("_placeContent", &Griddle::_placeContent)
      .Field("_renderer", &Griddle::_renderer)
      .Field("_state", &Griddle::_state)
      .Field("_food", &Griddle::_food)
      .Field("_progress", &Griddle::_progress)
      .Field("Interactive", &Griddle::Interactive)
      .Field("_startWork", &Griddle::_startWork)
      .Field("_endWork", &Griddle::_endWork)
      .Field("_startBurn", &Griddle::_startBurn)
      .Field("changeColor", &Griddle::changeColor)
      .Field("additionalView", &Griddle::additionalView)
      .Field("additionalObject", &Griddle::additionalObject)
      .Field("customObjectSortingLayerSet", &Griddle::customObjectSortingLayerSet)
      .Field("customObjectSortingLayer", &Griddle::customObjectSortingLayer)
      .Field("customObjectSortingLayerOrder", &Griddle::customObjectSortingLayerOrder)
      .Field("_workColor", &Griddle::_workColor)
      .Field("foodSortingLayer", &Griddle::foodSortingLayer)
      .Field("foodSortingOrder", &Griddle::foodSortingOrder)
      .Field("changeFoodLayer", &Griddle::changeFoodLayer);
}

// --- the callback list ------------------------------------------------------------------------

void Griddle::StateCallbacks::Add(const Callback& callback) { _callbacks.push_back(callback); }

void Griddle::StateCallbacks::Remove(const Callback& callback) {
  // Searches from the back, so the latest of several equal registrations goes: A, B, A becomes A,
  // B. `std::next(found).base()` is the forward iterator to the element `found` refers to; without
  // a match nothing is erased.
  const auto found = std::find(_callbacks.rbegin(), _callbacks.rend(), callback);
  if (found != _callbacks.rend()) _callbacks.erase(std::next(found).base());
}

void Griddle::StateCallbacks::Invoke(Griddle* griddle, State state) const {
  // A copy, as a callback may add or remove callbacks.
  engine::LentList<Callback> callbacks;
  // A callback removed during the round is still called in it, and one added waits for the next.
  callbacks->assign(_callbacks.begin(), _callbacks.end());
  for (const Callback& callback : *callbacks) callback(griddle, state);
}

// --- life -------------------------------------------------------------------------------------

void Griddle::Start() {
  _progress = gameObject()->GetComponentInChildren<PhasedProgressBar>(true);
  Init();
  // Init has to run first: it sets Interactive, without which SwitchTo ignores the request.
  SwitchTo(State::Free);
  // Init runs again when the tutorial time ends, so the unit's level and whether it is in service
  // can change after Start. It leaves `_state` and the food alone.
  Today::EndTutorialTime.Subscribe(Core::Handler(this, &Griddle::Init));
}

void Griddle::OnDestroy() {
  // The event and the followed food hold handlers bound to this unit, so both are released before
  // it goes.
  Today::EndTutorialTime.Unsubscribe(Core::Handler(this, &Griddle::Init));
  UnfollowFood();
  PlaceForDraggable::OnDestroy();
}

void Griddle::Init() {
  _renderer = GetComponent<engine::SpriteRenderer>();
  _curentLevel = Upgrades::StationLevel(Type);
  bool inService = false;
  if (!_curentLevel) {
    Upgrades::NotConfigured(Type);
  } else {
    bool complete = true;
    // The loop goes on after a missing key so that each one is reported, not just the first.
    for (const char* key : {kCountUnits, kTimeCooking, kTimeBurn}) {
      if (_curentLevel->Values.ContainsKey(key)) continue;
      engine::Log::Error(std::string(Type) + ": the level has no \"" + key +
                         "\"; the unit is out of service.");
      complete = false;
    }
    inService = complete && Upgrades::UnitInService(gameObject()->GetSiblingIndex(),
                                                    LevelValue(kCountUnits));
  }
  gameObject()->SetActive(inService);
  Interactive = inService;
}

float Griddle::LevelValue(const std::string& key) const {
  // No level or no such key reads as 0, which makes the timer loops end at once.
  return _curentLevel ? _curentLevel->Values.Get(key, 0.f) : 0.f;
}

// --- drops and states -------------------------------------------------------------------------

bool Griddle::TryTake(Draggable* draggable) {
  // Only a free unit takes food, so a second one dropped during cooking, burning or a pause is
  // refused.
  if (!PlaceForDraggable::TryTake(draggable) || _state != State::Free || !Interactive) return false;
  auto* food = dynamic_cast<Food*>(draggable);
  if (food == nullptr) return false;
  _food = food;
  const auto* cookable = dynamic_cast<const ICookable*>(food);
  if (cookable == nullptr || cookable->State() != StateCookable::Raw) return false;
  // The food is re-parented inside this call, before the drop is answered with true.
  SwitchTo(State::Start);
  return true;
}

void Griddle::SwitchTo(State newState) {
  // A unit that is not interactive ignores state changes, except out of Pause: food lifted in the
  // middle of cooking can still free the unit or go back to cooking.
  if (!Interactive && _state != State::Pause) return;
  _state = newState;
  switch (newState) {
    case State::Free:
      StopAllRoutines();
      if (_progress) _progress->Default(0);
      UnfollowFood();
      // Without food, Free ends here: no recolouring, and listeners are not told.
      if (!_food) return;
      Color(engine::Color::White());
      break;
    case State::Start: {
      if (!_food) {
        SwitchTo(State::Free);
        return;
      }
      if (changeFoodLayer) {
        if (auto* render = _food->GetComponent<engine::SpriteRenderer>()) {
          render->sortingLayerName = kFoodLayer;
          render->sortingOrder = kFoodOrder;
        }
        // Order 5 against the food's 4 keeps the front edge drawn over the food.
        if (auto* edge = FrontEdge(*gameObject())) edge->sortingOrder = kFrontEdgeOrder;
      }
      _food->gameObject()->SetParent(Place());
      StartCoock.Register(gameObject(), kGriddleStationKind);
      FollowFood(_food.get());
      StartRoutine(Work());
      SwitchTo(State::Work);
      // Skips Notify, since the nested switch has already announced Work; listeners never receive
      // Start.
      return;
    }
    case State::Work:
      Color(_workColor);
      HoldFood();
      break;
    case State::Burn:
      Color(kBurnColor);
      HoldFood();
      break;
    case State::Pause:
      Color(engine::Color::White());
      RestoreFoodLayer();
      break;
    case State::BurnPause:
      RestoreFoodLayer();
      Color(engine::Color::White());
      break;
  }
  Notify();
}

void Griddle::Color(const engine::Color& color) {
  if (changeColor && _renderer) _renderer->color = color;
  // The extra object shows for the work colour and hides for others. The test compares colours,
  // not states, so a `_workColor` equal to white or the burn colour would show it in those states
  // too.
  if (additionalView && additionalObject) additionalObject->SetActive(color == _workColor);
}

void Griddle::Notify() {
  if (OnChangeState.HasHandlers()) OnChangeState.Invoke(this, _state);
}

engine::GameObject* Griddle::Place() const {
  return _placeContent ? _placeContent.get() : gameObject();
}

void Griddle::HoldFood() {
  if (!_food) return;
  auto* render = _food->GetComponent<engine::SpriteRenderer>();
  // Saves the food's layer only while it is not yet on the custom one. Going from Work to Burn
  // calls this twice, and the second call must not overwrite the saved layer with the custom one.
  if (customObjectSortingLayerSet && render != nullptr &&
      render->sortingLayerName != customObjectSortingLayer) {
    foodSortingLayer = render->sortingLayerName;
    foodSortingOrder = render->sortingOrder;
    render->sortingLayerName = customObjectSortingLayer;
    render->sortingOrder = customObjectSortingLayerOrder;
  }
  // Also brings the food back to its place after a cancelled drag.
  _food->gameObject()->position(Place()->position());
}

void Griddle::RestoreFoodLayer() {
  // Relies on HoldFood having saved the layer, which it does on entering Work or Burn, the states
  // that lead to a pause.
  if (!customObjectSortingLayerSet || !_food) return;
  if (auto* render = _food->GetComponent<engine::SpriteRenderer>()) {
    render->sortingLayerName = foodSortingLayer;
    render->sortingOrder = foodSortingOrder;
  }
}

// --- the food's drags -------------------------------------------------------------------------

void Griddle::FollowFood(Food* food) {
  _followed.Bind(this, &Griddle::OnDragFood, &Griddle::OnDragAcceptFood,
                 &Griddle::OnDragCancelFood);
  _followed.Follow(food, DragOutcome::Drag | DragOutcome::Outcome);
}

void Griddle::UnfollowFood() { _followed.Unfollow(); }

void Griddle::OnDragFood() {
  if (_state == State::Work) SwitchTo(State::Pause);
  if (_state == State::Burn) SwitchTo(State::BurnPause);
}

void Griddle::OnDragAcceptFood() {
  // Another target has taken the food; Free stops the routines, so the timer does not go on for
  // food that has left.
  if (_state == State::Pause || _state == State::BurnPause) SwitchTo(State::Free);
}

void Griddle::OnDragCancelFood() {
  if (_state == State::Pause) SwitchTo(State::Work);
  if (_state == State::BurnPause) SwitchTo(State::Burn);
}

// --- cooking and burning ----------------------------------------------------------------------

void Griddle::Play(const engine::AudioClipPtr& clip) const {
  if (clip) AudioController::PlaySound(clip, 1.f);
}

bool Griddle::FoodLost() {
  // Checked after each frame's wait, because the food may have been destroyed meanwhile. Callers
  // must return at once on true, before touching `_food`.
  if (_food) return false;
  SwitchTo(State::Free);
  return true;
}

engine::Routine Griddle::Work() {
  _food->Interactive(false);
  float timer = LevelValue(kTimeCooking);
  if (_progress) _progress->Default(0);
  Play(_startWork);
  while (timer > 0.f) {
    co_await engine::WaitFrame();
    if (FoodLost()) co_return;
    // A pause keeps the remaining time, so cooking resumes where it stopped.
    if (_state == State::Work) timer -= engine::Time::deltaTime();
    const float cooking = LevelValue(kTimeCooking);
    // The bar gets the elapsed share: with 8 seconds in total and 6 left, (8 - 6) / 8 = 0.25.
    if (_progress) _progress->SetProgress((cooking - timer) / cooking, 0);
  }
  if (auto* cookable = dynamic_cast<ICookable*>(_food.get()))
    cookable->State(StateCookable::Сooked);
  Color(engine::Color::White());
  EndCoock.Register(_food.get());
  Play(_endWork);
  _food->Interactive(true);
  // The state changes before the routine starts, as Burn counts down only in the Burn state.
  SwitchTo(State::Burn);
  StartRoutine(Burn());
}

engine::Routine Griddle::Burn() {
  float timer = LevelValue(kTimeBurn);
  bool warned = false;
  if (_progress) _progress->Default(1);
  while (timer > 0.f) {
    co_await engine::WaitFrame();
    if (FoodLost()) co_return;
    // On days other than Common the timer stands still, so the food does not burn however long it
    // lies here.
    if (_state == State::Burn && Today::DayType() == DayType::Common)
      timer -= engine::Time::deltaTime();
    const float burning = LevelValue(kTimeBurn);
    if (_progress) _progress->SetProgress((burning - timer) / burning, 1);
    // `warned` limits the sound to one play. With a burn time of 5 it comes once just over 3
    // seconds have counted; with less than 2, on the first frame.
    if (timer < kWarningSeconds && !warned) {
      Play(_startBurn);
      warned = true;
    }
  }
  // The unit stays in Burn with the burnt food on it, and is freed when another target accepts
  // that food or it is destroyed in a drag.
  if (auto* cookable = dynamic_cast<ICookable*>(_food.get()))
    cookable->State(StateCookable::Burnt);
}

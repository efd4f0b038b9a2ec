/*
 * Runs one coffee unit from the tap to the cup's handover. A tap enters SwitchTo(Work), which
 * copies the cup and starts Brew; Brew raises the liquid frame by frame and ends in
 * SwitchTo(Full), which lets the player drag the cup and follows its drags. An accepted drag leads
 * back to Free. These steps share `_state` and `_coffee`: a tap counts only when the state is Free
 * and no cup is held. Awake reads the level before it calls Init, because the service check
 * depends on it.
 */
#include "kitchen/machines/CoffeeMachine.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "data/Today.h"
#include "data/achievements/AchievementController.h"
#include "data/upgrades/UpgradeLevels.h"
#include "kitchen/food/Food.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ObjectCopy.h"
#include "platform/Time.h"

ENGINE_COMPONENT(CoffeeMachine) {
  type.Field("_placeContent", &CoffeeMachine::_placeContent)
      .Field("_coffeeTemplate", &CoffeeMachine::_coffeeTemplate)
      .Field("_pouring", &CoffeeMachine::_pouring)
      .Field("_startWork", &CoffeeMachine::_startWork)
      .Field("_state", &CoffeeMachine::_state)
      .Field("_coffee", &CoffeeMachine::_coffee)
      .Field("Interactive", &CoffeeMachine::Interactive);
}

namespace {
// The station kind the coffee machine announces with StartCoock.
constexpr int kCoffeeMachineStation = 2;
// Where the liquid starts rising from, in the cup.
constexpr engine::Vec3 kLiquidStart{0.f, -0.1f, 0.f};
}  // namespace

void CoffeeMachine::Awake() {
  _curentLevel = GetCurentLevel(Type);
  Init();
  Today::EndTutorialTime.Subscribe(Core::Handler(this, &CoffeeMachine::Init));
}

void CoffeeMachine::OnDestroy() {
  Today::EndTutorialTime.Unsubscribe(Core::Handler(this, &CoffeeMachine::Init));
  FollowCup(false);
}

bool CoffeeMachine::InService() const {
  return _curentLevel &&
         Upgrades::UnitInService(gameObject()->GetSiblingIndex(), LevelValue(Upgrades::kCountUnits));
}

void CoffeeMachine::Init() {
  if (!InService()) {
    Interactive = false;
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  Interactive = true;
  if (_coffee == nullptr) SwitchTo(State::Free);
}

void CoffeeMachine::OnPointerClick() {
  if (engine::Input::touchCount() > 1) return;
  if (!Interactive || _state != State::Free || _coffee != nullptr) return;
  SwitchTo(State::Work);
}

void CoffeeMachine::SwitchTo(State newState) {
  // Both values are tested, so a unit out of service that is still in Work or Full may finish its
  // cycle, while a Free one cannot start a new one.
  if (!Interactive && _state == State::Free) return;
  _state = newState;
  switch (newState) {
    case State::Free:
      _coffee = nullptr;
      break;
    case State::Work: {
      Food* cup = engine::Instantiate(_coffeeTemplate, _placeContent.get());
      if (cup == nullptr) {  // no template: the copy already said why
        // Nothing has been registered yet at this point, so a failed copy leaves no trace and the
        // unit can be tapped again.
        _state = State::Free;
        return;
      }
      cup->Interactive(false);
      // Stored before Brew starts, because Brew finds the liquid through `_coffee`.
      _coffee = cup;
      StartCoock.Register(_placeContent.get(), kCoffeeMachineStation);
      StartCoockF.Register();
      StartRoutine(Brew());
      break;
    }
    case State::Full:
      if (_coffee == nullptr) {  // the cup went away while it was filling
        SwitchTo(State::Free);
        return;
      }
      _coffee->Interactive(true);
      FollowCup(true);
      EndCook.Register(_coffee.get());
      if (auto* achievements = AchievementController::Instate())
        achievements->Register(EventAchievementType::CoffeePrepared);
      break;
  }
}

engine::Routine CoffeeMachine::Brew() {
  const float cookingTime = LevelValue("TimeCooking");
  float timer = cookingTime;
  engine::Ref<engine::GameObject> liquid;
  if (_coffee) liquid = _coffee->gameObject()->GetChild(0);
  const engine::Vec3 end = liquid ? liquid->localPosition() : engine::Vec3{};
  if (_pouring) _pouring->SetActive(true);
  if (_startWork) AudioController::PlaySound(_startWork, 1.f);

  while (timer > 0.f) {
    timer -= engine::Time::deltaTime();
    // With a cooking time of 4 s and 3 s left, f is 0.25, so the liquid has covered a quarter of
    // its way. The last step usually takes the timer below 0, and the clamp then keeps f at 1. A
    // cooking time of 0 or less skips the loop, so there is no division by zero.
    const float f = std::clamp(1.f - timer / cookingTime, 0.f, 1.f);
    if (liquid) liquid->localPosition(kLiquidStart + (end - kLiquidStart) * f);
    co_await engine::WaitFrame();
  }
  if (_pouring) _pouring->SetActive(false);
  SwitchTo(State::Full);
}

void CoffeeMachine::OnDragAcceptCoffee() {
  FollowCup(false);
  SwitchTo(State::Free);
}

void CoffeeMachine::OnDragCancelCoffee() {
  if (_coffee == nullptr) return;
  const engine::GameObject* spout = _placeContent ? _placeContent.get() : gameObject();
  _coffee->gameObject()->position(spout->position());
}

void CoffeeMachine::FollowCup(bool follow) {
  // Letting go first means that at most one cup is followed, however often this is called.
  _followed.Unfollow();
  if (!follow || _coffee == nullptr) return;
  _followed.Bind(this, nullptr, &CoffeeMachine::OnDragAcceptCoffee,
                 &CoffeeMachine::OnDragCancelCoffee);
  _followed.Follow(_coffee.get(), DragOutcome::Outcome);
}

/*
 * Ties the generator to the results window and mirrors the player's money and the progress of the
 * day on screen. The link is made at creation and taken back at destruction; the figures are
 * polled each frame, so no event is needed when they change.
 */
#include "day/UIController.h"

#include <string>

#include "core/events/Handler.h"
#include "data/Game.h"
#include "day/generation/HeroesGenerator.h"
#include "day/statistics/EndDay.h"
#include "platform/ComponentRegistry.h"
#include "platform/anim/Animator.h"

ENGINE_COMPONENT(UIController) {
  type.Field("_coinsText", &UIController::_coinsText)
      .Field("_crystalsText", &UIController::_crystalsText)
      .Field("_dayTimer", &UIController::_dayTimer)
      .Field("_endDayWindow", &UIController::_endDayWindow);
}

namespace {

// EndDay::Show is overloaded, and the cast picks the version without arguments that the event
// needs. Subscribing and unsubscribing share this helper, so both name the same handler.
Core::Handler<void()> ShowResults(EndDay* window) {
  return Core::Handler(window, static_cast<void (EndDay::*)()>(&EndDay::Show));
}

}  // namespace

void UIController::Awake() {
  _generator = engine::FindObjectOfType<HeroesGenerator>(true);
  if (_generator && _endDayWindow) _generator->EndDay.Subscribe(ShowResults(_endDayWindow.get()));
  if (_endDayWindow) engine::Animator::ReadControllers(*_endDayWindow->gameObject());
}

void UIController::OnDestroy() {
  if (_generator && _endDayWindow) _generator->EndDay.Unsubscribe(ShowResults(_endDayWindow.get()));
}

void UIController::Update() {
  const Money& money = Game::Player().Money;
  if (_coinsText) _coinsText->text = std::to_string(money.Coins);
  if (_crystalsText) _crystalsText->text = std::to_string(money.Crystals);
  if (_dayTimer && _generator) {
    engine::Vec3 scale = _dayTimer->localScale();
    // Only the horizontal scale is replaced; the other two axes keep their scene values.
    scale.x = _generator->DayProcess();
    _dayTimer->localScale(scale);
  }
}

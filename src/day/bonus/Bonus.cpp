/*
 * Shows the streak of daily gifts and pays today's. Everything turns on the sign of the player's
 * Combo, which tells both today's step and whether its gift is taken. Show writes the amounts,
 * opens the window and marks the earlier steps, and a delayed routine then highlights today's
 * cell. GetBonus pays, flips Combo and closes, and closing saves.
 */
#include "day/bonus/Bonus.h"

#include <cstdlib>
#include <string>

#include "data/Game.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(Bonus) {
  type.Base<Window>()
      .Field("_click", &Bonus::_click)
      .Field("_cels", &Bonus::_cels)
      .Step("ActiveDay", &Bonus::ActiveDay)
      .Step("GetBonus", &Bonus::GetBonus);
}

namespace {

// A look that is missing, or has no second child with a text on it, is skipped silently.
void SetLookText(BonusCell& cell, int look, const std::string& text) {
  engine::GameObject* object = cell.gameObject();
  if (look >= object->childCount()) return;
  engine::GameObject* lookObject = object->GetChild(look);
  if (lookObject->childCount() < 2) return;
  if (auto* label = lookObject->GetChild(1)->GetComponent<engine::Text>()) label->text = text;
}

}  // namespace

void Bonus::Awake() {
  if (_click) _clickListener = _click->onClick.AddListener([this] { GetBonus(); });
  Window::Awake();
}

void Bonus::OnDestroy() {
  if (_click) _click->onClick.RemoveListener(_clickListener);
}

void Bonus::Show(float deley) {
  RefreshInfo();
  Window::Show(deley);
  // BonusCell::Awake puts a cell back to state 0, so a state set before the cell awakes would be
  // lost.
  InitCells();
  // If the window is shown again during the wait, the earlier routine is dropped and only the
  // latest opening activates the cell.
  StopRoutine(_activate);
  _activate = StartRoutine(ActivateWhenShown(deley));
}

engine::Routine Bonus::ActivateWhenShown(float deley) {
  // The wait runs on real time, so a time scale of 0 does not hold it up.
  co_await engine::WaitRealSeconds(deley + kOpenSeconds);
  ActiveDay();
}

void Bonus::RefreshInfo() {
  const auto& gifts = Game::Config().Bonuses;
  const std::size_t n = _cels.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!_cels[i]) continue;
    if (i >= gifts.size()) {
      engine::Log::Warning("Bonus: no gift configured for day " + std::to_string(i + 1) +
                           " of the streak; its cell stays empty.");
      continue;
    }
    const auto& gift = gifts[i].Bonus;
    // The last place is judged by the number of cells, not of gifts: with 7 cells, indexes 0 to 5
    // show coins and index 6 shows crystals.
    const std::string text =
        "+" + std::to_string(i + 1 < n ? gift.Coins : gift.Crystals);
    SetLookText(*_cels[i], 0, text);
    SetLookText(*_cels[i], 1, text);
  }
}

void Bonus::InitCells() {
  // The absolute value is the number of collected steps for either sign. Combo -2 marks cells 0
  // and 1, with cell 2 still to collect; Combo 3 marks cells 0 to 2.
  const int collected = std::abs(Game::Player().Combo);
  for (int i = 0; i < collected && i < static_cast<int>(_cels.size()); ++i)
    if (_cels[static_cast<std::size_t>(i)]) _cels[static_cast<std::size_t>(i)]->SetState(2);
}

void Bonus::ActiveDay() {
  const int combo = Game::Player().Combo;
  if (combo > 0) return;
  const int step = -combo;
  if (step >= static_cast<int>(_cels.size()) || !_cels[static_cast<std::size_t>(step)]) return;
  BonusCell& cell = *_cels[static_cast<std::size_t>(step)];
  cell.SetState(1);
  if (engine::Animator* anim = cell.Anim()) anim->Enabled(true);
}

void Bonus::GetBonus() {
  PlayerData& player = Game::Player();
  // The label shows one currency, but the payment below always passes both coins and crystals.
  if (player.Combo <= 0) {
    const int step = -player.Combo;
    if (step < static_cast<int>(_cels.size()) && _cels[static_cast<std::size_t>(step)])
      if (engine::Animator* anim = _cels[static_cast<std::size_t>(step)]->Anim())
        anim->SetTrigger("Activate");
    const auto& gifts = Game::Config().Bonuses;
    if (step < static_cast<int>(gifts.size())) {
      const auto& gift = gifts[static_cast<std::size_t>(step)].Bonus;
      Game::AddMoney(gift.Coins, gift.Crystals);
    } else {
      engine::Log::Warning("Bonus: no gift configured for day " + std::to_string(step + 1) +
                           " of the streak; nothing is paid.");
    }
    // Combo -2 becomes 3, and 0 becomes 1. The result is always positive here, which blocks a
    // second payment; the step counts as collected even when no gift was configured.
    player.Combo = 1 - player.Combo;
  }
  // The saving in Close stores the payment and the new Combo together.
  Close(1.f);
}

void Bonus::Close(float deley) {
  Game::SavePlayer();
  Window::Close(deley);
}

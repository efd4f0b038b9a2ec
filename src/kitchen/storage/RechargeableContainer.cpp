/*
 * Adds a paid, persistent stock to the plain storage. Start finds the level's entry and the saved
 * count and sets `_limited`; without that flag, presses and outcomes pass straight to Container.
 * Otherwise each accepted copy lowers `_count`, SetState moves to Broke at zero, a paid press
 * starts the Reload routine, and that routine ends by returning to Work. Changes to `_count` are
 * written to the café's record at once, so leaving the scene loses nothing.
 */
#include "kitchen/storage/RechargeableContainer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "audio/AudioController.h"
#include "data/Game.h"
#include "data/Today.h"
#include "data/achievements/AchievementController.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "widgets/CoinCounter.h"

ENGINE_COMPONENT(RechargeableContainer) {
  type.Base<Container>()
      .Field("_priceUI", &RechargeableContainer::_priceUI)
      .Field("_bar", &RechargeableContainer::_bar)
      .Field("_state", &RechargeableContainer::_state)
      .Field("_count", &RechargeableContainer::_count)
      .Field("_soundStartRecharge", &RechargeableContainer::_soundStartRecharge);
}

void RechargeableContainer::Start() {
  // The base call runs Init, which settles Interactive() before it is tested below.
  Container::Start();
  if (!Interactive()) {
    ShowPrice(false);
    if (_bar) _bar->SetColor(kGreyed.r, kGreyed.g, kGreyed.b, kGreyed.a);
    // `_limited` stays false on this path and on the one without a level entry, so the stock logic
    // remains off.
    return;
  }
  const ::Ingredient ingredient = Ingridient();
  const auto& rechargeables = Today::CurrentRestaurantLevelConfig().Rechargeables;
  const auto level = std::find_if(rechargeables.begin(), rechargeables.end(),
                                  [&](const ConfigRechargeable& r) { return r.Type == ingredient; });
  if (level == rechargeables.end()) {
    engine::Log::Warning("RechargeableContainer: the level has no Rechargeables entry for " +
                         std::string(EnumName(ingredient)) + "; the storage gives out without limit");
    ShowPrice(false);
    return;
  }
  _currentLevel = *level;
  _limited = true;

  auto& records = Today::CurrentRestaurant().Recharge;
  const auto record = std::find_if(records.begin(), records.end(),
                                   [&](const RechargeStatus& r) { return r.Ingredient == ingredient; });
  if (record != records.end()) {
    _count = record->Count;
  } else {
    records.push_back({ingredient, _currentLevel.MaxCount});
    _count = _currentLevel.MaxCount;
  }
  if (_bar) _bar->SetColor(1.f, 1.f, 1.f, 1.f);
  SetBar(Fraction(_count));
  // A saved count of 0 is handled here too: Work sees the empty stock and moves on to Broke, which
  // shows the price again.
  SetState(State::Work);
}

void RechargeableContainer::OnDestroy() {
  if (_limited && _state == State::Reload) {
    // The coins were spent when Reload began, while the record still holds the empty count, so the
    // full stock is written here in place of the stopped routine.
    StopRoutine(_reload);
    WriteRecord(_currentLevel.MaxCount);
  }
  Container::OnDestroy();
}

void RechargeableContainer::OnPointerDown() {
  if (!_limited) {
    Container::OnPointerDown();
    return;
  }
  switch (_state) {
    case State::Work:
      Container::OnPointerDown();
      break;
    case State::Broke: {
      // Clamping comes before the cast because a negative Cost would turn into a huge unsigned
      // price; as it is, such a refill costs 0.
      const auto cost = static_cast<uint32_t>(std::max(0, _currentLevel.Cost));
      if (Game::Player().Money.Coins < cost) return;
      Game::RemoveMoney(cost, 0);
      CoinCounter::Refresh();
      SetState(State::Reload);
      break;
    }
    case State::Reload:
      break;
  }
}

void RechargeableContainer::OnDragAcceptCoffee() {
  if (!_limited) {
    Container::OnDragAcceptCoffee();
    return;
  }
  --_count;
  SetBar(Fraction(_count));
  WriteRecord(_count);
  // The base handler stops following the copy and forgets it. Broke is entered only afterwards,
  // once the last copy is fully settled.
  Container::OnDragAcceptCoffee();
  if (_count <= 0) SetState(State::Broke);
}

// Sets `_state` before acting on it, so the nested switch from Work to Broke leaves the later
// state in place.
void RechargeableContainer::SetState(State state) {
  _state = state;
  switch (state) {
    case State::Work:
      ShowPrice(false);
      if (_count <= 0) SetState(State::Broke);
      break;
    case State::Broke:
      ShowPrice(true);
      Tint(kGreyed);
      break;
    case State::Reload:
      ShowPrice(false);
      if (_soundStartRecharge) AudioController::PlaySound(_soundStartRecharge, 1.f);
      if (auto* achievements = AchievementController::Instate())
        achievements->Register(EventAchievementType::SellCake);
      // The handle is kept so that OnDestroy can stop a refill that is still running.
      _reload = StartRoutine(Reload());
      break;
  }
}

// The bar is drawn before the frame's time is subtracted. With ReloadTime 2 and frames of 0.5 s it
// shows 0, 0.25, 0.5 and 0.75, and the line after the loop fills it. A ReloadTime of 0 or less
// skips the loop, and with it the division.
engine::Routine RechargeableContainer::Reload() {
  const float reloadTime = _currentLevel.ReloadTime;
  float timer = reloadTime;
  Tint(kGreyed);
  while (timer > 0.f) {
    co_await engine::WaitFrame();
    SetBar((reloadTime - timer) / reloadTime);
    timer -= engine::Time::deltaTime();
  }
  // Work does not touch the tint, so the grey has to be removed here.
  Tint(engine::Color::White());
  // The stock must be refilled before the switch to Work, which would otherwise find it empty and
  // go back to Broke.
  _count = _currentLevel.MaxCount;
  WriteRecord(_count);
  SetBar(Fraction(_count));
  SetState(State::Work);
}

void RechargeableContainer::WriteRecord(int count) {
  const ::Ingredient ingredient = Ingridient();
  auto& records = Today::CurrentRestaurant().Recharge;
  // Searched anew on each write, since adding a record for another ingredient may move the stored
  // ones.
  const auto record = std::find_if(records.begin(), records.end(),
                                   [&](const RechargeStatus& r) { return r.Ingredient == ingredient; });
  if (record != records.end()) record->Count = count;
  else records.push_back({ingredient, count});
}

void RechargeableContainer::ShowPrice(bool visible) {
  if (!_priceUI) return;
  _priceUI->SetActive(visible);
  if (!visible) return;
  engine::GameObject* label = _priceUI->GetChild(0);
  if (label == nullptr) return;
  const std::string cost = std::to_string(_currentLevel.Cost);
  if (auto* text = label->GetComponent<engine::Text>()) text->text = cost;
  else if (auto* mesh = label->GetComponent<engine::TextMesh>()) mesh->text = cost;
}

void RechargeableContainer::SetBar(float fraction) {
  if (_bar) _bar->SetSize(fraction);
}

// Converts before dividing so that 3 of 4 gives 0.75 rather than 0; a MaxCount of 0 or less gives
// an empty bar.
float RechargeableContainer::Fraction(int count) const {
  return _currentLevel.MaxCount > 0
             ? static_cast<float>(count) / static_cast<float>(_currentLevel.MaxCount)
             : 0.f;
}

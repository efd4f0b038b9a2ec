/*
 * Keeps the mark on the achievements button in step with the café in view. Carousel stops and the
 * closing of the linked window both lead to Change, which recomputes the mark from the records and
 * may start the delayed button animation. The request for that animation lives in AchievementMark,
 * outside any instance, so NeedAnim can be called while no monitor exists.
 */
#include "menus/achievements/AchiveMarcerMonitor.h"

#include <algorithm>

#include "core/events/Handler.h"
#include "data/Game.h"
#include "data/Today.h"
#include "data/achievements/AchievementController.h"
#include "data/achievements/AchievementMark.h"
#include "menus/selection/ScrollingMenu.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(AchiveMarcerMonitor) {
  type.Field("_mark", &AchiveMarcerMonitor::_mark)
      .Field("_scrollMenu", &AchiveMarcerMonitor::_scrollMenu)
      .Field("_btnAnim", &AchiveMarcerMonitor::_btnAnim)
      .Field("_window", &AchiveMarcerMonitor::_window)
      .Step("Change", &AchiveMarcerMonitor::Change);
}

void AchiveMarcerMonitor::NeedAnim() { AchievementMark::Need(); }

void AchiveMarcerMonitor::Awake() {
  // The id is kept because OnDestroy needs it to remove this listener; the lambda holds `this` and
  // must not outlive the component.
  if (_scrollMenu) _listener = _scrollMenu->onChangeScroll.AddListener([this](int index) { Change(index); });
  if (_window) _window->CloseEvent.Subscribe(Core::Handler(this, &AchiveMarcerMonitor::OnWindowClosed));
}

void AchiveMarcerMonitor::OnDestroy() {
  if (_scrollMenu) _scrollMenu->onChangeScroll.RemoveListener(_listener);
  if (_window) _window->CloseEvent.Unsubscribe(Core::Handler(this, &AchiveMarcerMonitor::OnWindowClosed));
}

void AchiveMarcerMonitor::OnWindowClosed() {
  // A negative value means there is no café to recompute for, so the mark stays as it is.
  if (Today::MenuRestaurant() >= 0) Change(Today::MenuRestaurant());
}

void AchiveMarcerMonitor::Change(int index) {
  AchievementController::UpdatePlayerAchievement(-1);
  const auto& cafes = Game::Player().Restaurants;
  bool waiting = false;
  if (index >= 0 && index < static_cast<int>(cafes.size())) {
    const auto& records = cafes[static_cast<std::size_t>(index)].Achievements;
    waiting = std::any_of(records.begin(), records.end(), [](const AchievementDate& r) { return r.AchiveDo(); });
  }
  if (_mark) _mark->SetActive(waiting);
  // Take stands first so that the request is used up even when nothing waits; with the operands
  // swapped it would linger and play on a later café.
  if (AchievementMark::Take() && waiting) StartRoutine(PlayLater());
}

engine::Routine AchiveMarcerMonitor::PlayLater() {
  co_await engine::WaitRealSeconds(kAnimDelay);
  // Checked after the wait, since either object may be gone by then.
  if (_mark && _btnAnim) _btnAnim->SetTrigger("Play");
}

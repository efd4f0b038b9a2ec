/*
 * Adds to the common window a support button that is fitted to the free space and bound to the
 * feedback mail, and passes the other buttons' taps on to the services. The button is sized in
 * Awake, bound in Start and released in OnDestroy.
 */
#include "menus/settings/Settings.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "services/ServiceCalls.h"

ENGINE_COMPONENT(Settings) {
  type.Base<Window>()
      .Field("_supportBtn", &Settings::_supportBtn)
      .Step("ClickSendMessage", &Settings::ClickSendMessage)
      .Step("Rate", &Settings::Rate)
      .Step("MoreGames", &Settings::MoreGames);
}

void Settings::Awake() {
  PlaceSupportButton();
  Window::Awake();
}

void Settings::Start() {
  // The flag keeps the listener from being added twice and tells OnDestroy whether there is one to
  // remove.
  if (_supportBtn && !_bound) {
    _supportListener = _supportBtn->onClick.AddListener([this] { ClickSendMessage(); });
    _bound = true;
  }
}

void Settings::OnDestroy() {
  if (_supportBtn && _bound) _supportBtn->onClick.RemoveListener(_supportListener);
}

void Settings::ClickSendMessage() { Mail::Mail::Send(); }
void Settings::Rate() { Rate::RateController::Rate(); }
void Settings::MoreGames() { MoreGames::MoreGamesController::Open(); }

void Settings::PlaceSupportButton() {
  if (!_supportBtn || !ViewMark) return;
  auto* button = _supportBtn->GetComponent<engine::RectTransform>();
  auto* panel = ViewMark->GetComponent<engine::RectTransform>();
  const engine::CanvasScaler* scaler = engine::FindObjectOfType<engine::CanvasScaler>();
  if (!button || !panel || !scaler) return;
  const float reference = scaler->referenceResolution.y;
  const float panelHeight = panel->sizeDelta.y;
  // The height left under a centred panel: a reference of 1080, a panel of 800 and an offset of 0
  // give 540 - 400 = 140.
  const float free = reference * 0.5f - panelHeight * 0.5f + panel->anchoredPosition.y;
  engine::Vec2 size = button->sizeDelta;
  if (size.y > 0.f && free / size.y < 1.f) {
    // Both sides shrink by the same ratio: a 200 by 200 button with 140 free becomes 140 by 140.
    // With no free height the ratio is 0 and the button shrinks to nothing.
    const float ratio = free > 0.f ? free / size.y : 0.f;
    size = {size.x * ratio, size.y * ratio};
    button->sizeDelta = size;
  }
}

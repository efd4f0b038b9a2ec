/*
 * Keeps the café-selection panel in step with the carousel. Awake subscribes to the carousel's
 * StartDrag and EndDrag and looks up the texts once; after that StartDrag hides the panel's
 * objects, and EndDrag goes through ViewElements, which writes the texts first and then shows the
 * objects that fit the café's availability. The selected index is read from the carousel at each
 * use and not stored here, so the carousel must have set its target before it raises EndDrag.
 */
#include "menus/selection/ScrollMenu.h"

#include <string>

#include "core/events/Handler.h"
#include "data/Game.h"
#include "menus/selection/ScrollingMenu.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

ENGINE_COMPONENT(ScrollMenu) {
  type.Field("_scrolling", &ScrollMenu::_scrolling)
      .Field("_info", &ScrollMenu::_info)
      .Field("_priceInfo", &ScrollMenu::_priceInfo)
      .Field("_bonusButton", &ScrollMenu::_bonusButton)
      .Field("_upgradeButton", &ScrollMenu::_upgradeButton);
}

namespace {

// The text on `panel`'s child `index`, or on that child's first child.
engine::Text* TextAt(const engine::Ref<engine::GameObject>& panel, int index, bool onFirstChild) {
  // A panel that is not set or is too short gives null: with 3 children, index 3 has no text, and
  // SetText later skips it.
  if (!panel || index >= panel->childCount()) return nullptr;
  engine::GameObject* row = panel->GetChild(index);
  if (onFirstChild) row = row->childCount() > 0 ? row->GetChild(0) : nullptr;
  return row ? row->GetComponent<engine::Text>() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, long long value) {
  if (text) text->text = std::to_string(value);
}

}  // namespace

void ScrollMenu::Awake() {
  Subscribe(true);
  FindTexts();
  UpdateInfoBubble();
}

void ScrollMenu::OnDestroy() { Subscribe(false); }

void ScrollMenu::Subscribe(bool subscribe) {
  if (!_scrolling) return;
  // The handlers are built anew on each call from the same object and methods; unsubscribing
  // relies on that pair and not on a stored id.
  const auto start = Core::Handler(this, &ScrollMenu::OnStartDrag);
  const auto end = Core::Handler(this, &ScrollMenu::OnEndDrag);
  if (subscribe) {
    _scrolling->StartDrag.Subscribe(start);
    _scrolling->EndDrag.Subscribe(end);
  } else {
    _scrolling->StartDrag.Unsubscribe(start);
    _scrolling->EndDrag.Unsubscribe(end);
  }
}

void ScrollMenu::FindTexts() {
  _levelText = TextAt(_info, 1, false);
  _dayText = TextAt(_info, 2, true);
  _earningsText = TextAt(_info, 3, true);
  _coinsText = TextAt(_priceInfo, 2, true);
  _crystalsText = TextAt(_priceInfo, 3, true);
  if (!_levelText || !_dayText || !_earningsText || !_coinsText || !_crystalsText)
    engine::Log::Warning("ScrollMenu: a text of the information panel is missing; it stays empty.");
}

int ScrollMenu::Index() const { return _scrolling ? _scrolling->targetIndex : 0; }

void ScrollMenu::UpdateAll() {
  if (_scrolling) _scrolling->UpdateInfo();
  ViewElements(true);
}

void ScrollMenu::ViewElements(bool state) {
  // The texts are filled before their rows are shown. With nothing to tell about the café the
  // method stops here, and what the drag's start hid stays hidden.
  if (state && !UpdateInfoBubble()) return;
  Show(_info, false);
  Show(_bonusButton, false);
  Show(_upgradeButton, false);
  Show(_priceInfo, false);
  if (!state) return;
  if (Game::RestaurantAvailability(Index()) == RestaurantAvailabilityType::Open) {
    Show(_info, true);
    Show(_bonusButton, true);
    Show(_upgradeButton, true);
  } else {
    Show(_priceInfo, true);
  }
}

bool ScrollMenu::UpdateInfoBubble() {
  const int index = Index();
  const RestaurantAvailabilityType state = Game::RestaurantAvailability(index);
  if (state == RestaurantAvailabilityType::Buy) {
    // The index is not checked here: this relies on Buy being reported only for a configured café.
    const auto& price = Game::Config().Restaurants[static_cast<size_t>(index)].Price;
    SetText(_coinsText, price.Coins);
    SetText(_crystalsText, price.Crystals);
    return true;
  }
  if (state != RestaurantAvailabilityType::Open) return false;
  const auto& owned = Game::Player().Restaurants;
  // An open café without a player record has no figures to show, so it counts as nothing to tell.
  if (index < 0 || index >= static_cast<int>(owned.size())) return false;
  const RestaurantData& cafe = owned[static_cast<size_t>(index)];
  // Level and day are stored from zero: a stored Level of 0 is shown as 1.
  SetText(_levelText, static_cast<long long>(cafe.Level) + 1);
  SetText(_dayText, static_cast<long long>(cafe.DayNumber) + 1);
  SetText(_earningsText, cafe.Coints);
  return true;
}

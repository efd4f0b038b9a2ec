/*
 * Keeps the upgrade window in step with the player's record and balance, and carries out
 * purchases. RefreshViewList walks the café's levels, fills the cells and rebuilds `_entries`,
 * whose positions match the children of `_list`; the selection and the detail are then read
 * through those entries. The list therefore has to be refreshed before a selection is tested or
 * the detail drawn. Show, RefreshView and Upgrade all follow that order, while a click on a cell
 * redraws just the detail.
 */
#include "menus/upgrades/UpgradeWindowController.h"

#include "core/events/Handler.h"
#include "data/Game.h"
#include "data/achievements/AchievementController.h"
#include "day/statistics/EndDay.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/Time.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(UpgradeWindowController) {
  type.Base<Window>()
      .Field("_upgradeImage", &UpgradeWindowController::_upgradeImage)
      .Field("_price", &UpgradeWindowController::_price)
      .Field("_list", &UpgradeWindowController::_list)
      .Field("_warningLable", &UpgradeWindowController::_warningLable)
      .Field("_cell", &UpgradeWindowController::_cell)
      .Field("_maxGrade", &UpgradeWindowController::_maxGrade)
      .Field("_marksImages", &UpgradeWindowController::_marksImages)
      .Field("_selectItem", &UpgradeWindowController::_selectItem)
      .Step("Upgrade", &UpgradeWindowController::Upgrade)
      .Step("SetType", &UpgradeWindowController::SetType)
      .Step("RefreshView", &UpgradeWindowController::RefreshView);
}

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Points into the player's own records, so Upgrade changes the progress itself through it; null
// for an index outside them.
RestaurantData* RecordOf(int cafe) {
  auto& records = Game::Player().Restaurants;
  if (cafe < 0 || cafe >= static_cast<int>(records.size())) return nullptr;
  return &records[static_cast<std::size_t>(cafe)];
}

// Row `index` of the price panel: shown with `amount` in the text of its child 1 unless the
// amount is 0.
void ShowPriceRow(const engine::Ref<engine::GameObject>& panel, int index, uint32_t amount) {
  if (!panel || index >= panel->childCount()) return;
  engine::GameObject* row = panel->GetChild(index);
  row->SetActive(amount != 0);
  if (row->childCount() < 2) return;
  if (auto* text = row->GetChild(1)->GetComponent<engine::Text>()) text->text = std::to_string(amount);
}

}  // namespace

void UpgradeWindowController::Awake() {
  Game::EventMoneyChange.Subscribe(Core::Handler(this, &UpgradeWindowController::OnMoneyChange));
  if (!IsMenuScene()) {
    _endDay = engine::FindObjectOfType<EndDay>(true);
    if (_endDay) {
      _endDay->ShowEvent.Subscribe(Core::Handler(this, &UpgradeWindowController::RefreshView));
      // The handler holds its own copy of the reference and tests it when the window closes, as
      // the results window may be gone by then.
      CloseEvent.Subscribe(Core::Handler(this, [results = _endDay] {
        if (results) results->Show(0.f);
      }));
    }
  }
  RefreshView();
  Window::Awake();
}

void UpgradeWindowController::OnDestroy() {
  // Must name the same object and method as the subscription in Awake, or the event would go on
  // calling a destroyed window.
  Game::EventMoneyChange.Unsubscribe(Core::Handler(this, &UpgradeWindowController::OnMoneyChange));
  if (_endDay) _endDay->ShowEvent.Unsubscribe(Core::Handler(this, &UpgradeWindowController::RefreshView));
}

void UpgradeWindowController::Show(float deley) {
  if (_endDay && _endDay->View()) _endDay->Close(0.f);
  // RefreshView returns early while the window is hidden, so its two halves are called directly
  // here. The selection is checked between them: it needs the new entries, and the detail needs
  // the selection.
  RefreshViewList();
  if (!Selectable(_selectItem)) FindSelectItem();
  RefreshViewUpgrade();
  Window::Show(deley);
}

void UpgradeWindowController::OnMoneyChange() { RefreshView(); }

void UpgradeWindowController::RefreshView() {
  // A hidden window is filled when it is shown: its cells are made only for a player who opens it.
  if (!View()) return;
  if (_warningLable) _warningLable->SetActive(false);
  RefreshViewList();
  RefreshViewUpgrade();
}

UpgradeWindowCell* UpgradeWindowController::Cell(int index) const {
  if (!_list || index < 0 || index >= _list->childCount()) return nullptr;
  return _list->GetChild(index)->GetComponent<UpgradeWindowCell>();
}

std::optional<UpgradeOffer> UpgradeWindowController::OfferAt(int index) const {
  if (index < 0 || index >= CellCount()) return std::nullopt;
  const Entry& entry = _entries[static_cast<std::size_t>(index)];
  // The level is the one copied at the last list refresh, not the live record, so a level changed
  // since then is not seen until RefreshViewList runs again.
  return UpgradeOffer::Find(GetCurrentRestaurant(), entry.key, entry.level);
}

// False for -1 and for positions past the list, so Show can pass any old selection.
bool UpgradeWindowController::Selectable(int index) const {
  const UpgradeWindowCell* cell = Cell(index);
  const std::optional<UpgradeOffer> offer = OfferAt(index);
  return cell && cell->Visible() && offer && offer->HasNext();
}

void UpgradeWindowController::RefreshViewList() {
  const int cafe = GetCurrentRestaurant();
  engine::Log::Message("Current Restourant = " + std::to_string(cafe));
  _entries.clear();
  const RestaurantData* record = RecordOf(cafe);
  // Makes a cell for every entry before it is known which ones are configured. With 6 entries and
  // one unknown key there are 6 cells, 5 get filled and the loop at the end hides the sixth.
  if (_list && _cell && record)
    while (_list->childCount() < record->Levels.Count()) engine::Instantiate(_cell, _list.get());
  SetShown(_warningLable, false);
  std::string walked = "Upgrades List:\n";
  const int restaurantLevel = record ? record->Level : 0;
  if (record) {
    for (const auto& [key, level] : record->Levels) {
      walked += key + ", ";
      const std::optional<UpgradeOffer> offer = UpgradeOffer::Find(cafe, key, level);
      if (!offer) continue;
      // Taken before the entry is added, so it is both the entry's position and its cell's. A
      // skipped entry uses up no position and leaves no gap.
      const int i = CellCount();
      UpgradeWindowCell* cell = Cell(i);
      if (cell == nullptr) break;
      _entries.push_back({key, level});
      cell->UpdateView(*offer, restaurantLevel);
      if (engine::Button* action = cell->Action()) {
        // Cells are reused on each refresh, so the old listener goes first; otherwise they would
        // pile up and one click would select several times. An item at its last level gets none
        // and cannot be selected by a click.
        action->onClick.RemoveAllListeners();
        if (offer->HasNext()) action->onClick.AddListener([this, i] { SetType(i); });
      }
      // Visible is tested too because a hidden cell's badge may be left from an earlier refresh.
      if (cell->Visible() && cell->WarningShown()) SetShown(_warningLable, true);
    }
  }
  for (int i = CellCount(); _list && i < _list->childCount(); ++i) _list->GetChild(i)->SetActive(false);
  engine::Log::Message(walked);
}

void UpgradeWindowController::RefreshViewUpgrade() {
  const bool none = _selectItem == -1;
  SetShown(_maxGrade, none);
  if (none) return;
  // Goes over every cell, so the highlight of the previous selection is cleared as the new one is
  // set.
  for (int k = 0; _list && k < _list->childCount(); ++k)
    if (UpgradeWindowCell* cell = Cell(k)) cell->Selected(k == _selectItem);
  const std::optional<UpgradeOffer> offer = OfferAt(_selectItem);
  if (!offer) return;
  if (_upgradeImage) {
    engine::SpritePtr look;
    offer->NextOrCurrent().TryGetSprites("UpgradeView", look);
    _upgradeImage->sprite = look;
    if (look) _upgradeImage->SetNativeSize();
  }
  ShowMarks(offer->Current());
  ShowPrice(*offer);
}

void UpgradeWindowController::ShowMarks(const UpgradeLevelConfig& level) {
  for (const auto& image : _marksImages) {
    if (!image) continue;
    const bool mark = level.TryGetMark(image->gameObject()->name());
    if (image->gameObject()->name() == "Count") {
      image->gameObject()->SetActive(mark);
    } else {
      image->color.a = mark ? 1.f : 0.3f;
    }
  }
}

void UpgradeWindowController::ShowPrice(const UpgradeOffer& offer) {
  // Charge is zero at the last level and for an unusable price, so both rows are hidden then.
  const Money price = offer.Charge();
  ShowPriceRow(_price, 0, price.Coins);
  ShowPriceRow(_price, 1, price.Crystals);
  if (_price)
    if (auto* layout = _price->GetComponent<engine::LayoutGroup>()) layout->SetLayout();
}

void UpgradeWindowController::SetType(int type) {
  _selectItem = type;
  RefreshViewUpgrade();
}

void UpgradeWindowController::FindSelectItem() {
  _selectItem = -1;
  for (int i = 0; i < CellCount(); ++i) {
    if (Selectable(i)) {
      _selectItem = i;
      return;
    }
  }
}

void UpgradeWindowController::Upgrade() {
  if (_selectItem == -1) return;
  const float now = engine::Time::unscaledTime();
  // `_lastPurchase` starts at -1, which lets the first press through. After a purchase at 10.0 s,
  // a press at 10.2 s is ignored and one at 10.5 s is handled.
  if (_lastPurchase >= 0.f && now - _lastPurchase < kDoubleTapSeconds) return;
  const std::optional<UpgradeOffer> offer = OfferAt(_selectItem);
  RestaurantData* record = RecordOf(GetCurrentRestaurant());
  if (!offer || !record || !offer->Affordable(Game::Player().Money)) {
    Close(0.f);
    RefreshView();
    return;
  }
  const Money price = offer->Charge();
  Game::RemoveMoney(price.Coins, price.Crystals);
  // Counts from the clamped level, not the stored one: a stored -2 counts as 0 and becomes 1.
  record->Levels.Set(offer->Key(), offer->Level() + 1);
  _lastPurchase = now;
  if (auto* achievements = AchievementController::Instate())
    achievements->Register(EventAchievementType::UpgradeOk);
  if (_warningLable) _warningLable->SetActive(false);
  // Has to follow the change of level, since FindSelectItem and the detail read the entries
  // rebuilt here.
  RefreshViewList();
  // The offer still holds the level before the purchase, so the new level is Level() + 1 and the
  // last one is Count() - 1. With 4 levels, buying from 2 gives 2 + 2 >= 4 and the selection moves
  // on; buying from 1 gives 3 and it stays.
  if (offer->Level() + 2 >= offer->Config().Count()) FindSelectItem();
  RefreshViewUpgrade();
}

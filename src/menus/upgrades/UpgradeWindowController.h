#pragma once
// UpgradeWindowController: the window in which the player spends coins and crystals on the next
// level of a café's upgrade items. In the menu it is about the café selected in the carousel, in
// a café's scene about the café being played (Window::GetCurrentRestaurant).
//
// The list: one cell per entry of the café's upgrade levels (RestaurantData::Levels), in the
// map's order; an entry whose key the café does not configure is skipped (logged once, see
// UpgradeOffer.h) and the next entry takes its cell. Cells are copies of `_cell` under `_list`,
// made as needed and never removed; a cell left over (another café had more items) is hidden. A
// cell is shown once the café's level has reached the item's access level. `_warningLable` shows
// while some shown cell can be bought now.
//
// The detail of the selected cell (`_selectItem`, its position in the list; -1: none): the
// picture of the look the purchase brings (`_upgradeImage`; the current look at the last level);
// the marks of the current level (`_marksImages`, each named after a key of its Marks: the one
// named "Count" is shown or hidden, the others are drawn at full or 0.3 alpha); the price rows
// (`_price`: child 0 coins, child 1 crystals, each showing the whole amount in the text of its
// child 1, a row hidden when its amount is 0). With nothing selected `_maxGrade` shows instead.
//
//   Show()         RefreshView, then the window opens at once. A selection that is no longer a
//                  shown cell with a next level (first opening, another café in the menu) moves
//                  to the first one that is (FindSelectItem).
//   RefreshView()  the list (logging "Current Restourant = <index>" and "Upgrades List:\n" with
//                  every key walked), then the detail; nothing while the window is hidden (Show
//                  fills it, so the cells are made only once a player opens the window).
//   SetType(i)     selects cell i (a cell's button, while its item has a next level).
//   Upgrade()      (the window's buy button) buys the next level of the selected item when it
//                  has one and the balance pays its price (UpgradeOffer::Affordable): the price is
//                  taken (Game::RemoveMoney), the level raised, EventAchievementType::UpgradeOk
//                  counted, and when the item has reached its last level the selection moves on
//                  (FindSelectItem); otherwise the window closes and nothing is bought. Nothing
//                  selected: nothing happens. A second press within kDoubleTapSeconds (real
//                  time) of a purchase is taken for the same tap and ignored. The purchase is
//                  saved when the window closes, as every window saves.
//   FindSelectItem()  selects the first shown cell whose item has a next level (-1 when none).
//
// Money that changes while the window is shown (a purchase, a reward, anything calling
// Game::AddMoney or RemoveMoney) refreshes it at the next step of the event pump. In a café's scene, where it opens from the results of
// the day (EndDay): showing it puts the results window away, closing it shows the results again,
// and it refreshes whenever the results window is shown.
#include <string>
#include <vector>

#include "menus/upgrades/UpgradeOffer.h"
#include "menus/upgrades/UpgradeWindowCell.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "windows/Window.h"

class EndDay;

class UpgradeWindowController final : public Window {
 public:
  static constexpr float kDoubleTapSeconds = 0.35f;

  engine::Ref<engine::Image> _upgradeImage;
  engine::Ref<engine::GameObject> _price;
  engine::Ref<engine::GameObject> _list;
  engine::Ref<engine::GameObject> _warningLable;
  engine::Ref<UpgradeWindowCell> _cell;
  engine::Ref<engine::GameObject> _maxGrade;
  std::vector<engine::Ref<engine::Image>> _marksImages;
  int _selectItem = -1;

  using Window::Show;
  void Show(float deley = 0.f) override;
  void RefreshView();
  void SetType(int type);
  void Upgrade();
  void FindSelectItem();
  void OnMoneyChange();

  // The cells in list order (shown or not) and the item each one holds.
  int CellCount() const { return static_cast<int>(_entries.size()); }
  UpgradeWindowCell* Cell(int index) const;
  const std::string& CellKey(int index) const { return _entries[static_cast<std::size_t>(index)].key; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Entry {
    std::string key;
    int level;
  };

  void RefreshViewList();
  void RefreshViewUpgrade();
  bool Selectable(int index) const;
  std::optional<UpgradeOffer> OfferAt(int index) const;
  void ShowPrice(const UpgradeOffer& offer);
  void ShowMarks(const UpgradeLevelConfig& level);

  std::vector<Entry> _entries;
  engine::Ref<EndDay> _endDay;
  float _lastPurchase = -1.f;
};

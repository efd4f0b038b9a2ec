#pragma once
// UpgradeMarcerMonitor: the badge on the menu's upgrade button, shown when the café selected in
// the carousel has an upgrade the player can buy now.
//
//   Change(index)  walks café `index`'s upgrade levels in order: an entry the café does not
//                  configure is skipped (logged once, UpgradeOffer.h); the first entry whose item
//                  is offered only from a higher café level ends the walk with the badge hidden,
//                  even when an item after it could be bought; an item at its last level is
//                  skipped; the first item the balance pays for ends the walk with the badge
//                  shown. Otherwise the badge is hidden.
//
// It follows the carousel (Change with the café selected whenever it stops) and the balance
// (every change of money, a purchase or a gift, recomputes the badge of the selected café).
#include "platform/Component.h"
#include "platform/Ref.h"

class ScrollingMenu;

class UpgradeMarcerMonitor final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _mark;
  engine::Ref<ScrollingMenu> _scrollMenu;

  void Change(int index);
  // Whether café `index` has an upgrade the player can buy now, by the walk above.
  static bool HasUpgradeToBuy(int index);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnMoneyChange();
  int _listener = -1;
};

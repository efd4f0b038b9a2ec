#pragma once
// ScrollMenu: the information panel of the café-selection menu, about the café selected in the
// carousel (`_scrolling`).
//
//   While the carousel moves nothing is shown; when it stops: for a café the player owns, its
//   level, day and earnings (`_info`) with the gift and upgrade buttons; for a café that can be
//   bought, its price (`_priceInfo`); for any other café, nothing.
//   Index()       the selected café.
//   UpdateAll()   the carousel's buttons and the panel again (after a purchase).
//
// Scene data: `_info`: children 1, 2 and 3 are the level, day and earnings rows, each showing its
// value in the text on the row (level) or on the row's first child (day, earnings); `_priceInfo`:
// children 2 and 3 are the coins and crystals rows, each with its text on the first child.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

class ScrollingMenu;

class ScrollMenu final : public engine::Component {
 public:
  engine::Ref<ScrollingMenu> _scrolling;
  engine::Ref<engine::GameObject> _info;
  engine::Ref<engine::GameObject> _priceInfo;
  engine::Ref<engine::GameObject> _bonusButton;
  engine::Ref<engine::GameObject> _upgradeButton;

  int Index() const;
  void UpdateAll();
  void OnStartDrag() { ViewElements(false); }
  void OnEndDrag() { ViewElements(true); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FindTexts();
  void ViewElements(bool state);
  bool UpdateInfoBubble();
  void Subscribe(bool subscribe);

  engine::Ref<engine::Text> _levelText, _dayText, _earningsText, _coinsText, _crystalsText;
};

#pragma once
// UpgradeWindowCell: one upgrade item in the upgrade window's list: its picture at the current
// level, its name, a pip per level, the "max" mark at the last level, the badge that says it can
// be bought now, and the highlight of the selected cell.
//
//   UpdateView(offer, RestaurantLevel)  the cell is shown only when the café's level has reached
//       the item's AcsessLevel (a hidden cell is not filled further). Then: `_miniImage` shows
//       the current level's "UpgradeView" picture at its own size, scaled uniformly so that its
//       longer side fits `_imageSize` (its height for a tall picture, its width otherwise);
//       `_title` shows the term ItemNameLocalizeKey; `_maxLevel` shows at the last level; the
//       pips: one per configured level (copies of `_levelIndex` are added as needed, pips beyond
//       the item's levels are hidden), pip k on when the level is at least k, so level 0 lights
//       the first; `_warning` shows when the item can be bought with the player's balance now.
//   Selected(on)   `_selected` shown or hidden.
//   Visible()      the cell is shown.
//
// Scene data: `_levelIndex` is the first pip, a child of `_levelIndexContainer` (a layout
// group places the copies); `_action` is the cell's button (the window binds it).
#include "menus/upgrades/UpgradeOffer.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

class UpgradeWindowCell final : public engine::Component {
 public:
  engine::Ref<engine::Image> _miniImage;
  engine::Ref<engine::LocalizedText> _title;
  engine::Ref<engine::GameObject> _warning;
  engine::Ref<engine::GameObject> _levelIndexContainer;
  engine::Ref<engine::Toggle> _levelIndex;
  engine::Ref<engine::Button> _action;
  engine::Ref<engine::GameObject> _maxLevel;
  engine::Ref<engine::GameObject> _selected;
  engine::Ref<engine::RectTransform> _imageSize;

  void UpdateView(const UpgradeOffer& offer, int RestaurantLevel);
  void Selected(bool on);
  bool Visible() const;
  // The badge that says the item can be bought now is shown.
  bool WarningShown() const;
  // The cell's button (`_action`, else the button on the cell's own object).
  engine::Button* Action();

 private:
  void FitPicture(const engine::SpritePtr& sprite);
  void ShowPips(int count, int level);
};

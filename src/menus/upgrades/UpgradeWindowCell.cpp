/*
 * Fills one cell of the upgrade list from an offer and the café's level. UpdateView decides first
 * whether the cell shows at all, then sets picture, title, "max" mark, pips and badge. Cells are
 * reused for other items, so each step has to overwrite what the previous item left. Optional
 * scene references are tested before use, and a missing one leaves out just its part.
 */
#include "menus/upgrades/UpgradeWindowCell.h"

#include <algorithm>

#include "data/Game.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"

ENGINE_COMPONENT(UpgradeWindowCell) {
  type.Field("_miniImage", &UpgradeWindowCell::_miniImage)
      .Field("_title", &UpgradeWindowCell::_title)
      .Field("_warning", &UpgradeWindowCell::_warning)
      .Field("_levelIndexContainer", &UpgradeWindowCell::_levelIndexContainer)
      .Field("_levelIndex", &UpgradeWindowCell::_levelIndex)
      .Field("_action", &UpgradeWindowCell::_action)
      .Field("_maxLevel", &UpgradeWindowCell::_maxLevel)
      .Field("_selected", &UpgradeWindowCell::_selected)
      .Field("_imageSize", &UpgradeWindowCell::_imageSize);
}

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

engine::Button* UpgradeWindowCell::Action() {
  // Looked up when asked: a cell made under a hidden list has not woken yet.
  if (!_action) _action = GetComponent<engine::Button>();
  return _action.get();
}

bool UpgradeWindowCell::Visible() const { return gameObject()->activeSelf(); }

bool UpgradeWindowCell::WarningShown() const { return _warning && _warning->activeSelf(); }

void UpgradeWindowCell::Selected(bool on) { Show(_selected, on); }

void UpgradeWindowCell::UpdateView(const UpgradeOffer& offer, int RestaurantLevel) {
  const UpgradeConfig& config = offer.Config();
  gameObject()->SetActive(RestaurantLevel >= config.AcsessLevel());
  // A cell hidden here keeps its old picture, pips and badge, so WarningShown means something only
  // together with Visible.
  if (!Visible()) return;
  engine::SpritePtr picture;
  offer.Current().TryGetSprites("UpgradeView", picture);
  FitPicture(picture);
  if (_title) _title->SetTerm(config.ItemNameLocalizeKey());
  Show(_maxLevel, offer.Level() + 1 >= config.Count());
  ShowPips(config.Count(), offer.Level());
  Show(_warning, offer.Affordable(Game::Player().Money));
}

void UpgradeWindowCell::FitPicture(const engine::SpritePtr& sprite) {
  if (!_miniImage) return;
  // Set even when null, so that a reused cell does not keep the previous item's picture.
  _miniImage->sprite = sprite;
  if (!sprite || sprite->width <= 0 || sprite->height <= 0) return;
  _miniImage->SetNativeSize();
  const float longer = static_cast<float>(std::max(sprite->width, sprite->height));
  float fit = longer;
  // A 200 by 100 picture in a box 50 wide is scaled by 50 / 200 = 0.25. Without `_imageSize` fit
  // equals the longer side and the scale is 1.
  if (_imageSize) fit = sprite->height > sprite->width ? _imageSize->size().y : _imageSize->size().x;
  const float scale = fit / longer;
  _miniImage->gameObject()->localScale({scale, scale, 1.f});
}

void UpgradeWindowCell::ShowPips(int count, int level) {
  if (!_levelIndexContainer) return;
  engine::GameObject* pips = _levelIndexContainer.get();
  while (_levelIndex && pips->childCount() < count) engine::Instantiate(_levelIndex, pips);
  // With 4 levels and level 1, pips 0 and 1 are on, 2 and 3 off, and a fifth pip left from a
  // longer item is hidden. The toggles are set without notifying, so their listeners do not take a
  // refresh for a player's click.
  for (int k = 0; k < pips->childCount(); ++k) {
    engine::GameObject* pip = pips->GetChild(k);
    pip->SetActive(k < count);
    if (auto* toggle = pip->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(level >= k);
  }
}

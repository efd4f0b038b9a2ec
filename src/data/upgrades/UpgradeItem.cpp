/*
 * Puts the picture of an item's current level on a renderer, in Awake and again whenever
 * RefreshView is run.
 */
#include "data/upgrades/UpgradeItem.h"

#include "data/Today.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(UpgradeItem) {
  type.Field("UpgradeType", &UpgradeItem::UpgradeType)
      .Field("ImageValue", &UpgradeItem::ImageValue)
      .Field("_render", &UpgradeItem::_render)
      .Step("RefreshView", &UpgradeItem::RefreshView);
}

void UpgradeItem::Awake() {
  // Replaces whatever the scene data set in `_render`, so the renderer comes from this object.
  _render = GetComponent<engine::SpriteRenderer>();
  RefreshView();
}

void UpgradeItem::RefreshView() {
  UpgradeLevelConfig level;
  if (!Today::CurrentRestaurant().GetCurrentLevel(UpgradeType, level)) return;
  engine::SpritePtr sprite;
  if (!level.TryGetSprites(ImageValue, sprite) || !sprite || !_render) return;
  _render->sprite = sprite;
}

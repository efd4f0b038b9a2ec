#pragma once
// One upgradable item of a café (a station, an ingredient, the decoration): its key, its display
// name, the café level from which it is offered, and its levels, level 0 first.
#include <string>
#include <vector>

#include "data/config/UpgradeLevelConfig.h"

template <class R>
struct RecordFields;

class UpgradeConfig {
 public:
  std::vector<UpgradeLevelConfig> Levels;

  UpgradeConfig() = default;
  UpgradeConfig(std::string upgradeItem, std::string itemNameLocalizeKey, int acsessLevel);

  // The item's key, such as "Griddle" or "Tomato"; the player's upgrade levels use the same key.
  const std::string& UpgradeItem() const { return _upgradeItem; }
  // Localisation term of the display name, and its translation.
  const std::string& ItemNameLocalizeKey() const { return _itemNameLocalizeKey; }
  std::string LocalazeName() const;
  // Lowest café level at which the item is offered for upgrading.
  int AcsessLevel() const { return _acsessLevel; }
  int Count() const { return static_cast<int>(Levels.size()); }

  // The record of a level, clamped into range with a warning: below 0 gives level 0 ("Level <
  // 0"), at or above Count gives the last level ("Level > Count"). An item without levels
  // warns "Level > Count" and gives a shared empty record, never reading out of range.
  const UpgradeLevelConfig& Item(int level) const;
  const UpgradeLevelConfig& operator[](int level) const { return Item(level); }

 private:
  // The configuration reader fills the private fields through the record's field table.
  friend struct RecordFields<UpgradeConfig>;

  std::string _upgradeItem;
  std::string _itemNameLocalizeKey;
  int _acsessLevel = 0;
};

/*
 * Supplies an upgradable item's translated name and its level records, bringing an out-of-range
 * level back to the nearest existing one.
 */
#include "data/config/UpgradeConfig.h"

#include "platform/Localization.h"
#include "platform/Log.h"

UpgradeConfig::UpgradeConfig(std::string upgradeItem, std::string itemNameLocalizeKey,
                             int acsessLevel)
    : _upgradeItem(std::move(upgradeItem)),
      _itemNameLocalizeKey(std::move(itemNameLocalizeKey)),
      _acsessLevel(acsessLevel) {}

std::string UpgradeConfig::LocalazeName() const {
  return engine::Localization::Translate(_itemNameLocalizeKey);
}

const UpgradeLevelConfig& UpgradeConfig::Item(int level) const {
  if (level < 0) {
    engine::Log::Warning("Get Upgrade Level Configuration: Level < 0 [" + _upgradeItem + "].");
    // Raised to 0 before the upper check, so an item without levels logs both warnings for level
    // -1.
    level = 0;
  }
  if (level >= Count()) {
    engine::Log::Warning("Get Upgrade Level Configuration: Level > Count [" + _upgradeItem + "].");
    if (Levels.empty()) {
      // Static, so the returned reference outlives the call.
      static const UpgradeLevelConfig empty;
      return empty;
    }
    // With 3 levels, Item(3) gives Levels[2].
    level = Count() - 1;
  }
  return Levels[static_cast<size_t>(level)];
}

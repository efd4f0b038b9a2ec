/*
 * Finds a café's upgrades by key and its day settings by level, handing out pointers and
 * references into its own vectors, which stop being valid when those vectors change size.
 */
#include "data/config/RestaurantConfig.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"

bool RestaurantConfig::TryFindUpgrade(std::string_view NameObject,
                                      const UpgradeConfig*& Config) const {
  const auto it = std::find_if(Upgrades.begin(), Upgrades.end(), [&](const UpgradeConfig& u) {
    return u.UpgradeItem() == NameObject;
  });
  Config = it == Upgrades.end() ? nullptr : &*it;
  return Config != nullptr;
}

bool RestaurantConfig::TryFindUpgrade(std::string_view NameObject, UpgradeConfig*& Config) {
  const UpgradeConfig* found = nullptr;
  const bool ok = std::as_const(*this).TryFindUpgrade(NameObject, found);
  // Removes only the constness that as_const added; this overload runs on a non-const object.
  Config = const_cast<UpgradeConfig*>(found);
  return ok;
}

const ConfigLevel& RestaurantConfig::LevelConfig(int level) const {
  if (Levels.empty()) {
    engine::Log::Warning("Restaurant Level Configuration: no Levels [" + RestaurantSceneKey + "].");
    static const ConfigLevel empty;
    return empty;
  }
  // The empty case has to be handled before this, or last would be -1 and the clamp bounds
  // reversed. With 3 levels, level 7 gives entry 2.
  const int last = static_cast<int>(Levels.size()) - 1;
  return Levels[static_cast<size_t>(std::clamp(level, 0, last))];
}

#pragma once
// Which level record of an upgradable item applies now, in the café being played.
//
//   CurrentLevel(data, type, result)  the record of data's stored level of `type`; false (and an
//                                     error line) when the café does not configure the item
//                                     (": level not find in config."), the record has no level
//                                     for it (": level not find in player.") or the stored level
//                                     is out of range (": config not have player level.").
//   StationLevel(type)                what a station uses: the record of the café's stored level,
//                                     level 0 when the player has none (error line), an
//                                     out-of-range level clamped with a warning; empty only when
//                                     the item is not configured (error line), and then the
//                                     station stays out of service (NotConfigured logs that, once
//                                     per item).
#include <optional>
#include <string>

#include "data/config/UpgradeLevelConfig.h"

struct RestaurantData;

namespace Upgrades {

bool CurrentLevel(const RestaurantData& data, const std::string& type, UpgradeLevelConfig& result);
std::optional<UpgradeLevelConfig> StationLevel(const std::string& type);
// One warning per item key per process: "<type>: not configured, the station is out of service."
void NotConfigured(const std::string& type);

// The level value that says how many units of a station's row are in service.
inline constexpr const char* kCountUnits = "CountUnits";
// Station units in a row (plates, griddle units, coffee machine units, cup holders) are in
// service while their position among their siblings is below the level's CountUnits.
inline bool UnitInService(int siblingIndex, float countUnits) {
  return static_cast<float>(siblingIndex) < countUnits;
}

}  // namespace Upgrades

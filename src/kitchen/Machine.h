#pragma once
// Machine: the base of the stations that follow an upgrade item (coffee machine, mixer, cup
// holders). `_curentLevel` is the level record the station uses; it is empty when the café does
// not configure the item, and then the station stays out of service.
#include <optional>
#include <string>

#include "data/config/UpgradeLevelConfig.h"
#include "platform/Component.h"

class Machine : public engine::Component {
 public:
  std::optional<UpgradeLevelConfig> _curentLevel;

 protected:
  // The record of the café's stored level of `Type` (level 0 when the player has none); empty,
  // after the error line, when the item is not configured.
  std::optional<UpgradeLevelConfig> GetCurentLevel(const std::string& Type) const;
  // Values[key] of `_curentLevel` (the map reports a missing key); 0 without a record.
  float LevelValue(const std::string& key) const;
};

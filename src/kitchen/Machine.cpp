/*
 * Fetches a station's stored upgrade level, reporting an item that is not configured, and reads
 * single numbers from it.
 */
#include "kitchen/Machine.h"

#include "data/upgrades/UpgradeLevels.h"

std::optional<UpgradeLevelConfig> Machine::GetCurentLevel(const std::string& Type) const {
  auto level = Upgrades::StationLevel(Type);
  if (!level) Upgrades::NotConfigured(Type);
  return level;
}

float Machine::LevelValue(const std::string& key) const {
  return _curentLevel ? _curentLevel->Values.Get(key) : 0.f;
}

/*
 * Forwards each lookup to the map that holds that kind of value.
 */
#include "data/config/UpgradeLevelConfig.h"

bool UpgradeLevelConfig::TryGetValue(const std::string& key, float& value) const {
  return Values.TryGetValue(key, value);
}

bool UpgradeLevelConfig::TryGetPrice(const std::string& key, float& value) const {
  return PriceNext.TryGetValue(key, value);
}

bool UpgradeLevelConfig::TryGetSprites(const std::string& key, engine::SpritePtr& value) const {
  return Sprites.TryGetValue(key, value);
}

bool UpgradeLevelConfig::TryGetMark(const std::string& key) const {
  bool mark = false;
  // A flag stored as false and a missing key give the same answer.
  return Marks.TryGetValue(key, mark) && mark;
}

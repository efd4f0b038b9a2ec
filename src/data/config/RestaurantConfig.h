#pragma once
// One café as configured: its name and scene, its price and unlock level, when each ingredient
// is offered, the settings of a working day by café level, its achievements and its upgrades.
#include <string>
#include <string_view>
#include <vector>

#include "data/Money.h"
#include "data/config/AchievementConfig.h"
#include "data/config/ConfigLevel.h"
#include "data/config/FoodAccessDay.h"
#include "data/config/UpgradeConfig.h"

struct RestaurantConfig {
  std::string RestaurantNameKey;   // localisation term of the display name
  std::string RestaurantSceneKey;  // scene name; the wide-screen variant adds "S"
  ::Money Price;
  // The café can be bought once the previous café's level is at least levelCondition - 1.
  int levelCondition = 30;
  std::vector<FoodAccessDay> FoodAccessDays;
  std::vector<ConfigLevel> Levels;  // by café level; the last entry serves every higher level
  std::vector<AchievementConfig> Achievements;
  std::vector<UpgradeConfig> Upgrades;

  // The first upgrade whose key equals NameObject exactly; Config is null when there is none.
  bool TryFindUpgrade(std::string_view NameObject, const UpgradeConfig*& Config) const;
  bool TryFindUpgrade(std::string_view NameObject, UpgradeConfig*& Config);

  // The day settings for a café level: entry min(level, last), entry 0 for a negative level.
  // Without any entry: a warning and a shared record of initial values.
  const ConfigLevel& LevelConfig(int level) const;
};

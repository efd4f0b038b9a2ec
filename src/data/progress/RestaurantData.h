#pragma once
// The player's progress in one café.
#include <string>
#include <vector>

#include "data/FoodEnums.h"
#include "data/SerializableDictionary.h"
#include "data/config/UpgradeLevelConfig.h"
#include "data/progress/AchievementDate.h"

struct RechargeStatus {
  ::Ingredient Ingredient = ::Ingredient::Bun;
  int Count = 0;
};

struct RestaurantData {
  bool IsOpen = false;
  int DayNumber = 0;  // shown to the player as DayNumber + 1
  int Level = 0;      // shown to the player as Level + 1
  int Coints = 0;
  std::vector<RechargeStatus> Recharge;
  SerializableDictionary<std::string, int> Levels;  // upgrade level by item key
  std::vector<AchievementDate> Achievements;
  bool CatTutorial = false;
  bool TutorialDay = false;

  // The level record of item `_type` that applies to this record in the café being played
  // (data/upgrades/UpgradeLevels.h); false, with an error line, when there is none.
  bool GetCurrentLevel(const std::string& _type, UpgradeLevelConfig& _result) const;
};

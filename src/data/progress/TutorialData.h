#pragma once
// The player's tutorial progress.
#include <algorithm>
#include <vector>

#include "data/FoodEnums.h"

struct TutorialData {
  // When true the first café never plays its tutorial day; only the initial record sets it.
  bool TutorialDay = false;
  std::vector<bool> TutorialDays;
  std::vector<bool> CatTutorials;
  std::vector<Ingredient> TutorialFood;
  std::vector<FoodType> TutorialFoodType;
  bool TutorialAchievement = false;
  bool TutorialUpgrade = false;

  bool TutorialFoodExist(Ingredient ingr) const {
    return std::find(TutorialFood.begin(), TutorialFood.end(), ingr) != TutorialFood.end();
  }
  bool TutorialFoodTypeExist(FoodType type) const {
    return std::find(TutorialFoodType.begin(), TutorialFoodType.end(), type) !=
           TutorialFoodType.end();
  }
};

#pragma once
// The field tables (RecordFields.h) of the progress record and the records inside it, in the
// order of the stored JSON form (the achievement configuration and Money have theirs in
// config/ConfigFields.h). Both the tree form (PlayerJson.h) and the quick form (PlayerText.h)
// read and write exactly these fields.
//
// A whole number read from a stored record is held within its field's range (the type's whole
// range unless given here): a value outside it is clamped, with one warning naming the field,
// and the rest of the record is kept.
#include <tuple>

#include "data/config/ConfigFields.h"
#include "data/config/RecordFields.h"
#include "data/progress/AchievementDate.h"
#include "data/progress/BalansData.h"
#include "data/progress/PlayerData.h"
#include "data/progress/RestaurantData.h"
#include "data/progress/TutorialData.h"

template <>
struct RecordFields<PlayerData> {
  static constexpr std::tuple kFields{
      RecordField("Restaurants", &PlayerData::Restaurants),
      RecordField("Money", &PlayerData::Money),
      RecordField("Tutorial", &PlayerData::Tutorial),
      RecordField("LastSession", &PlayerData::LastSession),
      // Negated at the day change, so the lowest int is left out.
      RecordField("Combo", &PlayerData::Combo, -kIntMax, kIntMax),
      RecordField("MusicOn", &PlayerData::MusicOn),
      RecordField("Rate", &PlayerData::Rate),
      RecordField("LastAchiviementGet", &PlayerData::LastAchiviementGet),
      RecordField("AdaptiveBalans", &PlayerData::AdaptiveBalans),
      RecordField("_adaptiveBalansPrersonal", &PlayerData::_adaptiveBalansPrersonal),
  };
};

template <>
struct RecordFields<RestaurantData> {
  static constexpr std::tuple kFields{
      RecordField("IsOpen", &RestaurantData::IsOpen),
      RecordField("DayNumber", &RestaurantData::DayNumber),
      RecordField("Level", &RestaurantData::Level),
      RecordField("Coints", &RestaurantData::Coints),
      RecordField("Recharge", &RestaurantData::Recharge),
      RecordField("Levels", &RestaurantData::Levels),
      RecordField("Achievements", &RestaurantData::Achievements),
      RecordField("CatTutorial", &RestaurantData::CatTutorial),
      RecordField("TutorialDay", &RestaurantData::TutorialDay),
  };
};

template <>
struct RecordFields<RechargeStatus> {
  static constexpr std::tuple kFields{
      RecordField("Ingredient", &RechargeStatus::Ingredient),
      RecordField("Count", &RechargeStatus::Count, 0, kIntMax),  // servings left
  };
};

template <>
struct RecordFields<AchievementDate> {
  static constexpr std::tuple kFields{
      RecordField("_config", &AchievementDate::_config),
      // Levels done, the count towards the next one, rewards waiting: none is ever negative.
      RecordField("_level", &AchievementDate::_level, 0, kIntMax),
      RecordField("_counter", &AchievementDate::_counter, 0, kIntMax),
      RecordField("_countDo", &AchievementDate::_countDo, 0, kIntMax),
  };
};

template <>
struct RecordFields<TutorialData> {
  static constexpr std::tuple kFields{
      RecordField("TutorialDay", &TutorialData::TutorialDay),
      RecordField("TutorialDays", &TutorialData::TutorialDays),
      RecordField("CatTutorials", &TutorialData::CatTutorials),
      RecordField("TutorialFood", &TutorialData::TutorialFood),
      RecordField("TutorialFoodType", &TutorialData::TutorialFoodType),
      RecordField("TutorialAchievement", &TutorialData::TutorialAchievement),
      RecordField("TutorialUpgrade", &TutorialData::TutorialUpgrade),
  };
};

template <>
struct RecordFields<BalansData> {
  static constexpr std::tuple kFields{
      RecordField("LastCosts", &BalansData::LastCosts),
      RecordField("delta", &BalansData::delta),
      RecordField("pow", &BalansData::pow),
  };
};

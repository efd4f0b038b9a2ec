/*
 * Maps JSON member names to record members at compile time, one RecordFields specialisation per
 * record type. Records nest, so one value passes through several tables:
 * Restaurants[0].Levels[3].Client.PayWait goes through those of ConfigGame, RestaurantConfig,
 * ConfigLevel and ConfigHero. The compiler checks the member pointers but not the strings, so
 * after a rename the string beside a pointer can go stale unnoticed. A member added to a record
 * needs a line in its table as well.
 */
#pragma once
// The field tables (RecordFields.h) of the configuration records, and of Money and the
// achievement configuration, which the progress record stores as well. Field names are exactly
// the records' own; the order is the order of the JSON form.
#include <tuple>

#include "data/Money.h"
#include "data/config/AchievementConfig.h"
#include "data/config/ConfigGame.h"
#include "data/config/ConfigHero.h"
#include "data/config/ConfigLevel.h"
#include "data/config/ConfigLevelNPC.h"
#include "data/config/ConfigRechargeable.h"
#include "data/config/ConfigVipNPC.h"
#include "data/config/DayBonus.h"
#include "data/config/FoodAccessDay.h"
#include "data/config/RecordFields.h"
#include "data/config/RestaurantConfig.h"
#include "data/config/UpgradeConfig.h"
#include "data/config/UpgradeLevelConfig.h"

// An explicit specialisation must be declared before any code that would instantiate RecordFields
// for that type; the same holds for the tables below.
template <>
struct RecordFields<Money> {
  // Each entry carries a member pointer whose type varies with record and member, so the table is
  // a tuple with deduced element types rather than an array.
  static constexpr std::tuple kFields{
      RecordField("Coins", &Money::Coins),
      RecordField("Crystals", &Money::Crystals),
  };
};

template <>
struct RecordFields<ConfigGame> {
  static constexpr std::tuple kFields{
      RecordField("LastAvailableRestaurant", &ConfigGame::LastAvailableRestaurant),
      RecordField("Restaurants", &ConfigGame::Restaurants),
      RecordField("Bonuses", &ConfigGame::Bonuses),
  };
};

// Achievements is a list of AchievementConfig, whose own table further down describes each
// element. The key levelCondition starts in lower case, unlike its neighbours, and JSON keys are
// case-sensitive.
template <>
struct RecordFields<RestaurantConfig> {
  static constexpr std::tuple kFields{
      RecordField("RestaurantNameKey", &RestaurantConfig::RestaurantNameKey),
      RecordField("RestaurantSceneKey", &RestaurantConfig::RestaurantSceneKey),
      RecordField("Price", &RestaurantConfig::Price),
      RecordField("levelCondition", &RestaurantConfig::levelCondition),
      RecordField("FoodAccessDays", &RestaurantConfig::FoodAccessDays),
      RecordField("Levels", &RestaurantConfig::Levels),
      RecordField("Achievements", &RestaurantConfig::Achievements),
      RecordField("Upgrades", &RestaurantConfig::Upgrades),
  };
};

// Client and Vip share the ConfigHero table but are separate objects in the JSON, so the same key
// may hold different values in each. VIPSpawn is a ConfigVipNPC, not a third ConfigHero.
template <>
struct RecordFields<ConfigLevel> {
  static constexpr std::tuple kFields{
      RecordField("DayTime", &ConfigLevel::DayTime),
      RecordField("BinCost", &ConfigLevel::BinCost),
      RecordField("Client", &ConfigLevel::Client),
      RecordField("Vip", &ConfigLevel::Vip),
      RecordField("NPCS", &ConfigLevel::NPCS),
      RecordField("Rechargeables", &ConfigLevel::Rechargeables),
      RecordField("VIPSpawn", &ConfigLevel::VIPSpawn),
  };
};

// MinTips and MaxTips are vectors and so arrays in the JSON; the other members are single numbers.
template <>
struct RecordFields<ConfigHero> {
  static constexpr std::tuple kFields{
      RecordField("CoinsPerFood", &ConfigHero::CoinsPerFood),
      RecordField("MinDeley", &ConfigHero::MinDeley),
      RecordField("MaxDeley", &ConfigHero::MaxDeley),
      RecordField("MinOrderSize", &ConfigHero::MinOrderSize),
      RecordField("MaxOrderSize", &ConfigHero::MaxOrderSize),
      RecordField("StartMoodMin", &ConfigHero::StartMoodMin),
      RecordField("StartMoodMax", &ConfigHero::StartMoodMax),
      RecordField("MinTips", &ConfigHero::MinTips),
      RecordField("MaxTips", &ConfigHero::MaxTips),
      RecordField("FirstF", &ConfigHero::FirstF),
      RecordField("SecondF", &ConfigHero::SecondF),
      RecordField("HeroWaitTime", &ConfigHero::HeroWaitTime),
      RecordField("PayWait", &ConfigHero::PayWait),
  };
};

// Type is an enumeration and the other fields are numbers; of those, MoodChange alone starts at 1
// in the record instead of 0.
template <>
struct RecordFields<ConfigLevelNPC> {
  static constexpr std::tuple kFields{
      RecordField("Type", &ConfigLevelNPC::Type),
      RecordField("MinTime", &ConfigLevelNPC::MinTime),
      RecordField("MaxTime", &ConfigLevelNPC::MaxTime),
      RecordField("MaxCount", &ConfigLevelNPC::MaxCount),
      RecordField("StartSpawnChanse", &ConfigLevelNPC::StartSpawnChanse),
      RecordField("EndSpawnChanse", &ConfigLevelNPC::EndSpawnChanse),
      RecordField("MoodChange", &ConfigLevelNPC::MoodChange),
      RecordField("StartLeftTime", &ConfigLevelNPC::StartLeftTime),
      RecordField("EndLeftTime", &ConfigLevelNPC::EndLeftTime),
  };
};

// These four keys also occur in ConfigLevelNPC, but the pointers name this record's own members,
// so one table cannot stand in for the other.
template <>
struct RecordFields<ConfigVipNPC> {
  static constexpr std::tuple kFields{
      RecordField("StartSpawnChanse", &ConfigVipNPC::StartSpawnChanse),
      RecordField("EndSpawnChanse", &ConfigVipNPC::EndSpawnChanse),
      RecordField("MaxCount", &ConfigVipNPC::MaxCount),
      RecordField("MoodChange", &ConfigVipNPC::MoodChange),
  };
};

template <>
struct RecordFields<ConfigRechargeable> {
  static constexpr std::tuple kFields{
      RecordField("Type", &ConfigRechargeable::Type),
      RecordField("MaxCount", &ConfigRechargeable::MaxCount),
      RecordField("ReloadTime", &ConfigRechargeable::ReloadTime),
      RecordField("Cost", &ConfigRechargeable::Cost),
      RecordField("Price", &ConfigRechargeable::Price),
  };
};

template <>
struct RecordFields<FoodAccessDay> {
  static constexpr std::tuple kFields{
      RecordField("Food", &FoodAccessDay::Food),
      RecordField("Day", &FoodAccessDay::Day),
  };
};

// A single field still goes in a tuple, so code that walks the tables needs no special case.
template <>
struct RecordFields<DayBonus> {
  static constexpr std::tuple kFields{
      RecordField("Bonus", &DayBonus::Bonus),
  };
};

// The leading underscores belong to the keys, so a key written without one names no field here.
template <>
struct RecordFields<UpgradeConfig> {
  static constexpr std::tuple kFields{
      RecordField("_upgradeItem", &UpgradeConfig::_upgradeItem),
      RecordField("_itemNameLocalizeKey", &UpgradeConfig::_itemNameLocalizeKey),
      RecordField("_acsessLevel", &UpgradeConfig::_acsessLevel),
      RecordField("Levels", &UpgradeConfig::Levels),
  };
};

template <>
struct RecordFields<UpgradeLevelConfig> {
  static constexpr std::tuple kFields{
      RecordField("Values", &UpgradeLevelConfig::Values),
      RecordField("PriceNext", &UpgradeLevelConfig::PriceNext),
      RecordField("Sprites", &UpgradeLevelConfig::Sprites),
      RecordField("Marks", &UpgradeLevelConfig::Marks),
  };
};

// Used by both the configuration and the progress record, so a renamed key affects stored progress
// as well as the authored asset.
template <>
struct RecordFields<AchievementConfig> {
  static constexpr std::tuple kFields{
      RecordField("Levels", &AchievementConfig::Levels),
      RecordField("Type", &AchievementConfig::Type),
      RecordField("Event", &AchievementConfig::Event),
      RecordField("Discription", &AchievementConfig::Discription),
      RecordField("Image", &AchievementConfig::Image),
      RecordField("_viewPath", &AchievementConfig::_viewPath),
      RecordField("_flameIco", &AchievementConfig::_flameIco),
  };
};

// Describes the elements of AchievementConfig::Levels. ToString is a method and has no entry; only
// data members are listed.
template <>
struct RecordFields<AchievementConfigLevel> {
  static constexpr std::tuple kFields{
      RecordField("Count", &AchievementConfigLevel::Count),
      RecordField("PriceType", &AchievementConfigLevel::PriceType),
      RecordField("PriceCount", &AchievementConfigLevel::PriceCount),
  };
};

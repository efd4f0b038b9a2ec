#pragma once
// The vocabulary of achievements: how an achievement counts over its levels, what a level pays,
// and the game events that achievements count.
#include <cstdint>

#include "data/config/EnumNames.h"

// Accumulated: one running count, the level targets are totals. NonAccumulated: the count
// restarts after a level is completed.
enum class AchievementType : int32_t {
  Accumulated = 0,
  NonAccumulated = 1,
};

// The reward of a level. Banners are decorative pictures and give no money.
enum class AchievementPriceType : int32_t {
  Null = 0,
  Coin = 1,
  Crystal = 2,
  BanerBurnFood = 3,
  BanerClientExpel = 4,
  BanerTutorial = 5,
};

enum class EventAchievementType : int32_t {
  ClientServed = 0,
  ClientServedGood = 1,
  CoffeePrepared = 2,
  VipServed = 3,
  BumExpel = 4,
  ClientExpel = 5,
  BurnFood = 6,
  SellCake = 7,
  SpiderExpel = 8,
  GoodDayCombo = 9,
  FoodGriddleGood = 10,
  MixerPrepared = 11,
  UpgradeOk = 12,
  AllStars = 13,
  BigBurger = 14,
  FeedCat = 15,
  GetTips = 16,
  GetLevel = 17,
};

template <>
struct EnumNames<AchievementType> {
  static constexpr std::string_view Type = "AchievementType";
  static constexpr std::array<std::string_view, 2> Names{"Accumulated", "NonAccumulated"};
};

template <>
struct EnumNames<AchievementPriceType> {
  static constexpr std::string_view Type = "AchievementPriceType";
  static constexpr std::array<std::string_view, 6> Names{
      "Null", "Coin", "Crystal", "BanerBurnFood", "BanerClientExpel", "BanerTutorial"};
};

template <>
struct EnumNames<EventAchievementType> {
  static constexpr std::string_view Type = "EventAchievementType";
  static constexpr std::array<std::string_view, 18> Names{
      "ClientServed",  "ClientServedGood", "CoffeePrepared", "VipServed",    "BumExpel",
      "ClientExpel",   "BurnFood",         "SellCake",       "SpiderExpel",  "GoodDayCombo",
      "FoodGriddleGood", "MixerPrepared",  "UpgradeOk",      "AllStars",     "BigBurger",
      "FeedCat",       "GetTips",          "GetLevel"};
};

// The name tables line up with the values.
static_assert(EnumName(AchievementType::NonAccumulated) == "NonAccumulated");
static_assert(EnumName(AchievementPriceType::BanerTutorial) == "BanerTutorial");
static_assert(EnumName(EventAchievementType::GetLevel) == "GetLevel");

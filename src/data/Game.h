#pragma once
// The game service: the configuration, the player's progress and balance, which cafés can be
// played or bought, and saving the progress record to the preferences store.
//
// Start-up runs Init once before the first scene exists (the app's start-up hook). Nothing saves
// the record except explicit calls of SavePlayer, and nothing at all is saved after a start-up
// that did not finish.
#include <cstdint>
#include <string>

#include "core/events/TypeEvent.h"
#include "data/config/ConfigGame.h"
#include "data/progress/PlayerData.h"

enum class RestaurantAvailabilityType {
  Open = 0,
  Buy = 1,
  LevelCondition = 2,
  AvailabilytyCondition = 3,
  NotCreated = 4,
  NotExsist = 5,
};

class Game {
 public:
  // Registered after every change of the balance.
  static Core::TypeEvent<> EventMoneyChange;

  static const ConfigGame& Config();
  static PlayerData& Player();

  // The café played last, always a valid index into Player().Restaurants (0 when empty).
  static int IndexLastRestaurant();

  static void Init();
  // False when nothing is stored, or when the stored text cannot be read (then the reason is
  // logged, Player stays as it was, and the text is kept under "PlayerDataBroken" as well).
  static bool LoadPlayer();
  static void LoadPlayerAsset();
  // Stores the record under "PlayerData". Refused, with one error line, while a start-up that
  // began has not finished loading it (the configuration did not load, or a step stopped half
  // way): the stored progress is never overwritten by a part of it.
  static void SavePlayer();
  // False exactly while SavePlayer refuses; the program's exit code says so.
  static bool CanSavePlayer();

  static void AddMoney(uint32_t coins, uint32_t crystals);
  // Charges at most the balance: the balance never wraps below zero.
  static void RemoveMoney(uint32_t coins, uint32_t crystals);

  static RestaurantAvailabilityType RestaurantAvailability(int restaurantIndex);
  static int RestaurantLevelCondition(int index, int defaultLevelCondition);
  static std::string LocalazedRestaurantName(int index, const std::string& defaultName);
  // A blank record, repaired against the configuration so it is playable at once, and saved.
  static void RestartProgress();

  // Init steps, public for the tools and tests that need one of them alone.
  static void RepairAgainstConfig(PlayerData& player, const ConfigGame& config);
  static void ApplyDayChange(PlayerData& player);
  static void RefreshRepeatingAchievement(PlayerData& player);

  static constexpr const char* PlayerDataKey = "PlayerData";
  static constexpr const char* BrokenPlayerDataKey = "PlayerDataBroken";
  static constexpr const char* LastRestaurantKey = "LastRestaurantIndex";

  static void SetConfigForTests(ConfigGame config);
};

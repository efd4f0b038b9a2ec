#pragma once
// IngameProcessController: the working day of a café scene. Its static side is how every part of
// the day learns which café is being played and with which level settings; the stations, storages
// and customers read it.
//
//   Restaurant()                    the café being played: the preference "LastRestaurantIndex"
//                                   (default 0), kept inside Game::Player().Restaurants (0 when
//                                   the list is empty).
//   CurrentRestaurant()             the player's record of that café.
//   CurrentRestaurantLevelNumber()  the café's level, limited to its last configured level.
//   CurrentRestaurantLevelConfig()  a copy of the day settings of that level.
//
// DayType and DayState keep their last values between scenes until the next café scene sets them.
#include "core/events/TypeEvent.h"
#include "data/config/ConfigLevel.h"
#include "data/progress/RestaurantData.h"
#include "platform/Component.h"

enum class DayType : int { Common = 0, Tutorial = 1 };
enum class DayState : int { StartWindow = 0, Gameplay = 1, EndWindow = 2 };

class IngameProcessController : public engine::Component {
 public:
  // Registered once the day is set up; the statistics and the generator initialise on it.
  static Core::TypeEvent<> StartInit;
  // Registered when the working day begins.
  static Core::TypeEvent<> StartDay;
  // Registered when an ordinary day raised the café's level.
  static Core::TypeEvent<> LevelUp;

  static ::DayType DayType();
  static void DayType(::DayType value);
  static ::DayState DayState();
  static void DayState(::DayState value);

  static int Restaurant();
  static RestaurantData& CurrentRestaurant();
  static int CurrentRestaurantLevelNumber();
  static ConfigLevel CurrentRestaurantLevelConfig();
};

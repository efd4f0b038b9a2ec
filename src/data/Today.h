#pragma once
// Today: the state of the day being played, for every part of the game that asks which café is
// open and what kind of day it is. The day flow (IngameProcessController) and the lesson script
// (InGameTutorialController) set it and keep their own names for it as forwards; the stations,
// storages and customers below them read it here.
//
//   Restaurant()                    the café being played: the preference "LastRestaurantIndex"
//                                   (default 0), kept inside Game::Player().Restaurants (0 when
//                                   the list is empty).
//   CurrentRestaurant()             the player's record of that café.
//   CurrentRestaurantLevelNumber()  the café's level, limited to its last configured level.
//   CurrentRestaurantLevelConfig()  the day settings of that level (empty settings for a café the
//                                   configuration lacks); they live as long as the configuration.
//   DayType(), DayState()           an ordinary or a tutorial day, and its phase; they keep their
//                                   last values between scenes until the next café scene sets them.
//   Lesson()                        the lesson of a tutorial day (Free on an ordinary day).
//   EndTutorialTime                 registered by the lesson script when its lesson is over; the
//                                   kitchen recomputes its availability on it.
//   MenuRestaurant()                the café selected in the menu's carousel (-1 outside the
//                                   menu); windows opened in the menu are about that café.
#include "core/events/TypeEvent.h"
#include "data/config/ConfigLevel.h"
#include "data/progress/RestaurantData.h"

enum class DayType : int { Common = 0, Tutorial = 1 };
enum class DayState : int { StartWindow = 0, Gameplay = 1, EndWindow = 2 };

enum class TutorialType : int {
  Free = 0,
  TutoralDay = 1,
  TrashCan = 2,
  ExtraFilling = 3,
  Mixer = 4,
  Dessert = 5,
  Powdering = 6,
};

class Today {
 public:
  static int Restaurant();
  static RestaurantData& CurrentRestaurant();
  static int CurrentRestaurantLevelNumber();
  static const ConfigLevel& CurrentRestaurantLevelConfig();

  static ::DayType DayType();
  static void DayType(::DayType value);
  static ::DayState DayState();
  static void DayState(::DayState value);
  static TutorialType Lesson();
  static void Lesson(TutorialType value);

  static int MenuRestaurant();
  static void MenuRestaurant(int index);

  static Core::TypeEvent<> EndTutorialTime;
};

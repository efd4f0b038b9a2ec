#pragma once
// The game's configuration: every café, how many of them are released, and the daily-bonus
// rewards. Loaded once at start-up from the asset "Game" and read-only afterwards.
#include <vector>

#include "data/config/DayBonus.h"
#include "data/config/RestaurantConfig.h"

struct ConfigGame {
  // Cafés at or above this index are announced as coming soon.
  int LastAvailableRestaurant = 1;
  // In menu order; the position is the café's identity everywhere.
  std::vector<RestaurantConfig> Restaurants;
  // By daily-bonus streak step.
  std::vector<DayBonus> Bonuses;
};

// Reads the asset "Game" into `out`. A missing or unparsable asset logs one error line, leaves
// `out` an empty default ConfigGame and returns false. Faulty fields are logged by the reader and
// keep their initial values; the rest of the file is still used, and the result is then false
// too.
bool LoadConfigGame(ConfigGame& out);

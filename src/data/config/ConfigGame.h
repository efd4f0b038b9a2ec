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

// How far reading the asset "Game" got.
enum class ConfigLoad {
  Clean,       // every field read
  WithFaults,  // faulty fields were logged and keep their initial values; the rest is used
  Unreadable,  // no asset, or a text that does not parse (AuthoredJson.h): nothing is used
};

// Reads the asset "Game" into `out`. A missing or unparsable asset logs one error line (naming
// the file and, where it can, the JSON path) and leaves `out` an empty default ConfigGame.
// Faulty fields are logged by the reader and keep their initial values; the rest of the file is
// still used.
ConfigLoad LoadConfigGameAsset(ConfigGame& out);
// LoadConfigGameAsset, true only when it was clean.
bool LoadConfigGame(ConfigGame& out);

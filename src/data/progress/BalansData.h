#pragma once
// One café's adaptive-balance record: the customers' full waiting time is multiplied by
// delta^pow, and pow follows how well the player has been earning in the café.
#include <array>
#include <vector>

#include "data/Saturate.h"

struct StatsData {
  int lvl = 0;
  int day = 0;
  int pow = 0;
  int moneyOfDay = 0;
};

struct BalansData {
  // Stored with the progress record.
  std::vector<float> LastCosts;
  float delta = 0.95f;
  int pow = 0;

  // Not stored: a restored record starts with these values.
  std::vector<StatsData> Stats;
  std::array<float, 5> RestaurantGoldModificator{1.f, 3.f, 9.f, 27.f, 81.f};

  // delta ^ pow: the factor on every customer's full waiting time.
  float Sceler() const;
  void PowChange(int i) { pow = SaturatingAdd(pow, i); }
  // Records one ordinary day's earnings (the last 4 are kept). With 4 days on record whose mean
  // beats the target of the café's level (player's record of café `indexRestaurant`) / 0.8 x
  // the café's multiplier, pow rises by one; logs "target gold:" + the target. A café past the
  // fifth takes the fifth's multiplier.
  void AddNewCosts(int indexRestaurant, int lvl, int day, float cost);
  // The earnings an ordinary day should beat, by café level (0 to 49; higher levels use 49).
  static float TargetGold(int level);
};

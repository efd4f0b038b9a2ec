#pragma once
// One café's adaptive-balance record: the customers' full waiting time is multiplied by
// delta^pow, and pow follows how well the player has been earning in the café.
#include <array>
#include <vector>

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

  float Sceler() const;
};

#pragma once
// The progress record: everything the game keeps about the player between runs.
#include <string>
#include <vector>

#include "data/Money.h"
#include "data/progress/BalansData.h"
#include "data/progress/RestaurantData.h"
#include "data/progress/TutorialData.h"

struct PlayerData {
  std::vector<RestaurantData> Restaurants;
  ::Money Money;
  TutorialData Tutorial;
  std::string LastSession;
  int Combo = 0;
  bool MusicOn = true;
  bool Rate = false;
  std::string LastAchiviementGet;
  BalansData AdaptiveBalans;
  std::vector<BalansData> _adaptiveBalansPrersonal;

  // The café's adaptive-balance record, created on first use. A café 0 record created here
  // takes over the former shared record when that one holds earnings.
  BalansData& AdaptiveBalansPrersonal(int indexRestaurant);
};

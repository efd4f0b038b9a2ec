#pragma once
// One achievement of a café as configured: its levels with targets and rewards, how it counts
// and the game event it counts.
#include <string>
#include <vector>

#include "data/AchievementEnums.h"
#include "platform/Sprite.h"

struct AchievementConfigLevel {
  int Count = 0;  // the target
  AchievementPriceType PriceType = AchievementPriceType::Null;
  int PriceCount = 0;  // coins or crystals given

  // "Count: {Count}, Price: {PriceCount}"
  std::string ToString() const {
    return "Count: " + std::to_string(Count) + ", Price: " + std::to_string(PriceCount);
  }
};

struct AchievementConfig {
  std::vector<AchievementConfigLevel> Levels;  // first to last
  AchievementType Type = AchievementType::Accumulated;
  EventAchievementType Event = EventAchievementType::ClientServed;  // one achievement per event
  std::string Discription;  // localisation term of the description
  engine::SpritePtr Image;  // the achievement's picture
  std::string _viewPath;    // resources path of the picture view; empty for none
  bool _flameIco = false;   // the picture is shown with its flame decoration
};

#pragma once
// One day the bot played, as the line it prints:
//   {"restaurant":0,"day":3,"level":3,"coins":120,"tips":14,"served":9,"lost":0,"pow":0,
//    "visitors":{"bum":{"seen":1,"dealt":1},"cat":{"seen":0,"dealt":0},...}}
// day and level are the café's day number and level after the day was tallied; pow is the
// café's adaptive-balance exponent; visitors the special visitors of the day (VisitorTally.h).
// The first day after a menu visit that offered the daily gift also carries it:
// "gift":{"coins":50,"crystals":0}. What the bot did after the day follows when it did something
// (UpgradeBot.h): the upgrades it bought, each with the item's new level (0-based) and its price,
// "upgrades":[{"item":"Griddle","level":1,"coins":150,"crystals":0}], and the achievement rewards
// it collected, "rewards":{"coins":100,"crystals":1,"banners":0}.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/VisitorTally.h"
#include "app/bot/UpgradeBot.h"
#include "data/Money.h"

namespace bot {

struct DayReport {
  int restaurant = 0;
  int day = 0;
  int level = 0;
  int coins = 0;
  std::uint32_t tips = 0;
  int served = 0;
  int lost = 0;
  int pow = 0;
  VisitorTally visitors;
  std::optional<Money> gift;
  std::vector<UpgradeBought> upgrades;
  Money rewards;
  int banners = 0;
};

// The report as one line of JSON, fields in the order above, no newline.
std::string ToJsonLine(const DayReport& report);

// The report of the day that has just ended in the running café scene (its LevelStatistic and
// the café's progress).
DayReport ReportEndedDay();

}  // namespace bot

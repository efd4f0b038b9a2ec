#pragma once
// UpgradeBot: what the balance bot does between two days, through the windows a player uses:
// it collects the achievement rewards that wait and buys upgrades.
//
// Strategies (`--upgrades`):
//   none    buys nothing.
//   greedy  (the default) buys, again and again while the balance pays for one, the cheapest
//           upgrade on offer: of the items the upgrade window shows that can be bought now, the
//           one whose next level costs the fewest coins (fewer crystals, then the window's order,
//           break a tie).
// Either way it collects every waiting reward of the café's achievements.
//
// PlayBetweenDays, in the café's scene once a day has ended: waits for the results window. When
// a reward waits, it goes home to the menu (the results' home button), collects every reward in
// the achievements window, (greedy) shops in the menu's upgrade window and, with `comeBack`,
// plays the café again from the menu. Otherwise, when greedy and something can be bought, it
// opens the upgrade window from the results, shops and closes it (the results come back, and
// the kitchen bot replays the café as after any day).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Money.h"

namespace bot {

enum class UpgradeStrategy { None, Greedy };

// "none" or "greedy"; nothing for any other name.
std::optional<UpgradeStrategy> StrategyNamed(std::string_view name);

struct UpgradeBought {
  std::string item;
  int level = 0;  // the item's level after the purchase (0-based)
  Money price;
};

struct BetweenDays {
  std::vector<UpgradeBought> upgrades;
  Money rewards;  // coins and crystals collected from achievements
  int banners = 0;  // banner rewards collected
  std::optional<Money> gift;  // the daily gift, when the menu offered it
  std::string error;  // empty when the bot is back in front of a day
};

BetweenDays PlayBetweenDays(int restaurant, UpgradeStrategy strategy, bool comeBack, float timeoutSeconds);

}  // namespace bot

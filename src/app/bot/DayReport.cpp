/*
 * Gathers the figures of a finished day from the café's progress, the player's balance data and
 * the scene's statistics, and prints a report as one JSON line. ReportEndedDay leaves gift,
 * visitors, upgrades and rewards at their defaults for the caller to fill in before ToJsonLine.
 */
#include "app/bot/DayReport.h"

#include <nlohmann/json.hpp>

#include "data/Game.h"
#include "day/IngameProcessController.h"
#include "day/statistics/LevelStatistic.h"
#include "platform/GameObject.h"

namespace bot {

std::string ToJsonLine(const DayReport& r) {
  // The ordered type keeps fields in insertion order; plain nlohmann::json would sort them by key.
  nlohmann::ordered_json line;
  line["restaurant"] = r.restaurant;
  line["day"] = r.day;
  line["level"] = r.level;
  line["coins"] = r.coins;
  line["tips"] = r.tips;
  line["served"] = r.served;
  line["lost"] = r.lost;
  line["pow"] = r.pow;
  line["visitors"] = r.visitors.ToJson();
  if (r.gift) line["gift"] = {{"coins", r.gift->Coins}, {"crystals", r.gift->Crystals}};
  if (!r.upgrades.empty()) {
    nlohmann::ordered_json bought = nlohmann::ordered_json::array();
    for (const UpgradeBought& u : r.upgrades)
      bought.push_back({{"item", u.item}, {"level", u.level}, {"coins", u.price.Coins}, {"crystals", u.price.Crystals}});
    line["upgrades"] = bought;
  }
  // One non-zero value is enough to write all three, zeros included.
  if (r.rewards.Coins > 0 || r.rewards.Crystals > 0 || r.banners > 0)
    line["rewards"] = {{"coins", r.rewards.Coins}, {"crystals", r.rewards.Crystals}, {"banners", r.banners}};
  // Without an indent argument dump puts no line breaks in, which keeps one report to one line.
  return line.dump();
}

DayReport ReportEndedDay() {
  DayReport report;
  report.restaurant = IngameProcessController::Restaurant();
  const RestaurantData& cafe = IngameProcessController::CurrentRestaurant();
  report.day = cafe.DayNumber;
  report.level = cafe.Level;
  report.pow = Game::Player().AdaptiveBalansPrersonal(report.restaurant).pow;
  // Without a LevelStatistic in the scene these four stay 0.
  if (const LevelStatistic* tally = engine::FindObjectOfType<LevelStatistic>(true)) {
    report.coins = tally->Coins();
    report.tips = tally->Tips();
    report.lost = tally->ClientsLeft();
    // Everyone who did not leave counts as served: 10 customers with 1 lost gives 9.
    report.served = tally->ClientsCount() - report.lost;
  }
  return report;
}

}  // namespace bot

/*
 * Drives the running game day after day without a window: it enters a café through the menu, then
 * alternates one bot tick with one headless frame and watches the day state. When the results
 * window appears, the day's report is gathered, the between-days work is played out, and the
 * completed report goes to the callback. A wrong restaurant, a menu failure or a day that runs too
 * long ends the run with an error, keeping the count of days already played.
 */
#include "app/bot/BotRun.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "app/bot/KitchenBot.h"
#include "app/bot/MenuBot.h"
#include "data/Game.h"
#include "day/IngameProcessController.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"

namespace bot {

BotResult PlayDays(const BotOptions& options, const std::function<void(const DayReport&)>& onDay) {
  BotResult result;
  engine::headless::Step();
  if (options.restaurant) {
    const int count = static_cast<int>(Game::Config().Restaurants.size());
    if (*options.restaurant < 0 || *options.restaurant >= count) {
      result.error = "bot: there is no restaurant " + std::to_string(*options.restaurant) + " (the game has " +
                     std::to_string(count) + ")";
      return result;
    }
    engine::Prefs::SetInt(Game::LastRestaurantKey, *options.restaurant);
  }

  const int restaurant = IngameProcessController::Restaurant();
  // Covers the index read from the preference too, when no restaurant was given in the options.
  if (restaurant >= static_cast<int>(Game::Config().Restaurants.size())) {
    result.error = "bot: there is no restaurant " + std::to_string(restaurant);
    return result;
  }
  // In through the menu, as a player comes in: the daily gift when it is offered, then the café.
  MenuVisit visit = EnterCafeThroughMenu(restaurant, options.dayTimeout);
  if (!visit.error.empty()) {
    result.error = visit.error;
    return result;
  }

  auto player = std::make_unique<KitchenBot>(options.skill);
  // The time limit is counted in game frames, not real time: 600 s at 1/60 s a step is about 36000
  // frames.
  const int dayFrames = static_cast<int>(options.dayTimeout / engine::Time::kHeadlessStep);
  ::DayState seen = IngameProcessController::DayState();
  int framesToday = 0;
  while (result.daysPlayed < options.days) {
    player->Tick();
    engine::headless::Step();
    const ::DayState now = IngameProcessController::DayState();
    // Only the change into EndWindow ends a day; the window staying open over several frames
    // counts once.
    if (now == ::DayState::EndWindow && seen != ::DayState::EndWindow) {
      DayReport report = ReportEndedDay();
      // The gift moves out of the visit, so that one report alone carries it.
      report.gift = std::exchange(visit.gift, std::nullopt);
      // The tally must be taken before the player is replaced below, as it lives in the old bot.
      report.visitors = player->TakeVisitorTally();
      const bool more = result.daysPlayed + 1 < options.days;
      BetweenDays after = PlayBetweenDays(restaurant, options.upgrades, more, options.dayTimeout);
      const FirstUse learned = player->Learned();
      player = std::make_unique<KitchenBot>(options.skill);  // a gesture of the last day is dropped
      // The new bot keeps the use counts, so the kitchen is not learnt afresh each day.
      player->Learned(learned);
      report.upgrades = std::move(after.upgrades);
      report.rewards = after.rewards;
      report.banners = after.banners;
      visit.gift = after.gift;
      // Reported before the error check, so a day that ended is still heard when the work after it
      // failed.
      onDay(report);
      ++result.daysPlayed;
      framesToday = 0;
      if (!after.error.empty()) {
        result.error = after.error;
        return result;
      }
    }
    // This is the state from before PlayBetweenDays, so a results window still open on the next
    // frame is not taken for another day.
    seen = now;
    if (++framesToday > dayFrames) {
      result.error = "bot: day " + std::to_string(result.daysPlayed + 1) + " did not end within " +
                     std::to_string(static_cast<int>(options.dayTimeout)) + " s of play";
      return result;
    }
  }
  return result;
}

int RunBotProgram(const app::Options& options) {
  BotOptions bot;
  bot.days = options.botDays;
  bot.restaurant = options.botRestaurant;
  bot.skill = options.botSkill;
  bot.upgrades = StrategyNamed(options.botUpgrades).value_or(UpgradeStrategy::Greedy);
  const BotResult result = PlayDays(bot, [](const DayReport& day) {
    std::printf("%s\n", ToJsonLine(day).c_str());
    // Flushed per day, so a reader on a pipe gets each line as its day ends.
    std::fflush(stdout);
  });
  if (result.error.empty()) return 0;
  std::fprintf(stderr, "cafe: %s\n", result.error.c_str());
  return 1;
}

}  // namespace bot

#pragma once
// BotRun: `cafe --headless --bot`. From the game just booted at its start scene, goes into the
// café of the preference "LastRestaurantIndex" (or `restaurant`, which is stored there first), and lets a
// KitchenBot play through the pointer, one frame at a time, until `days` days have ended. After
// each day's results the bot collects the achievement rewards and buys upgrades by `upgrades`
// (UpgradeBot.h), then replays the café (the results window's replay button, or the menu's play
// button when the rewards took it there); after the last one it stops.
#include <functional>
#include <optional>
#include <string>

#include "app/bot/DayReport.h"
#include "app/bot/UpgradeBot.h"
#include "app/lib/CommandLine.h"

namespace bot {

struct BotOptions {
  int days = 1;
  std::optional<int> restaurant;
  float skill = 1.f;
  UpgradeStrategy upgrades = UpgradeStrategy::Greedy;
  // A day that has not ended after this much game time stops the run (a scene without customers,
  // a window the bot cannot close).
  float dayTimeout = 600.f;
};

struct BotResult {
  int daysPlayed = 0;
  std::string error;  // empty when every day was played
};

// Plays the days; `onDay` hears each day's report as it ends. The game must have been booted
// (start-up hooks added, Engine::Boot of the start scene).
BotResult PlayDays(const BotOptions& options, const std::function<void(const DayReport&)>& onDay);

// The command: plays the days of the command line's --bot options, one JSON line per day on
// stdout; on a failure one line on stderr and 1.
int RunBotProgram(const app::Options& options);

}  // namespace bot

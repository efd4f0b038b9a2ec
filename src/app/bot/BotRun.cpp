#include "app/bot/BotRun.h"

#include <cstdio>

#include "app/bot/KitchenBot.h"
#include "data/Game.h"
#include "day/IngameProcessController.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"

namespace bot {
namespace {

constexpr const char* kWideSuffix = "S";
constexpr float kWideAspect = 16.f / 9.f - 0.01f;

// The café's scene in the variant that suits the screen.
std::string CafeScene(int restaurant) {
  const auto& cafes = Game::Config().Restaurants;
  if (restaurant < 0 || restaurant >= static_cast<int>(cafes.size())) return {};
  std::string name = cafes[static_cast<size_t>(restaurant)].RestaurantSceneKey;
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  if (aspect >= kWideAspect) name += kWideSuffix;
  return name;
}

}  // namespace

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
  const std::string scene = CafeScene(restaurant);
  if (scene.empty()) {
    result.error = "bot: there is no restaurant " + std::to_string(restaurant);
    return result;
  }
  const engine::AsyncOperation load = engine::SceneManager::LoadScene(scene);
  while (!load.isDone()) engine::headless::Step();

  KitchenBot player(options.skill);
  const int dayFrames = static_cast<int>(options.dayTimeout / engine::Time::kHeadlessStep);
  ::DayState seen = IngameProcessController::DayState();
  int framesToday = 0;
  while (result.daysPlayed < options.days) {
    player.Tick();
    engine::headless::Step();
    const ::DayState now = IngameProcessController::DayState();
    if (now == ::DayState::EndWindow && seen != ::DayState::EndWindow) {
      DayReport day = ReportEndedDay();
      day.visitors = player.TakeVisitorTally();
      onDay(day);
      ++result.daysPlayed;
      framesToday = 0;
    }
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
  const BotResult result = PlayDays(bot, [](const DayReport& day) {
    std::printf("%s\n", ToJsonLine(day).c_str());
    std::fflush(stdout);
  });
  if (result.error.empty()) return 0;
  std::fprintf(stderr, "cafe: %s\n", result.error.c_str());
  return 1;
}

}  // namespace bot

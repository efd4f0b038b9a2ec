// Saving and loading a full progress record: five cafés, each with a full upgrade map, 18
// achievements and refillable containers. Target: each under 1 ms.
//
// The Tree benchmarks time the tree road (build an ordered_json and dump it; parse it and walk
// it), which the game now takes only for texts the quick reader leaves to the tree reader.
//
// BM_DayEndWithAMillionStoredCosts: the day's end of a café whose stored record holds a million
// days of earnings, which it trims to the four it keeps. Target: under 10 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/Game.h"
#include "data/progress/PlayerJson.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace {

PlayerData FullRecord() {
  PlayerData player;
  const char* items[] = {"CoffeeMachine", "Mixer", "Plate", "Griddle", "MixerCup", "PlateView",
                         "BackgroundView", "Tomato", "Cheese", "Salad", "Olive", "Amanita",
                         "Tentacle", "GreenPepper", "Eyes", "Snake", "RockCup", "Bun", "Sauce"};
  for (int cafe = 0; cafe < 5; ++cafe) {
    RestaurantData r;
    r.IsOpen = true;
    r.DayNumber = 120 + cafe;
    r.Level = 49;
    r.Coints = 250000;
    for (const char* item : items) r.Levels.Add(item, 3);
    for (int e = 0; e < 18; ++e) {
      AchievementConfig config;
      config.Event = static_cast<EventAchievementType>(e);
      config.Discription = "Achievement_" + std::to_string(e);
      config._viewPath = "Achievements/View";
      for (int level = 0; level < 5; ++level)
        config.Levels.push_back({10 * (level + 1), AchievementPriceType::Coin, 100 * (level + 1)});
      auto date = AchievementDate::InitNew(config);
      date._level = 2;
      date._counter = 25;
      r.Achievements.push_back(date);
    }
    r.Recharge = {{Ingredient::Cheesecake, 4}, {Ingredient::Cupcake, 2}};
    player.Restaurants.push_back(std::move(r));
    player.AdaptiveBalansPrersonal(cafe).LastCosts = {800.f, 900.f, 1000.f, 1100.f};
  }
  player.Tutorial.TutorialFood = {Ingredient::Tomato, Ingredient::Cheese, Ingredient::Sauce};
  player.Money = {123456, 78};
  return player;
}

void BM_SavePlayer(benchmark::State& state) {
  engine::Log::EchoToStderr(false);
  engine::Prefs::UseMemory();
  Game::Player() = FullRecord();
  for (auto _ : state) Game::SavePlayer();
  state.counters["bytes"] = static_cast<double>(engine::Prefs::GetString("PlayerData").size());
}
BENCHMARK(BM_SavePlayer)->Unit(benchmark::kMicrosecond);

void BM_LoadPlayer(benchmark::State& state) {
  engine::Log::EchoToStderr(false);
  engine::Prefs::UseMemory();
  Game::Player() = FullRecord();
  Game::SavePlayer();
  engine::Prefs::SetInt("PATH_VERSION", 3);
  for (auto _ : state) benchmark::DoNotOptimize(Game::LoadPlayer());
}
BENCHMARK(BM_LoadPlayer)->Unit(benchmark::kMicrosecond);

void BM_TreeText(benchmark::State& state) {
  const PlayerData player = FullRecord();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerDataToJson(player).dump());
}
BENCHMARK(BM_TreeText)->Unit(benchmark::kMicrosecond);

void BM_TreeRead(benchmark::State& state) {
  engine::Log::EchoToStderr(false);
  const std::string text = PlayerDataToText(FullRecord());
  for (auto _ : state) {
    PlayerData player;
    std::string error;
    benchmark::DoNotOptimize(PlayerDataFromJson(nlohmann::ordered_json::parse(text), player, error));
  }
}
BENCHMARK(BM_TreeRead)->Unit(benchmark::kMicrosecond);

void BM_DayEndWithAMillionStoredCosts(benchmark::State& state) {
  engine::Log::EchoToStderr(false);
  Game::Player() = PlayerData{};
  const std::vector<float> stored(1000000, 800.f);
  for (auto _ : state) {
    state.PauseTiming();
    BalansData balance;
    balance.LastCosts = stored;
    state.ResumeTiming();
    balance.AddNewCosts(0, 0, 0, 900.f);
    benchmark::DoNotOptimize(balance.LastCosts.data());
  }
}
BENCHMARK(BM_DayEndWithAMillionStoredCosts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

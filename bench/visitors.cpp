// A working day of café 0 (level 45, the wide scene, headless, nobody serving) with all four
// special visitors there the whole time, against the same day without them: the time of one
// frame. Whenever a visitor has gone another one of its kind is brought at once (the bum, the
// cat, the bird, and a spider over each station kind), so there are up to six at once.
// Target: under 50 us a frame.
//
//   bench_visitors [--assets=DIR] [benchmark flags]
//
// The counters: the time of one frame ("frame", the visitors' upkeep included), and how many
// visitors were there on average.
//
// Measured on 2027-01-03 (g++ 12, RelWithDebInfo, `taskset -c 0`, the shared 15-core machine at
// load 7 to 10): with the visitors 3.2 us a frame (5.4 visitors there on average), without them
// 2.8 us, 7200 frames each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "app/lib/Startup.h"
#include "data/Game.h"
#include "day/IngameProcessController.h"
#include "day/generation/BirdSpawner.h"
#include "day/generation/HeroesGenerator.h"
#include "day/generation/SpiderSpawner.h"
#include "day/visitors/BlueBird.h"
#include "day/visitors/Bum.h"
#include "day/visitors/CatClient.h"
#include "day/visitors/Spider.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/plates/Plate.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/headless/Headless.h"

namespace {

constexpr int kLevel = 45;
constexpr int kFrames = 7200;  // two minutes of play

std::string gAssets = CAFE_ASSETS_DIR;

// Lets a spawner send its visitor whenever it is asked.
void Unlimit(Spawner& spawner) {
  spawner.StopAllRoutines();
  spawner.IsSpawn(false);
  spawner._maxCount = 1 << 30;
  spawner._startChanse = spawner._endChanse = 1.f;
}

// Brings every visitor that is not there.
void KeepVisitors(HeroesGenerator& generator, const std::vector<engine::GameObject*>& stations) {
  for (NPCSpawner* spawner : {generator._NPCSpanwers[0].get(), generator._NPCSpanwers[1].get()}) {
    if (spawner->_mob) continue;
    for (const auto& slot : generator.Slots)
      if (slot->SlotFree()) {
        spawner->_target = slot->SlotPosition();
        generator.TrySpawn(spawner);
        break;
      }
  }
  generator.TrySpawn(generator._bird.get());
  auto* spiders = dynamic_cast<SpiderSpawner*>(generator._spider.get());
  for (int kind = 0; kind < SpiderSpawner::kStationKinds; ++kind)
    if (!spiders->_mobs[static_cast<std::size_t>(kind)]) generator.OnFoodAdd(stations[static_cast<std::size_t>(kind)], kind);
}

int Present() {
  return static_cast<int>(engine::FindObjectsOfType<Bum>().size() + engine::FindObjectsOfType<CatClient>().size() +
                          engine::FindObjectsOfType<BlueBird>().size() + engine::FindObjectsOfType<Spider>().size());
}

// Boots the game into the café's day, started, and returns its generator.
HeroesGenerator* EnterTheDay() {
  engine::Reset();
  engine::Resources::SetRoot(gAssets);
  engine::Random::Seed(1);
  app::AddStartupHooks();
  engine::Engine::Boot(app::kStartScene);
  engine::headless::Step();
  Game::Player().Restaurants.at(0).Level = kLevel;
  const engine::AsyncOperation load = engine::SceneManager::LoadScene("RestaurantS");
  while (!load.isDone()) engine::headless::Step();
  engine::headless::Step();
  engine::FindObjectOfType<IngameProcessController>()->OnCloseStartWindow();
  for (int i = 0; i < 5; ++i) engine::headless::Step();
  return engine::FindObjectOfType<HeroesGenerator>();
}

void RunDay(benchmark::State& state, bool visitors) {
  engine::Log::EchoToStderr(false);
  double seconds = 0.;
  double present = 0.;
  for (auto _ : state) {
    state.PauseTiming();
    HeroesGenerator* generator = EnterTheDay();
    std::vector<engine::GameObject*> stations = {
        engine::FindObjectOfType<Plate>()->_placeContent.get(),
        engine::FindObjectOfType<Griddle>()->gameObject(),
        engine::FindObjectOfType<CoffeeMachine>()->_placeContent.get()};
    for (Spawner* spawner : {static_cast<Spawner*>(generator->_NPCSpanwers[0].get()),
                             static_cast<Spawner*>(generator->_NPCSpanwers[1].get()),
                             generator->_bird.get(), generator->_spider.get()}) {
      if (visitors) Unlimit(*spawner);
      else spawner->_maxCount = 0;
    }
    state.ResumeTiming();
    for (int frame = 0; frame < kFrames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (visitors) KeepVisitors(*generator, stations);
      engine::headless::Step();
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (frame % 60 == 0) present += static_cast<double>(Present());
    }
  }
  state.counters["frames"] = kFrames;
  // How many visitors were there, on average over one frame a second.
  state.counters["visitors"] = present / (kFrames / 60.0 * static_cast<double>(state.iterations()));
  state.counters["frame"] = benchmark::Counter(seconds / (kFrames * static_cast<double>(state.iterations())));
}

void BM_DayWithAllFourVisitors(benchmark::State& state) { RunDay(state, true); }
void BM_DayWithoutVisitors(benchmark::State& state) { RunDay(state, false); }
BENCHMARK(BM_DayWithAllFourVisitors)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DayWithoutVisitors)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--assets=", 9) == 0) gAssets = argv[i] + 9;
    else rest.push_back(argv[i]);
  }
  argc = static_cast<int>(rest.size());
  benchmark::Initialize(&argc, rest.data());
  if (benchmark::ReportUnrecognizedArguments(argc, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

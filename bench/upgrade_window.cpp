// Opening the upgrade window in the menu, with every one of café 0's upgrade items, for a player
// far into the game (every item on offer): the frame in which the player's tap opens it (the
// window fills its list and detail, then the frame lays it out and runs its first animation
// step), headless. Target: under 2 ms.
//
//   first_open  the first opening after the menu has loaded: the list's cells are made then.
//   reopen      a later opening, which refills the cells already made.
//
// The run from the game's start-up through the menu is not timed.
#include <benchmark/benchmark.h>

#include "app/lib/Startup.h"
#include "data/Game.h"
#include "menus/upgrades/UpgradeWindowController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/headless/Headless.h"

namespace {

// The menu, loaded, with café 0 at level 40 and the coins for anything.
UpgradeWindowController* Menu() {
  engine::Log::EchoToStderr(false);
  engine::Reset();
  engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  app::AddStartupHooks();
  engine::Engine::Boot(app::kStartScene);
  Game::Player().Restaurants.at(0).Level = 40;
  Game::Player().Money = {1000000, 100};
  while (engine::SceneManager::ActiveSceneName() != "Main") engine::headless::Step();
  engine::headless::StepSeconds(3.f);
  return engine::FindObjectOfType<UpgradeWindowController>(true);
}

void CloseAndSettle(UpgradeWindowController& window) {
  window.Close();
  while (window.View()) engine::headless::Step();
  engine::headless::Step();
}

void BM_OpenUpgradeWindowFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    UpgradeWindowController* window = Menu();
    // As the first opening of the scene: its cells are made now.
    for (engine::GameObject* cell : window->_list->children()) engine::Destroy(cell);
    engine::headless::Step();
    state.ResumeTiming();
    window->Show();
    engine::headless::Step();
    benchmark::DoNotOptimize(window->CellCount());
  }
}
BENCHMARK(BM_OpenUpgradeWindowFirstTime)->Name("first_open")->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_ReopenUpgradeWindow(benchmark::State& state) {
  UpgradeWindowController* window = Menu();
  for (auto _ : state) {
    state.PauseTiming();
    CloseAndSettle(*window);
    state.ResumeTiming();
    window->Show();
    engine::headless::Step();
    benchmark::DoNotOptimize(window->CellCount());
  }
}
BENCHMARK(BM_ReopenUpgradeWindow)->Name("reopen")->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();

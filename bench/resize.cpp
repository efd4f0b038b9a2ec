// What a resize costs: café 0's wide scene at level 45, three customers seated with their orders,
// bars and bubbles, the draw commands collected as the window collects them (only the window's
// own drawing is left out). One frame after the screen changed size (between 1600x600 and
// 1100x800 every frame: the camera fits the safe area anew, the interface lays out for the new
// size, the bars and the coins' point follow) against an ordinary frame of the same scene.
// Everything of the new layout is done within the frame that sees the new size
// (tests/day/cafe_layout_test.cpp checks the picture it gives).
//
// per_frame is the time of one whole frame.
//
// Measured on 2027-01-03 (g++ 12, RelWithDebInfo, the shared 15-core machine at load 15 to 20): 27.4 us an ordinary
// frame, 27.5 us a frame that lays out a new size.
#include <benchmark/benchmark.h>

#include "app/lib/Startup.h"
#include "data/Game.h"
#include "day/TaskWindow.h"
#include "day/customers/Hero.h"
#include "day/generation/HeroesGenerator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/RenderQueue.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"

namespace {

constexpr int kLevel = 45;

// False when the scene is not as expected.
bool SeatTheCafe() {
  engine::Log::EchoToStderr(false);
  engine::Reset();
  engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  app::AddStartupHooks();
  engine::Engine::AddBeforeSceneLoadHook([] {
    RestaurantData& cafe = Game::Player().Restaurants.at(0);
    cafe.Level = kLevel;
    cafe.DayNumber = kLevel + 5;
    cafe.TutorialDay = true;
  });
  engine::Screen::SetSize(1600, 600);
  engine::Engine::Boot("RestaurantS");
  engine::headless::StepSeconds(1.5f);
  engine::GameObject* window = engine::GameObject::Find("/Windows/Start Day Window");
  engine::GameObject* customers = engine::GameObject::Find("/Day/Customers");
  if (window == nullptr || customers == nullptr) return false;
  window->GetComponent<TaskWindow>()->Play();
  auto* generator = customers->GetComponent<HeroesGenerator>();
  generator->StopAllRoutines();
  for (size_t i = 0; i < generator->_standPositions.size(); ++i)
    engine::Instantiate(generator->_heroTemplates[i].get(), generator->_standPositions[i].get())->IsVip = i == 1;
  engine::headless::StepSeconds(4.f);
  int seated = 0;
  for (const Hero* hero : engine::FindObjectsOfType<Hero>()) seated += hero->_state == Hero::HeroState::Wait;
  engine::RenderQueue::Collect(true);
  return seated == static_cast<int>(generator->_standPositions.size());
}

void Frames(benchmark::State& state) {
  const bool resizing = state.range(0) == 1;
  if (!SeatTheCafe()) {
    state.SkipWithError("café 0's scene is not as this benchmark knows it");
    return;
  }
  bool wide = true;
  for (auto _ : state) {
    if (resizing) {
      wide = !wide;
      engine::Screen::SetSize(wide ? 1600 : 1100, wide ? 600 : 800);
    }
    engine::Engine::Step(1.f / 60.f);
  }
  engine::RenderQueue::Collect(false);
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(resizing ? "a new size every frame" : "the same size");
}
BENCHMARK(Frames)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

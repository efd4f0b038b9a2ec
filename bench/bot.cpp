// The balance bot plays 100 days of café 0 headless at skill 1, from a new player's progress, on
// one core (the whole run, start-up included, is one iteration). Target: under 10 s.
//
// Measured on 2026-12-23 (g++ 12, RelWithDebInfo, `taskset -c 5`, a shared machine at load 10):
// 69.6 s real, 64.7 s CPU for the 100 days (the café reaches level 81; the days of the later
// levels last 100 s of game time and more: roughly half a million frames, some 130 us each).
// The bot's own looking and planning is about 5 % of it; the frame itself is the rest, mostly the
// interface pass of the rendering step (the canvases walked and the widgets looked up by type in
// every frame) and the sprite submission, which the headless backend also runs.
#include <benchmark/benchmark.h>

#include "app/bot/BotRun.h"
#include "app/lib/Startup.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"

namespace {

void BM_Bot100DaysOfCafe0(benchmark::State& state) {
  engine::Log::EchoToStderr(false);
  for (auto _ : state) {
    engine::Reset();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
    engine::Random::Seed(1);
    app::AddStartupHooks();
    engine::Engine::Boot(app::kStartScene);
    bot::BotOptions options;
    options.days = 100;
    options.restaurant = 0;
    int days = 0;
    const bot::BotResult result = bot::PlayDays(options, [&](const bot::DayReport&) { ++days; });
    if (!result.error.empty()) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_Bot100DaysOfCafe0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

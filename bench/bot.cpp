// The balance bot plays 100 days of café 0 headless at skill 1, from a new player's progress, on
// one core (the whole run, start-up included, is one iteration). Target: under 10 s.
//
//   bench_bot [--days=N] [--assets=DIR] [benchmark flags]
//
// --days plays fewer (or more) days; --assets plays another copy of the assets (for example a
// snapshot of the committed ones while the working tree is being edited). The counters give the
// frames played and the time of one frame.
//
// Measured on 2026-12-23 (g++ 12, RelWithDebInfo, `taskset -c 5`, the shared 15-core machine at
// load 15 to 25): 5.0 s real for the 100 days, 712 031 frames at 7.0 us each (the café reaches
// level 80), on a snapshot of the committed assets; 5.6 s (705 295 frames) on the working tree's
// assets of the same day. Before, on the same machine the same morning: `cafe --headless --bot
// --days 100` took 57.8 s (earlier figure of this program: 69.6 s, some 130 us a frame).
// Later the same day, with café 0's lessons in its scenes (the bot follows the hand on lesson
// days), Release, `taskset -c 3`: 3.69 s for the 100 days, 700 861 frames at 5.3 us each.
// 2027-01-03, with the special visitors from level 15 on (the bot deals with them), RelWithDebInfo,
// `taskset -c 0`, load 7 to 10: 3.56 s, 708 696 frames at 5.0 us each; the main branch's program
// of the same hour, without them: 3.83 s and 3.94 s, 701 288 frames at 5.5 us.
// 2027-01-03, RelWithDebInfo, `taskset -c 11`, the same run for both: with the bot buying
// upgrades (greedy) and collecting achievement rewards between days, 4.40 s, 736 184 frames at
// 6.0 us (the café reaches level 60: the tuned upgrade chain asks more of it); the commit before
// it, 3.63 to 3.75 s, 701 288 frames at 5.2 to 5.3 us.
//
// What changed: headless, nothing shows the frame, so the rendering step makes no draw commands
// (RenderQueue::Collecting; the interface's layout and tints still run); type tests of components
// are remembered per concrete type (ComponentCast.h); activeInHierarchy and the lists behind
// FindObjectsOfType are kept until the world changes; the frame hooks run without copying.
// What is left (perf, 30 days): the Update loop over every live component 15 %, animators 12 %,
// the bot and the game's own Update work, malloc/free 8 %, remaking the per-type component lists
// after components come or go 7 %.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/bot/BotRun.h"
#include "app/lib/Startup.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace {

// Set by the benchmark's own flags (main, below).
int gDays = 100;
std::string gAssets = CAFE_ASSETS_DIR;

void BM_BotDaysOfCafe0(benchmark::State& state) {
  engine::Log::EchoToStderr(false);
  int frames = 0;
  for (auto _ : state) {
    engine::Reset();
    engine::Resources::SetRoot(gAssets);
    engine::Random::Seed(1);
    app::AddStartupHooks();
    engine::Engine::Boot(app::kStartScene);
    bot::BotOptions options;
    options.days = gDays;
    options.restaurant = 0;
    int days = 0;
    const bot::BotResult result = bot::PlayDays(options, [&](const bot::DayReport&) { ++days; });
    if (!result.error.empty()) state.SkipWithError(result.error.c_str());
    frames = engine::Time::frameCount();
    benchmark::DoNotOptimize(days);
  }
  state.counters["days"] = gDays;
  state.counters["frames"] = frames;
  // Seconds per frame, shown by the benchmark's units (e.g. 12.3u).
  state.counters["frame"] = benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_BotDaysOfCafe0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Takes `--days=N` and `--assets=DIR` out of the command line.
void TakeOwnFlags(int& argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--days=", 7) == 0) gDays = std::max(1, std::atoi(argv[i] + 7));
    else if (std::strncmp(argv[i], "--assets=", 9) == 0) gAssets = argv[i] + 9;
    else rest.push_back(argv[i]);
  }
  argc = static_cast<int>(rest.size());
  for (int i = 0; i < argc; ++i) argv[i] = rest[static_cast<std::size_t>(i)];
}

}  // namespace

int main(int argc, char** argv) {
  TakeOwnFlags(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

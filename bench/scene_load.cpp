// Loading a scene whose objects nest deep: a chain of D levels (as deep as the nesting limit lets
// a scene file go is about 60), each level holding 50 leaves. The reader builds each object's path
// once from its parent's, so the time per object (per_object) stays flat as D grows; rebuilt
// from the root for every object, it grew with the square of the depth.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/headless/Headless.h"

namespace {

constexpr int kLeaves = 50;

std::string Level(int level, int depth) {
  std::string children;
  for (int i = 0; i < kLeaves; ++i)
    children += R"({"name": "Leaf with a longish name )" + std::to_string(i) + R"("},)";
  if (level + 1 < depth) children += Level(level + 1, depth);
  else children.pop_back();
  return R"({"name": "Level )" + std::to_string(level) + R"(", "children": [)" + children + "]}";
}

void BM_LoadNestedScene(benchmark::State& state) {
  engine::Log::EchoToStderr(false);
  const int depth = static_cast<int>(state.range(0));
  const auto root = std::filesystem::temp_directory_path() /
                    ("bench_scene_load_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "Nested.json") << R"({"objects": [)" + Level(0, depth) + "]}";
  for (auto _ : state) {
    state.PauseTiming();
    engine::Reset();
    engine::Resources::SetRoot(root);
    state.ResumeTiming();
    engine::SceneManager::LoadScene("Nested");
    engine::headless::Step(1);
  }
  const double objects = static_cast<double>(depth) * (kLeaves + 1);
  state.counters["per_object"] = benchmark::Counter(
      objects * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::Reset();
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadNestedScene)->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

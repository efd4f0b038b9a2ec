// Loading the preferences store from a file of N int keys (Prefs::UseFile: the bounded read and
// the one-pass reader). Target: a store of 100,000 keys loads in well under 1 s, so a start-up
// with such a file is not held up (it took 17 to 20 s when the file was parsed into an ordered
// JSON tree, whose every new key is looked up among the ones before it).
//
// BM_OrderedTreeParse times that old road on smaller files, to show its quadratic growth.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace {

std::string PrefsText(int keys) {
  std::string text = "{";
  for (int i = 0; i < keys; ++i)
    text += (i ? ",\n  \"key" : "\n  \"key") + std::to_string(i) + "\": " + std::to_string(i);
  return text + "\n}\n";
}

std::filesystem::path WritePrefs(int keys) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("bench_prefs_" + std::to_string(::getpid()) + "_" + std::to_string(keys) + ".json");
  std::ofstream(file, std::ios::binary) << PrefsText(keys);
  return file;
}

void BM_PrefsUseFile(benchmark::State& state) {
  engine::Log::EchoToStderr(false);
  const int keys = static_cast<int>(state.range(0));
  const auto file = WritePrefs(keys);
  for (auto _ : state) {
    engine::Prefs::UseFile(file);
    benchmark::DoNotOptimize(engine::Prefs::GetInt("key0"));
  }
  if (engine::Prefs::GetInt("key" + std::to_string(keys - 1), -1) != keys - 1)
    state.SkipWithError("the last key did not load");
  engine::Prefs::UseMemory();
  std::filesystem::remove(file);
}
BENCHMARK(BM_PrefsUseFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_OrderedTreeParse(benchmark::State& state) {
  const std::string text = PrefsText(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
}
BENCHMARK(BM_OrderedTreeParse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

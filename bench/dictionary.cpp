// Lookups by text key: SerializableDictionary against std::unordered_map<std::string, int>, for
// a café's handful of upgrade items (16) and a large table (1000).
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "data/SerializableDictionary.h"

namespace {

// The multiplier 7919 shares no factor with 100000, so the names stay distinct for any count up to
// 100000 and every name becomes its own key. The numbers jump about: i = 1 gives 7919, i = 13
// gives 102947 % 100000 = 2947.
std::vector<std::string> UpgradeNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("UpgradeItem_" + std::to_string(i * 7919 % 100000));
  return names;
}

// Filling happens before the timed loop. The index wraps by comparison, which keeps a division out
// of the timing; the count must be above zero, since names[0] is read first.
void BM_SerializableDictionaryGet(benchmark::State& state) {
  const auto names = UpgradeNames(static_cast<int>(state.range(0)));
  SerializableDictionary<std::string, int> map;
  for (size_t i = 0; i < names.size(); ++i) map.Add(names[i], static_cast<int>(i));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.Get(names[next]));
    if (++next == names.size()) next = 0;
  }
}

// Walks the same keys in the same order as the dictionary's benchmark, so the two times compare
// directly.
void BM_UnorderedMapAt(benchmark::State& state) {
  const auto names = UpgradeNames(static_cast<int>(state.range(0)));
  std::unordered_map<std::string, int> map;
  for (size_t i = 0; i < names.size(); ++i) map.emplace(names[i], static_cast<int>(i));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.at(names[next]));
    if (++next == names.size()) next = 0;
  }
}

// The missing key differs from every stored name at its first character, N against U.
void BM_SerializableDictionaryMiss(benchmark::State& state) {
  const auto names = UpgradeNames(static_cast<int>(state.range(0)));
  SerializableDictionary<std::string, int> map;
  for (size_t i = 0; i < names.size(); ++i) map.Add(names[i], static_cast<int>(i));
  const std::string missing = "NotAnUpgradeItem";
  for (auto _ : state) benchmark::DoNotOptimize(map.ContainsKey(missing));
}

void BM_UnorderedMapMiss(benchmark::State& state) {
  const auto names = UpgradeNames(static_cast<int>(state.range(0)));
  std::unordered_map<std::string, int> map;
  for (size_t i = 0; i < names.size(); ++i) map.emplace(names[i], static_cast<int>(i));
  const std::string missing = "NotAnUpgradeItem";
  for (auto _ : state) benchmark::DoNotOptimize(map.contains(missing));
}

}  // namespace

// Each Arg arrives as state.range(0).
BENCHMARK(BM_SerializableDictionaryGet)->Arg(16)->Arg(1000);
BENCHMARK(BM_UnorderedMapAt)->Arg(16)->Arg(1000);
BENCHMARK(BM_SerializableDictionaryMiss)->Arg(16)->Arg(1000);
BENCHMARK(BM_UnorderedMapMiss)->Arg(16)->Arg(1000);

BENCHMARK_MAIN();

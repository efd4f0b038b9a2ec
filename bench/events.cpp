// The event pump's cost: queued one-argument notifications per second, and a TypeEvent<int> with
// one subscriber against a plain loop over std::function.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/events/Events.h"

namespace {

constexpr int kBatch = 4096;

struct Sink {
  long long sum = 0;
  void On(int v) { sum += v; }
};

// Register a batch, pump it: the whole road of a notification.
void BM_PumpRegisterAndDeliver(benchmark::State& state) {
  Sink sink;
  Core::TypeEvent<int> channel;
  channel.Subscribe(Core::Handler(&sink, &Sink::On));
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) channel.Register(i);
    Core::NotifierEvents::PumpStep();
  }
  benchmark::DoNotOptimize(sink.sum);
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PumpRegisterAndDeliver);

// The same with the notifications spread over several channels, as in a busy frame.
void BM_PumpRegisterAndDeliverEightChannels(benchmark::State& state) {
  Sink sink;
  std::vector<Core::TypeEvent<int>> channels(8);
  for (auto& channel : channels) channel.Subscribe(Core::Handler(&sink, &Sink::On));
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) channels[i & 7].Register(i);
    Core::NotifierEvents::PumpStep();
  }
  benchmark::DoNotOptimize(sink.sum);
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PumpRegisterAndDeliverEightChannels);

// Delivery only (the pump taking each entry and the channel's Notify): the batch is registered
// outside the timed part.
void BM_PumpDeliverOnly(benchmark::State& state) {
  Sink sink;
  Core::TypeEvent<int> channel;
  channel.Subscribe(Core::Handler(&sink, &Sink::On));
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kBatch; ++i) channel.Register(i);
    state.ResumeTiming();
    Core::NotifierEvents::PumpStep();
  }
  benchmark::DoNotOptimize(sink.sum);
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PumpDeliverOnly);

// The yardstick: calling one std::function per value directly.
void BM_StdFunctionLoop(benchmark::State& state) {
  Sink sink;
  std::vector<std::function<void(int)>> handlers{[&sink](int v) { sink.On(v); }};
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      for (const auto& handler : handlers) handler(i);
    }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(sink.sum);
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_StdFunctionLoop);

}  // namespace

BENCHMARK_MAIN();

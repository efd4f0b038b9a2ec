// What a notification costs. A TypeEvent<int> with one subscriber, registered and then delivered
// by the pump (the whole road a game's notification takes), against the yardstick of a direct
// call list: a std::vector of one std::function, walked once per notification with a varying
// argument. Both sides call the same callable, in two pairs:
//
//   lambda   a lambda that calls Sink::On (Core::Handler stores it inline, std::function too)
//   member   the member function itself (Core::Handler(&sink, &Sink::On), and std::bind_front
//            of the same member function for the std::function)
//
// per_notification is the time of one notification; items_per_second the throughput.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/events/Events.h"

namespace {

constexpr int kBatch = 4096;  // notifications per pump step: a very busy frame

struct Sink {
  long long sum = 0;
  void On(int v) { sum += v; }
};

enum class Callable { kLambda, kMember };

Core::Handler<void(int)> HandlerFor(Callable callable, Sink& sink) {
  if (callable == Callable::kMember) return Core::Handler(&sink, &Sink::On);
  return Core::Handler(&sink, [&sink](int v) { sink.On(v); });
}

std::function<void(int)> FunctionFor(Callable callable, Sink& sink) {
  if (callable == Callable::kMember) return std::bind_front(&Sink::On, &sink);
  return [&sink](int v) { sink.On(v); };
}

void CountNotifications(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["per_notification"] = benchmark::Counter(
      kBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The yardstick. The list is hidden from the optimiser, so every notification walks it the way a
// call list is walked: its length is not known, and a call may have changed it.
void BM_CallList(benchmark::State& state, Callable callable) {
  Sink sink;
  std::vector<std::function<void(int)>> handlers{FunctionFor(callable, sink)};
  benchmark::DoNotOptimize(handlers);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      for (const auto& handler : handlers) handler(i);
    }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(sink.sum);
  CountNotifications(state);
}
BENCHMARK_CAPTURE(BM_CallList, lambda, Callable::kLambda);
BENCHMARK_CAPTURE(BM_CallList, member, Callable::kMember);

// Register a batch, pump it.
void BM_TypeEvent(benchmark::State& state, Callable callable) {
  Sink sink;
  Core::TypeEvent<int> channel;
  channel.Subscribe(HandlerFor(callable, sink));
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) channel.Register(i);
    Core::NotifierEvents::PumpStep();
  }
  benchmark::DoNotOptimize(sink.sum);
  CountNotifications(state);
}
BENCHMARK_CAPTURE(BM_TypeEvent, lambda, Callable::kLambda);
BENCHMARK_CAPTURE(BM_TypeEvent, member, Callable::kMember);

// The same with the notifications spread over eight channels, as in a busy frame.
void BM_TypeEventEightChannels(benchmark::State& state) {
  Sink sink;
  std::vector<Core::TypeEvent<int>> channels(8);
  for (auto& channel : channels) channel.Subscribe(HandlerFor(Callable::kMember, sink));
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) channels[i & 7].Register(i);
    Core::NotifierEvents::PumpStep();
  }
  benchmark::DoNotOptimize(sink.sum);
  CountNotifications(state);
}
BENCHMARK(BM_TypeEventEightChannels);

// Delivery alone: the batch is registered outside the timed part.
void BM_TypeEventDeliverOnly(benchmark::State& state, Callable callable) {
  Sink sink;
  Core::TypeEvent<int> channel;
  channel.Subscribe(HandlerFor(callable, sink));
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kBatch; ++i) channel.Register(i);
    state.ResumeTiming();
    Core::NotifierEvents::PumpStep();
  }
  benchmark::DoNotOptimize(sink.sum);
  CountNotifications(state);
}
BENCHMARK_CAPTURE(BM_TypeEventDeliverOnly, lambda, Callable::kLambda);
BENCHMARK_CAPTURE(BM_TypeEventDeliverOnly, member, Callable::kMember);

}  // namespace

BENCHMARK_MAIN();

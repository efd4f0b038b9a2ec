// What the world's drawing costs the frame before anything reaches the window: a headless frame
// with N sprite renderers (a tenth of them in sorting groups of five, on several layers) against
// the same frame with the renderers disabled, so that the difference is the renderers' own step:
// collecting, sorting (groups included) and submitting their draw commands.
//
// per_frame is the time of one whole frame; items_per_second counts renderers drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/headless/Headless.h"

namespace {

const char* const kLayers[] = {"Background", "Machines", "Food", "Heroes", "Effects"};

void Build(int count, bool drawing) {
  engine::Log::EchoToStderr(false);
  engine::Reset();
  engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "tile";
  sprite->width = sprite->height = 64;
  engine::GameObject* group = nullptr;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* parent = nullptr;
    if (i % 10 < 5 && i % 100 < 10) {
      if (i % 5 == 0) {
        group = engine::GameObject::Create("Group " + std::to_string(i));
        group->AddComponent<engine::SortingGroup>()->sortingLayerName = kLayers[i % 5];
      }
      parent = group;
    }
    engine::GameObject* object = engine::GameObject::Create("Tile", parent);
    object->localPosition({static_cast<float>(i % 40) * 0.3f, static_cast<float>(i / 40) * 0.3f,
                           static_cast<float>(i % 7)});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingLayerName = kLayers[(i * 7) % 5];
    renderer->sortingOrder = i % 13;
    renderer->Enabled(drawing);
  }
  engine::headless::Step();
}

void Frame(benchmark::State& state, bool drawing) {
  const int count = static_cast<int>(state.range(0));
  Build(count, drawing);
  for (auto _ : state) engine::headless::Step();
  state.SetItemsProcessed(drawing ? state.iterations() * count : 0);
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::Reset();
}

void DrawingFrame(benchmark::State& state) { Frame(state, true); }
void FrameWithoutDrawing(benchmark::State& state) { Frame(state, false); }

BENCHMARK(DrawingFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithoutDrawing)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Heap allocations in the frames of a busy day: café 0 at level 45, the wide scene, headless, the
// balance bot serving at full skill (customers at the spots, the stations working). Every
// operator new of the program is counted (this program replaces the global one); only the
// allocations inside a frame (engine step) count, not the bot's own work between frames.
//
//   bench_frame_allocations [--assets=DIR] [--frames=N]
//
// Prints the allocations per frame (median, 95th percentile, maximum), how many frames allocated
// at all, and a line "FAIL: ..." when any steady frame allocates (the target is none).
//
// Measured on 2027-01-03 (g++ 12, RelWithDebInfo, 1800 frames): median 15 allocations a frame,
// 95th percentile 29, max 1065; with the level's settings read in place instead of copied (the
// day's clock read them every frame) median 9, 95th percentile 23, max 1055; with the animators',
// particles' and sound sources' frame lists kept in buffers of their own, median 6, 95th
// percentile 20, max 1052. Every frame still allocates: the target is not met yet.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/bot/KitchenBot.h"
#include "app/lib/Startup.h"
#include "data/Game.h"
#include "day/IngameProcessController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/headless/Headless.h"

namespace {

std::atomic<long long> gAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  std::string assets = CAFE_ASSETS_DIR;
  int frames = 1800;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--assets=", 9) == 0) assets = argv[i] + 9;
    else if (std::strncmp(argv[i], "--frames=", 9) == 0) frames = std::atoi(argv[i] + 9);
  }
  engine::Log::EchoToStderr(false);
  engine::Resources::SetRoot(assets);
  engine::Random::Seed(1);
  app::AddStartupHooks();
  engine::Engine::Boot(app::kStartScene);
  engine::headless::Step();
  Game::Player().Restaurants.at(0).Level = 45;
  Game::Player().Restaurants.at(0).TutorialDay = true;
  Game::Player().Tutorial.TutorialDay = true;
  const engine::AsyncOperation load = engine::SceneManager::LoadScene("RestaurantS");
  while (!load.isDone()) engine::headless::Step();
  engine::headless::Step();
  engine::FindObjectOfType<IngameProcessController>()->OnCloseStartWindow();

  bot::KitchenBot player(1.f);
  // Two seconds for the first customers to come and the stations to start.
  for (int i = 0; i < 600; ++i) {
    player.Tick();
    engine::headless::Step();
  }
  std::vector<long long> perFrame;
  perFrame.reserve(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames && IngameProcessController::DayState() == DayState::Gameplay; ++i) {
    player.Tick();
    const long long before = gAllocations.load();
    engine::headless::Step();
    perFrame.push_back(gAllocations.load() - before);
  }
  if (perFrame.empty()) {
    std::printf("FAIL: the day ended before any frame was counted\n");
    return 1;
  }
  std::vector<long long> sorted = perFrame;
  std::sort(sorted.begin(), sorted.end());
  const auto at = [&sorted](double q) { return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))]; };
  const long long allocating =
      std::count_if(perFrame.begin(), perFrame.end(), [](long long n) { return n > 0; });
  std::printf("frames: %zu, allocations per frame: median %lld, 95th percentile %lld, max %lld; "
              "%lld frames allocated\n",
              perFrame.size(), at(0.5), at(0.95), sorted.back(), allocating);
  if (allocating > 0) std::printf("FAIL: %lld of %zu steady frames allocate\n", allocating, perFrame.size());
  return 0;
}

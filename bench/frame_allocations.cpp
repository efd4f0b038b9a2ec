// Heap allocations in the frames of a busy day: café 0 at level 45, the wide scene, the balance
// bot serving at full skill (customers at the spots, the stations working), headless or in the
// real SDL window. Every operator new of the program is counted (this program replaces the global
// one); only the allocations inside a frame (the window's event pump and the engine step) count,
// not the bot's own work between frames, nor the pictures the window makes ahead in the time
// the game's pacer would wait.
//
//   bench_frame_allocations [--assets=DIR] [--frames=N] [--window] [--where[=end]]
//
//   --frames=N  gameplay frames counted after the first ten seconds of the day (default 1800);
//               then the day is played on to its end. Their CPU (every thread of the process:
//               in the window the GL rasteriser's too) is printed per frame.
//   --window    runs the same day in the game's SDL window (under `xvfb-run -a -s "-screen 0
//               1280x720x24"` without a display): the render queue and the backend's drawing
//               are counted too.
//   --where     tallies the call stacks of the allocations in steady frames and prints the most
//               frequent (through addr2line); --where=end does so for the end of the day.
//
// A steady frame is one in which no component joined or left the runtime's update list, no
// object was created or destroyed, no new component had its first (Start) step and no scene
// loaded: nothing but the day going on. Frames in which something was made or ended (a customer
// arrives or leaves, a plate's food is built, a particle burst, a coin) are reported separately
// (count, median, maximum). The target is no allocation in any steady frame: the program prints
// "FAIL: ..." while one allocates and "OK: ..." otherwise.
// The end of the day is reported on its own: the frame in which the day ends (its outcome is
// written, the progress saved, the results window filled and opened) and the three seconds after
// it, in which the window animates in (the bot's hands off it: it would tap its button and
// replay); its target is under 100 allocations and 2 ms in every one of those frames, and
// "FAIL: ..." is printed when one is over either. In the window a frame's time includes drawing
// it, which in software GL alone takes longer than that (3 to 4 ms a frame on the development
// machine): there only the allocations are judged, and the times are shown beside a steady
// frame's.
//
// Measured on 2027-01-03 (g++ 12, RelWithDebInfo, 1800 frames): median 15 allocations a frame,
// 95th percentile 29, max 1065; with the level's settings read in place instead of copied (the
// day's clock read them every frame) median 9, 95th percentile 23, max 1055; with the animators',
// particles' and sound sources' frame lists kept in buffers of their own, median 6, 95th
// percentile 20, max 1052.
//
// Then, Release builds side by side, medians of 5 paired runs (the figures did not vary):
//                                  before                        after
//   headless, steady frames (1734) median 6, p95 20, max 34,     median 0, p95 0, max 7,
//                                  all 1734 allocate             5 allocate
//   headless, end-of-day frame     903 allocations, 0.22 ms      38 allocations, 0.07 ms
//   window, steady frames          median 89, p95 103, max 119   median 0, p95 0, max 19, 6 allocate
// Those days were started by a call to the day's controller: the start window and the curtain
// stayed over the kitchen, and the bot's taps went to the window. Since then the bot starts the
// day with the play button, as a player does, and its drags reach the kitchen. One run each,
// the same day (1648 steady and 152 eventful frames), before (e8ef2ef with this program) and
// after:
//   headless, steady frames        median 7, p95 11, max 41,     median 0, p95 1, max 16,
//                                  all allocate                  179 allocate
//                                  (then, with a drag's, a coin flight's and the particle
//                                  systems' lists kept: median 0, p95 0, max 14, 12 allocate)
//   headless, end-of-day frame     903 allocations, 0.20 ms      38 allocations, 0.08 ms
//   window, steady frames          median 62, p95 69, max 100,   median 0, p95 3, max 19,
//                                  all allocate                  352 allocate (then 30)
//   window, end-of-day frame       1092 allocations, 6.6 ms      188 allocations, 6.3 ms
//   window, CPU a gameplay frame   25.6 ms                       26.1 ms
// What the steady frames still allocated then: a holder subscribing to or leaving a food's drag
// outcome (the handler lists were copied on write), the event queues growing to their day's
// size, frame-hook lists, an animator entering a state for the first time, a new peak of
// routines, the pause line of the customer generator; in the window also the sprite batch and
// the sorted list growing to a new largest frame, and pictures first drawn late in the day.
// Since (the same day, one run each, the tree of the last figures against this one):
//   headless, steady frames        12 of 1648 allocate (max 14)  none allocates
//   headless, end-of-day frame     38 allocations, 0.08 ms       38 allocations, 0.08 ms
//   window, steady frames          30 of 1648 allocate (max 19)  none allocates
//   window, end-of-day frame       188 allocations, 6.6 ms       81 allocations, 3.1 ms (a steady
//                                                                frame: 2.8 ms; the heaviest of
//                                                                the next three seconds, as the
//                                                                results window comes in: 4.9 ms)
//   window, CPU a gameplay frame   25.5 ms                       25.6 ms
#include <dlfcn.h>
#include <execinfo.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "app/bot/KitchenBot.h"
#include "app/lib/Locations.h"
#include "app/lib/Startup.h"
#include "data/Game.h"
#include "day/IngameProcessController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/sdl/Window.h"

namespace {

std::atomic<long long> gAllocations{0};

// The call stacks of the allocations, while `gRecording` is on, in a buffer allocated once.
constexpr int kStackDepth = 64;
constexpr std::size_t kMaxStacks = 1 << 17;
struct Stack {
  int depth = 0;
  void* frames[kStackDepth];
};
Stack* gStacks = nullptr;
std::size_t gStackCount = 0;
bool gRecording = false;
thread_local bool gInsideRecord = false;

void Record() {
  if (!gRecording || gInsideRecord || gStackCount == kMaxStacks) return;
  gInsideRecord = true;
  Stack& stack = gStacks[gStackCount++];
  stack.depth = backtrace(stack.frames, kStackDepth);
  gInsideRecord = false;
}

}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  Record();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// "function (file:line)" for each code address, innermost inlined call first, through addr2line.
std::map<void*, std::vector<std::string>> Symbolise(const std::vector<void*>& addresses) {
  std::map<std::string, std::vector<std::pair<void*, std::uintptr_t>>> byFile;
  for (void* address : addresses) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) continue;
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - 1 -
                        reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    byFile[info.dli_fname].emplace_back(address, offset);
  }
  std::map<void*, std::vector<std::string>> names;
  for (const auto& [file, entries] : byFile) {
    std::string command = "addr2line -a -C -f -i -e '" + file + "'";
    for (const auto& entry : entries) {
      char hex[32];
      std::snprintf(hex, sizeof hex, " 0x%zx", static_cast<std::size_t>(entry.second));
      command += hex;
    }
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) continue;
    std::vector<std::string> lines;
    char* line = nullptr;
    std::size_t room = 0;
    while (getline(&line, &room, pipe) != -1) {
      lines.emplace_back(line);
      if (!lines.back().empty() && lines.back().back() == '\n') lines.back().pop_back();
    }
    std::free(line);
    pclose(pipe);
    std::size_t entry = 0;
    for (std::size_t i = 0; i < lines.size();) {
      if (lines[i].rfind("0x", 0) != 0 || entry >= entries.size()) { ++i; continue; }
      std::vector<std::string>& out = names[entries[entry++].first];
      for (++i; i + 1 < lines.size() + 1 && i < lines.size() && lines[i].rfind("0x", 0) != 0; i += 2) {
        std::string where = i + 1 < lines.size() ? lines[i + 1] : "?";
        const std::size_t slash = where.rfind("/src/");
        if (slash != std::string::npos) where = where.substr(slash + 1);
        out.push_back(lines[i] + " (" + where + ")");
      }
    }
  }
  return names;
}

// Prints the most frequent call stacks among the recorded ones, this program's operator new left
// out.
void PrintCallSites(std::size_t from, std::size_t to, const char* what) {
  std::map<std::vector<void*>, long long> tally;
  std::vector<void*> addresses;
  for (std::size_t i = from; i < to; ++i) {
    const Stack& stack = gStacks[i];
    std::vector<void*> key(stack.frames + std::min(stack.depth, 1), stack.frames + stack.depth);
    ++tally[key];
    addresses.insert(addresses.end(), key.begin(), key.end());
  }
  std::sort(addresses.begin(), addresses.end());
  addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
  const auto names = Symbolise(addresses);
  std::vector<std::pair<long long, std::vector<void*>>> sites;
  for (const auto& [key, count] : tally) sites.emplace_back(count, key);
  std::sort(sites.begin(), sites.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::printf("call stacks of the allocations in %s (%zu allocations, %zu stacks):\n", what, to - from,
              sites.size());
  const std::size_t shown = std::min<std::size_t>(sites.size(), 40);
  for (std::size_t s = 0; s < shown; ++s) {
    std::printf("%lld x\n", sites[s].first);
    for (void* address : sites[s].second) {
      const auto found = names.find(address);
      if (found == names.end()) continue;
      for (const std::string& name : found->second) std::printf("    %s\n", name.c_str());
    }
  }
}

template <class T>
T At(const std::vector<T>& sorted, double q) {
  return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
}

// What the runtime has made or ended so far, to tell a steady frame from one in which something
// happened.
struct WorldMark {
  std::uint64_t live = engine::detail::Versions().live;
  std::size_t objects = engine::detail::World().owned.size();
  bool startsPending = !engine::detail::World().starts.empty();
  bool operator==(const WorldMark&) const = default;
};

}  // namespace

int main(int argc, char** argv) {
  std::string assets = CAFE_ASSETS_DIR;
  int frames = 1800;
  bool windowed = false;
  enum class Where { Nowhere, Steady, EndOfDay } where = Where::Nowhere;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--assets=", 9) == 0) assets = argv[i] + 9;
    else if (std::strncmp(argv[i], "--frames=", 9) == 0) frames = std::atoi(argv[i] + 9);
    else if (std::strcmp(argv[i], "--window") == 0) windowed = true;
    else if (std::strcmp(argv[i], "--where") == 0) where = Where::Steady;
    else if (std::strcmp(argv[i], "--where=end") == 0) where = Where::EndOfDay;
    else {
      std::fprintf(stderr, "usage: %s [--assets=DIR] [--frames=N] [--window] [--where[=end]]\n", argv[0]);
      return 2;
    }
  }
  if (where != Where::Nowhere) {
    gStacks = static_cast<Stack*>(std::calloc(kMaxStacks, sizeof(Stack)));
    void* warmUp[4];
    backtrace(warmUp, 4);  // loads the unwinder now, not inside a counted frame
  }
  engine::Log::EchoToStderr(false);
  engine::Resources::SetRoot(assets);
  engine::Random::Seed(1);

  engine::sdl::Window window;
  if (windowed) {
    engine::sdl::WindowSettings settings;
    settings.twemojiFolder = app::DefaultArtDir();
    std::string error;
    if (!window.Open(settings, error)) {
      std::printf("FAIL: no window: %s\n", error.c_str());
      return 1;
    }
  }
  bool windowOpen = true;
  const auto pump = [&] {
    if (windowed) windowOpen = window.PumpEvents() && windowOpen;
  };
  const auto step = [] { engine::Engine::Step(engine::Time::kHeadlessStep); };

  app::AddStartupHooks();
  engine::Engine::Boot(app::kStartScene);
  step();
  Game::Player().Restaurants.at(0).Level = 45;
  Game::Player().Restaurants.at(0).TutorialDay = true;
  Game::Player().Tutorial.TutorialDay = true;
  const engine::AsyncOperation load = engine::SceneManager::LoadScene("RestaurantS");
  while (!load.isDone()) step();
  step();
  int scenesLoaded = 0;
  engine::SceneManager::AddLoadedHook([&scenesLoaded](const std::string&, engine::LoadSceneMode) { ++scenesLoaded; });

  // The bot starts the day as a player does: it taps the start window's play button, and the
  // curtain opens on the kitchen.
  bot::KitchenBot player(1.f);
  for (int i = 0; i < 60 * 30 && IngameProcessController::DayState() != DayState::Gameplay; ++i) {
    pump();
    player.Tick();
    step();
  }
  if (IngameProcessController::DayState() != DayState::Gameplay) {
    std::printf("FAIL: the day did not start\n");
    return 1;
  }
  // Ten seconds for the curtain to open, the first customers to come and the stations to start.
  for (int i = 0; i < 120 * 5; ++i) {
    pump();
    player.Tick();
    step();
  }

  // One frame: the pump and the step counted, the bot's move between them not.
  struct Frame {
    long long allocations = 0;
    double milliseconds = 0;
    bool steady = false;
  };
  bool botPlays = true;
  const auto countedFrame = [&] {
    Frame frame;
    const WorldMark mark;
    const int loadsBefore = scenesLoaded;
    const long long before = gAllocations.load();
    pump();
    frame.allocations = gAllocations.load() - before;
    const bool recording = gRecording;
    gRecording = false;
    if (botPlays) player.Tick();
    // What the game's pacer does while it waits for the frame's turn (this program does not wait).
    if (windowed) window.WarmAhead(engine::sdl::Window::kWarmSeconds);
    gRecording = recording;
    const auto start = std::chrono::steady_clock::now();
    const long long beforeStep = gAllocations.load();
    step();
    frame.allocations += gAllocations.load() - beforeStep;
    frame.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    frame.steady = WorldMark{} == mark && !mark.startsPending && scenesLoaded == loadsBefore;
    return frame;
  };

  // CPU of the whole process (every thread: in the window, the GL rasteriser's too).
  const auto cpuSeconds = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  };
  const double cpuBefore = cpuSeconds();
  std::vector<long long> steady, eventful;
  std::vector<double> steadyMilliseconds;  // each steady frame's time, for comparison with the end
  for (int i = 0; i < frames && IngameProcessController::DayState() == DayState::Gameplay && windowOpen; ++i) {
    const std::size_t stacksBefore = gStackCount;
    gRecording = where == Where::Steady;
    const Frame frame = countedFrame();
    gRecording = false;
    (frame.steady ? steady : eventful).push_back(frame.allocations);
    if (frame.steady) steadyMilliseconds.push_back(frame.milliseconds);
    if (!frame.steady) gStackCount = stacksBefore;
  }
  const double cpuPerFrame =
      (cpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(std::max<std::size_t>(1, steady.size() + eventful.size()));
  if (steady.empty()) {
    std::printf("FAIL: no steady frame was counted (the day ended or the window closed)\n");
    return 1;
  }
  const std::size_t steadyStacks = gStackCount;

  // On to the end of the day; the frame in which it ends is counted and recorded.
  Frame endOfDay;
  for (int i = 0; i < 60 * 60 * 10 && windowOpen && IngameProcessController::DayState() == DayState::Gameplay; ++i) {
    gStackCount = steadyStacks;
    gRecording = where == Where::EndOfDay;
    endOfDay = countedFrame();
    gRecording = false;
  }
  const bool ended = IngameProcessController::DayState() == DayState::EndWindow;
  // Then the next three seconds, in which the results window is filled and opens (the game
  // stands still meanwhile, the window's own animations run on real time). The bot keeps its
  // hands off the window (it would tap its button and replay).
  botPlays = false;
  Frame heaviestEnd = endOfDay;
  int heaviestAt = 0;
  for (int i = 1; ended && i <= 180 && windowOpen; ++i) {
    gRecording = where == Where::EndOfDay;
    const Frame frame = countedFrame();
    gRecording = false;
    if (frame.allocations > heaviestEnd.allocations) heaviestAt = i;
    heaviestEnd.allocations = std::max(heaviestEnd.allocations, frame.allocations);
    heaviestEnd.milliseconds = std::max(heaviestEnd.milliseconds, frame.milliseconds);
  }

  std::sort(steady.begin(), steady.end());
  std::sort(eventful.begin(), eventful.end());
  const long long allocating =
      std::count_if(steady.begin(), steady.end(), [](long long n) { return n > 0; });
  std::printf("%s, %zu gameplay frames\n", windowed ? "window" : "headless", steady.size() + eventful.size());
  std::printf("steady frames: %zu, allocations per frame: median %lld, 95th percentile %lld, max %lld; "
              "%lld frames allocated\n",
              steady.size(), At(steady, 0.5), At(steady, 0.95), steady.back(), allocating);
  std::printf("CPU a gameplay frame: %.2f ms (user and system time of every thread of the process)\n",
              cpuPerFrame);
  std::sort(steadyMilliseconds.begin(), steadyMilliseconds.end());
  std::printf("a steady frame takes: median %.3f ms, 95th percentile %.3f ms%s\n",
              At(steadyMilliseconds, 0.5), At(steadyMilliseconds, 0.95),
              windowed ? " (drawing included)" : "");
  if (!eventful.empty())
    std::printf("frames in which objects were made or ended: %zu, allocations per frame: median %lld, "
                "max %lld\n",
                eventful.size(), At(eventful, 0.5), eventful.back());
  if (ended)
    std::printf("end of the day: the frame it ended in %lld allocations, %.3f ms; with the frames of the "
                "next three seconds at most %lld allocations (frame +%d) and %.3f ms\n",
                endOfDay.allocations, endOfDay.milliseconds, heaviestEnd.allocations, heaviestAt,
                heaviestEnd.milliseconds);

  if (where == Where::Steady) PrintCallSites(0, steadyStacks, "steady frames");
  if (where == Where::EndOfDay) PrintCallSites(steadyStacks, gStackCount, "the end of the day's frames");

  if (allocating > 0) std::printf("FAIL: %lld of %zu steady frames allocate\n", allocating, steady.size());
  else std::printf("OK: no steady frame allocates (%zu frames)\n", steady.size());
  // In the window a frame's time is mostly drawing it (software GL on a machine without a GPU
  // takes longer than 2 ms for any frame): there only the allocations are held to the target,
  // and the time is shown against a steady frame's. The 2 ms are the game's work, judged headless.
  if (!ended) {
    std::printf("FAIL: the day did not end\n");
  } else if (windowed) {
    const double median = At(steadyMilliseconds, 0.5);
    std::printf("%s: the end of the day's frames take at most %lld allocations (the target is under 100); "
                "the frame it ended in %.3f ms and the heaviest after it %.3f ms, against a steady "
                "frame's %.3f ms\n",
                heaviestEnd.allocations < 100 ? "OK" : "FAIL", heaviestEnd.allocations,
                endOfDay.milliseconds, heaviestEnd.milliseconds, median);
  } else if (heaviestEnd.allocations >= 100 || heaviestEnd.milliseconds >= 2.0) {
    std::printf("FAIL: an end-of-day frame takes %lld allocations and %.3f ms (the target is under 100 and 2 ms)\n",
                heaviestEnd.allocations, heaviestEnd.milliseconds);
  } else {
    std::printf("OK: no end-of-day frame takes 100 allocations or 2 ms (at most %lld, %.3f ms)\n",
                heaviestEnd.allocations, heaviestEnd.milliseconds);
  }
  return 0;
}

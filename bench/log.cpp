// What a log line costs the game: Log::Message with the log file listening (LogFile.h, buffered,
// written out when its buffer fills and at least once a second), as every run of the game writes
// it. The stderr echo is off, as it is for messages in an ordinary run. A typical line of the game
// ("Next deley  7.56") and a long one are timed; per_line is the time of one line, written-out
// share included. Target: under 1 us a line.
//
// Measured on 2027-01-03 (g++ 12, RelWithDebInfo, the shared 15-core machine at load 15 to 20,
// /tmp on ext4): 122 ns a 16-character line, 187 ns a 122-character one.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/LogFile.h"

namespace {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cafe_bench_log_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void LogLinesToTheFile(benchmark::State& state) {
  engine::Log::EchoLevel(engine::LogLevel::Warning);
  TemporaryFolder folder;
  engine::LogFile file;
  std::string error;
  if (!file.Open(folder.path() / "cafe.log", error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::string line = state.range(0) == 0
                               ? std::string("Next deley  7.56")
                               : "SceneSwitcher: Switch to RestaurantS. Start async load scene. " + std::string(60, '.');
  for (auto _ : state) engine::Log::Message(line);
  file.Close();
  state.counters["per_line"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(std::to_string(line.size()) + " characters");
}
BENCHMARK(LogLinesToTheFile)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();

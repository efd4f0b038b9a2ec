/*
 * Plays one scenario from its file to the exit code. The file and the recorded version are checked
 * first, so a refused scenario creates no folder and starts no game. After that the store's place,
 * the seed and the window size are settled, the runner plays the steps, the game quits, and the
 * dump asked for on the command line comes last. A failed step does not return early: quitting and
 * dumping still happen, and the code is worked out from all three results.
 */
#include "app/scenario/ScenarioProgram.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "app/scenario/GameVersion.h"
#include "app/scenario/ScenarioReader.h"
#include "app/scenario/ScenarioRunner.h"

namespace app::scenario {
namespace {

constexpr int kFailed = 1;
constexpr int kUnreadable = 2;
constexpr std::uint32_t kDefaultSeed = 1;

// A fresh folder under the system's temporary folder, removed with everything in it.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "cafe-scenario-XXXXXX").string();
    if (ec) pattern = "/tmp/cafe-scenario-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern names a real folder only on success; otherwise
    // path_ stays empty and the destructor removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~PrivateFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

int RunScenarioProgram(const Options& options, const GameProcess& process) {
  Scenario scenario;
  std::string error;
  if (!ReadScenarioFile(options.scenario, scenario, error)) {
    std::fprintf(stderr, "scenario: %s\n", error.c_str());
    return kUnreadable;
  }
  if (scenario.version && *scenario.version != kGameVersion) {
    std::fprintf(stderr, "scenario: %s: recorded by version %s of the game; this is version %s\n",
                 options.scenario.string().c_str(), scenario.version->c_str(), kGameVersion);
    return kFailed;
  }

  // Declared before the dump and the runner, so it is destroyed after them and the store's file
  // outlives both.
  PrivateFolder folder;
  RunSettings settings;
  if (!options.dataDir.empty()) {
    settings.prefsFile = options.dataDir / "prefs.json";
  } else if (!folder.path().empty()) {
    settings.prefsFile = folder.path() / "prefs.json";
  } else {
    std::fprintf(stderr, "scenario: cannot make a temporary folder for the preferences\n");
    return kFailed;
  }
  settings.seed = scenario.seed.value_or(options.seed.value_or(kDefaultSeed));
  // The reader sets width and height together, so testing one is enough. With no "window" in the
  // file, --window 800x600 gives 800x600.
  const bool sized = scenario.width.has_value();
  settings.width = sized ? *scenario.width : options.window ? options.window->width : Scenario::kDefaultWidth;
  settings.height = sized ? *scenario.height : options.window ? options.window->height : Scenario::kDefaultHeight;

  LogHistory log;
  StateDump dump(log, settings.prefsFile, process.player);
  ScenarioRunner runner(scenario, process, dump, log);
  runner.Start(settings);
  const std::optional<Failure> failure = runner.RunSteps();
  // An unset quit callback counts as saved.
  const bool saved = process.quit ? process.quit() : true;

  int code = failure || !saved ? kFailed : 0;
  if (!options.dump.empty() && !dump.Write(options.dump, error)) {
    std::fprintf(stderr, "scenario: %s\n", error.c_str());
    code = kFailed;
  }
  if (failure) {
    std::fprintf(stderr, "%s\n", FailureLine(*failure).c_str());
  } else if (!saved) {
    std::fprintf(stderr, "scenario: the progress could not be saved when the game quit\n");
  } else {
    std::printf("scenario: passed, %zu steps in %d frames\n", scenario.steps.size(), runner.Frames());
  }
  return code;
}

}  // namespace app::scenario

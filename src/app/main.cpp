// cafe: the game. `cafe --help` lists the options (CommandLine.h).
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/Windowed.h"
#include "app/bot/BotRun.h"
#include "app/lib/CommandLine.h"
#include "app/lib/Locations.h"
#include "app/lib/Startup.h"
#include "app/scenario/GameProcess.h"
#include "app/scenario/LogHistory.h"
#include "app/scenario/ScenarioProgram.h"
#include "app/scenario/StateDump.h"
#include "data/Game.h"
#include "data/progress/PlayerJson.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/Prefs.h"
#include "scenes/PreLoadedScene.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"

namespace {

constexpr int kBadCommandLine = 2;
// Headless runs are repeatable unless told otherwise.
constexpr std::uint32_t kHeadlessSeed = 1;

std::filesystem::path AssetsDir(const app::Options& options) {
  return options.assetsDir.empty() ? app::DefaultAssetsDir() : options.assetsDir;
}

// The game as this program starts and quits it (the scenario runner's restart does both again).
app::scenario::GameProcess GameProcessOf(const app::Options& options) {
  return {
      .start =
          [&options] {
            engine::Resources::SetRoot(AssetsDir(options));
            std::string error;  // the language was checked when the program began
            if (!options.language.empty()) app::ChooseLanguage(options.language, error);
            app::AddStartupHooks();
            engine::Engine::Boot(app::kStartScene);
          },
      // Quitting keeps the progress: the record as it stands now is stored. After a start-up
      // that did not finish nothing is stored, and the run fails.
      .quit =
          [] {
            Game::SavePlayer();
            return Game::CanSavePlayer() && engine::Prefs::Save();
          },
      .player = [] { return PlayerDataToJson(Game::Player()); },
  };
}

// The run's log file in the data folder. A scenario without --data-dir keeps its data in a private
// folder that goes with it, so it keeps no log file either.
void OpenLogFile(const app::Options& options, engine::LogFile& file) {
  if (!options.scenario.empty() && options.dataDir.empty()) return;
  std::string error;
  if (!file.Open(app::DataDirOf(options) / app::kLogFileName, error)) engine::Log::Warning(error);
}

// The log file is written out at least once a second, whatever the run does.
class LogFlushEveryFrame {
 public:
  explicit LogFlushEveryFrame(engine::LogFile& file)
      : hook_(engine::Engine::AddFrameHook(engine::Engine::Phase::Input, [&file] { file.FlushIfDue(); })) {}
  ~LogFlushEveryFrame() { engine::Engine::RemoveFrameHook(hook_); }
  LogFlushEveryFrame(const LogFlushEveryFrame&) = delete;
  LogFlushEveryFrame& operator=(const LogFlushEveryFrame&) = delete;

 private:
  int hook_;
};

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  std::string error;
  if (!app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "cafe: %s\n%s", error.c_str(), app::Usage().c_str());
    return kBadCommandLine;
  }
  if (options.help) {
    std::printf("%s", app::Usage().c_str());
    return 0;
  }

  engine::Resources::SetRoot(AssetsDir(options));
  if (!options.language.empty() && !app::ChooseLanguage(options.language, error)) {
    std::fprintf(stderr, "cafe: %s\n", error.c_str());
    return kBadCommandLine;
  }

  engine::Log::EchoLevel(options.verbose ? engine::LogLevel::Message : engine::LogLevel::Warning);
  engine::LogFile logFile;
  OpenLogFile(options, logFile);
  const LogFlushEveryFrame flushing(logFile);
  const app::scenario::GameProcess process = GameProcessOf(options);
  if (!options.scenario.empty()) return app::scenario::RunScenarioProgram(options, process);

  // A recorded session keeps its seed, so that its replay draws the same numbers.
  if (!options.record.empty() && !options.seed) options.seed = std::random_device{}();
  if (options.seed || options.headless) engine::Random::Seed(options.seed.value_or(kHeadlessSeed));
  const auto prefsFile = app::DataDirOf(options) / "prefs.json";
  engine::Prefs::UseFile(prefsFile);
  // The command line wins over the language chosen in the settings.
  if (!options.language.empty()) engine::Prefs::DeleteKey(PreLoadedScene::kLanguageKey);

  std::optional<app::scenario::LogHistory> log;
  std::optional<app::scenario::StateDump> dump;
  if (!options.dump.empty()) dump.emplace(log.emplace(), prefsFile, process.player);

  int code = 0;
  if (options.headless) {
    if (options.window) engine::Screen::SetSize(options.window->width, options.window->height);
    process.start();
    if (options.bot) code = bot::RunBotProgram(options);
    else engine::headless::Step(options.frames.value_or(1));
  } else {
    app::AddStartupHooks();
    code = app::RunWindowed(options);
    // A game that never started has nothing to keep (and must not overwrite the saved one).
    if (code == app::kNoDisplay) return code;
  }

  bool kept = process.quit();
  if (dump && !dump->Write(options.dump, error)) {
    std::fprintf(stderr, "cafe: %s\n", error.c_str());
    kept = false;
  }
  return code != 0 ? code : kept ? 0 : 1;
}

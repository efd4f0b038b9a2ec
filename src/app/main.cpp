// cafe: the game. `cafe --help` lists the options (CommandLine.h).
#include <cstdio>
#include <string>
#include <vector>

#include "app/Windowed.h"
#include "app/lib/CommandLine.h"
#include "app/lib/Startup.h"
#include "data/Game.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"

namespace {

constexpr int kBadCommandLine = 2;
// Headless runs are repeatable unless told otherwise.
constexpr std::uint32_t kHeadlessSeed = 1;

int RunHeadless(const app::Options& options) {
  if (options.window) engine::Screen::SetSize(options.window->width, options.window->height);
  engine::Engine::Boot(app::kStartScene);
  engine::headless::Step(options.frames.value_or(1));
  return 0;
}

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

  engine::Resources::SetRoot(options.assetsDir.empty() ? std::filesystem::path(CAFE_ASSETS_DIR)
                                                       : options.assetsDir);
  if (!options.language.empty() && !app::ChooseLanguage(options.language, error)) {
    std::fprintf(stderr, "cafe: %s\n", error.c_str());
    return kBadCommandLine;
  }
  if (options.seed || options.headless) engine::Random::Seed(options.seed.value_or(kHeadlessSeed));
  const auto dataDir = options.dataDir.empty() ? app::DefaultDataDir() : options.dataDir;
  engine::Prefs::UseFile(dataDir / "prefs.json");

  app::AddStartupHooks();
  const int code = options.headless ? RunHeadless(options) : app::RunWindowed(options);
  // A game that never started has nothing to keep (and must not overwrite the saved one).
  if (code == app::kNoDisplay) return code;

  // Quitting keeps the progress: the record as it stands now is stored before the process ends.
  Game::SavePlayer();
  const bool saved = engine::Prefs::Save();
  return code != 0 ? code : saved ? 0 : 1;
}

// cafe: the game. See CommandLine.h for the options.
#include <cstdio>
#include <string>
#include <vector>

#include "app/lib/CommandLine.h"
#include "app/lib/Startup.h"
#include "data/Game.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/headless/Headless.h"

int main(int argc, char** argv) {
  app::Options options;
  std::string error;
  if (!app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "cafe: %s\nusage: cafe [--headless] [--frames N] [--data-dir DIR] [--assets DIR]\n",
                 error.c_str());
    return 2;
  }
  if (!options.headless) {
    std::fprintf(stderr, "cafe: this build has no window yet; run it with --headless\n");
    return 2;
  }

  engine::Resources::SetRoot(options.assetsDir.empty() ? std::filesystem::path(CAFE_ASSETS_DIR)
                                                       : options.assetsDir);
  const auto dataDir = options.dataDir.empty() ? app::DefaultDataDir() : options.dataDir;
  engine::Prefs::UseFile(dataDir / "prefs.json");

  app::AddStartupHooks();
  engine::Engine::Boot(app::kStartScene);
  engine::headless::Step(options.frames.value_or(1));

  // Quitting keeps the progress: the record as it stands now is stored before the process ends.
  Game::SavePlayer();
  return engine::Prefs::Save() ? 0 : 1;
}

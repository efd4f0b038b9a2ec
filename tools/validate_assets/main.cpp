// validate_assets: reads every authored asset the way the game does and reports every problem.
//   validate_assets [ASSETS_DIR]
// Exit code 0 when nothing was reported, 1 when some asset has an error (or a warning, with
// --strict), 2 for a bad command line. Every problem is one line on stderr naming the file,
// the object path and the field.
#include <cstdio>
#include <filesystem>
#include <string>

#include "audio/AudioController.h"
#include "data/Game.h"
#include "data/config/ConfigGame.h"
#include "data/progress/PlayerJson.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefabs.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/headless/Headless.h"

namespace fs = std::filesystem;

namespace {

ConfigGame CheckConfiguration() {
  ConfigGame config;
  LoadConfigGame(config);
  nlohmann::ordered_json json;
  if (engine::Resources::LoadJson("Player", json)) {
    PlayerData player;
    std::string error;
    if (!PlayerDataFromJson(json, player, error)) engine::Log::Error("Player: " + error);
  }
  return config;
}

void CheckLanguages(const fs::path& root) {
  for (const auto& entry : fs::directory_iterator(root / "localisation")) {
    if (entry.path().extension() != ".json") continue;
    const std::string language = entry.path().stem().string();
    engine::Localization::CurrentLanguage(language);
    if (engine::Localization::CurrentLanguage() != language)
      engine::Log::Error("localisation/" + language + ".json: the table does not read");
  }
}

// Each scene is loaded alone in a fresh runtime, as the game would load it: with the game's
// configuration (a café's stations read it as they wake; its own problems were reported above)
// and a new player's record repaired against it, as start-up leaves it.
void CheckScenes(const fs::path& root, const ConfigGame& config) {
  if (!fs::exists(root / "scenes")) return;
  for (const auto& entry : fs::directory_iterator(root / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    engine::Reset();
    engine::Resources::SetRoot(root);
    engine::Prefs::UseMemory();
    Game::SetConfigForTests(config);
    Game::RepairAgainstConfig(Game::Player(), Game::Config());
    AudioController::Init();  // the game has it before any scene after the first
    engine::SceneManager::LoadScene(entry.path().stem().string());
    engine::headless::Step(2);
  }
}

void CheckPrefabs(const fs::path& root) {
  if (!fs::exists(root / "prefabs")) return;
  for (const auto& entry : fs::directory_iterator(root / "prefabs")) {
    if (entry.path().extension() != ".json") continue;
    if (!engine::Prefabs::Get(entry.path().stem().string()))
      engine::Log::Error("prefabs/" + entry.path().filename().string() + ": does not load");
  }
}

}  // namespace

int main(int argc, char** argv) {
  fs::path root = CAFE_ASSETS_DIR;
  bool strict = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--strict") {
      strict = true;
    } else if (!arg.empty() && arg[0] != '-') {
      root = arg;
    } else {
      std::fprintf(stderr, "usage: validate_assets [--strict] [ASSETS_DIR]\n");
      return 2;
    }
  }

  int errors = 0;
  int warnings = 0;
  engine::Log::AddSink([&](const engine::LogLine& line) {
    if (line.level == engine::LogLevel::Error) ++errors;
    if (line.level == engine::LogLevel::Warning) ++warnings;
  });
  engine::Resources::SetRoot(root);
  engine::Prefs::UseMemory();

  const ConfigGame config = CheckConfiguration();
  CheckLanguages(root);
  CheckScenes(root, config);
  CheckPrefabs(root);

  std::fprintf(stderr, "validate_assets: %d error(s), %d warning(s) in %s\n", errors, warnings,
               root.string().c_str());
  return errors > 0 || (strict && warnings > 0) ? 1 : 0;
}

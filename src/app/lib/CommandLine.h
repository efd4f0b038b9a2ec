#pragma once
// The game's command line:
//   cafe [--headless] [--frames N] [--data-dir DIR] [--assets DIR]
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<int> frames;          // run this many frames, then quit
  std::filesystem::path dataDir;      // where prefs.json lives
  std::filesystem::path assetsDir;
};

// Fills `out`; on a bad command line returns false with a message in `error`.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);

// $XDG_DATA_HOME/cafe, else ~/.local/share/cafe, else ./cafe-data.
std::filesystem::path DefaultDataDir();

}  // namespace app

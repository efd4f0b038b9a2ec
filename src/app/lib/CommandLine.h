#pragma once
// The game's command line (Usage() is the text of `cafe --help`).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

struct Options {
  bool help = false;
  bool headless = false;
  std::optional<int> frames;               // run this many frames, then quit
  std::filesystem::path dataDir;           // where prefs.json lives
  std::filesystem::path assetsDir;
  std::filesystem::path artDir;            // the folder of the Twemoji SVGs
  std::filesystem::path screenshot;        // the last frame, saved as PNG on quitting
  std::string language;                    // a language name or a locale ("Russian", "de")
  std::optional<std::uint32_t> seed;       // the shared random generator's seed
  std::optional<WindowSize> window;        // the window's size (headless: the screen's)
  bool fullscreen = false;
  bool frameStats = false;                 // print the frame times when quitting
  bool verbose = false;                    // every log line on stderr, not only warnings and errors
  std::filesystem::path scenario;          // headless: play this scenario file
  std::filesystem::path dump;              // write the state dump here when quitting
  std::filesystem::path record;            // the window: write the session here as a scenario
  bool bot = false;                        // headless: the balance bot plays `botDays` days
  int botDays = 1;
  std::optional<int> botRestaurant;        // the café it plays (default: the last one played)
  float botSkill = 1.f;                    // 0 (slow, makes mistakes) .. 1 (quick, none)
  std::string botUpgrades = "greedy";      // how the bot buys upgrades: "none" or "greedy"
};

// The smallest window the game accepts, in pixels.
inline constexpr WindowSize kMinimumWindow{320, 180};

// Fills `out`; on a bad command line returns false with a message in `error`.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);

// The text of `cafe --help`.
std::string Usage();

// The log file of a run, in the data folder (the previous run's is kept beside it as cafe.log.1).
inline constexpr const char* kLogFileName = "cafe.log";

// $XDG_DATA_HOME/cafe, else ~/.local/share/cafe, else ./cafe-data.
std::filesystem::path DefaultDataDir();
// --data-dir, else DefaultDataDir().
std::filesystem::path DataDirOf(const Options& options);
// Where the window keeps its rasterised pictures: with --data-dir D, D/cache/pictures (a run with
// a folder of its own leaves nothing elsewhere); else the user's cache folder,
// $XDG_CACHE_HOME/cafe/pictures or ~/.cache/cafe/pictures.
std::filesystem::path PictureCacheDirOf(const Options& options);

}  // namespace app

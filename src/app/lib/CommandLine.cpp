/*
 * Turns the program's arguments into Options and works out the folders that follow from them.
 * ParseCommandLine goes through the arguments once, storing each option as it is read, and checks
 * which options go together only after the last one, so their order does not matter. It stops at
 * the first problem, and `out` then keeps what was read up to there. The folder functions only
 * build paths from the options and the environment; they create nothing.
 */
#include "app/lib/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace app {
namespace {

// The number must fill the whole text: "12x", " 12", "+5" and an empty text all fail, as does a
// value too large for the type. The decimal sign is a point whatever the locale.
template <class Number>
bool ReadNumber(const std::string& text, Number& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is no number. Zero and negative sizes pass here; the caller's minimum refuses them.
bool ReadWindowSize(const std::string& text, WindowSize& out) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ReadNumber(text.substr(0, x), out.width) && ReadNumber(text.substr(x + 1), out.height);
}

}  // namespace

// An option given twice keeps its last value: "--days 2 --days 5" plays 5 days.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string text;
    // Takes the next argument whatever it looks like and moves `i` past it, so "--dump --bot"
    // names a file "--bot" and does not switch the bot on.
    auto value = [&] {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      text = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--fullscreen") {
      out.fullscreen = true;
    } else if (arg == "--frame-stats") {
      out.frameStats = true;
    } else if (arg == "--verbose") {
      out.verbose = true;
    } else if (arg == "--bot") {
      out.bot = true;
    } else if (arg == "--days" || arg == "--restaurant") {
      if (!value()) return false;
      int number = 0;
      // At least one day has to be played, but cafés are numbered from 0.
      if (!ReadNumber(text, number) || number < (arg == "--days" ? 1 : 0)) {
        error = arg + " needs a whole number >= " + (arg == "--days" ? "1" : "0") + ", not \"" + text + "\"";
        return false;
      }
      if (arg == "--days") out.botDays = number;
      else out.botRestaurant = number;
    } else if (arg == "--skill") {
      if (!value()) return false;
      float skill = 0.f;
      // Written as "not within the range" so that "nan", which reads as a number, is refused too:
      // every comparison with it is false.
      if (!ReadNumber(text, skill) || !(skill >= 0.f && skill <= 1.f)) {
        error = "--skill needs a number from 0 to 1, not \"" + text + "\"";
        return false;
      }
      out.botSkill = skill;
    } else if (arg == "--upgrades") {
      if (!value()) return false;
      if (text != "none" && text != "greedy") {
        error = "--upgrades needs none or greedy, not \"" + text + "\"";
        return false;
      }
      out.botUpgrades = text;
    } else if (arg == "--frames") {
      if (!value()) return false;
      int frames = 0;
      if (!ReadNumber(text, frames) || frames < 0) {
        error = "--frames needs a whole number >= 0, not \"" + text + "\"";
        return false;
      }
      out.frames = frames;
    } else if (arg == "--seed") {
      if (!value()) return false;
      // The unsigned 32-bit type sets the range: "-1" and "4294967296" both fail to read.
      std::uint32_t seed = 0;
      if (!ReadNumber(text, seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, not \"" + text + "\"";
        return false;
      }
      out.seed = seed;
    } else if (arg == "--window") {
      if (!value()) return false;
      WindowSize size;
      // A square counts as landscape: 320x320 passes, 720x1280 does not.
      if (!ReadWindowSize(text, size) || size.width < size.height ||
          size.width < kMinimumWindow.width || size.height < kMinimumWindow.height) {
        error = "--window needs a landscape size WxH of at least " +
                std::to_string(kMinimumWindow.width) + "x" + std::to_string(kMinimumWindow.height) +
                " (such as 1280x720), not \"" + text + "\"";
        return false;
      }
      out.window = size;
    } else if (arg == "--data-dir" || arg == "--assets" || arg == "--art" ||
               arg == "--screenshot" || arg == "--lang" || arg == "--scenario" ||
               arg == "--dump" || arg == "--record") {
      if (!value()) return false;
      // An empty path or language means "not given" in Options, so an empty value would pass
      // unnoticed.
      if (text.empty()) {
        error = arg + " needs a value";
        return false;
      }
      if (arg == "--data-dir") out.dataDir = text;
      else if (arg == "--assets") out.assetsDir = text;
      else if (arg == "--art") out.artDir = text;
      else if (arg == "--screenshot") out.screenshot = text;
      else if (arg == "--scenario") out.scenario = text;
      else if (arg == "--dump") out.dump = text;
      else if (arg == "--record") out.record = text;
      else out.language = text;
    } else {
      error = "unknown option \"" + arg + "\"";
      return false;
    }
  }
  // These four need a window. With several given, the message names the first in the order of the
  // chain below; --screenshot is what remains, so another option in this condition needs its own
  // branch there.
  if (out.headless && (out.fullscreen || !out.screenshot.empty() || out.frameStats || !out.record.empty())) {
    error = std::string(out.fullscreen          ? "--fullscreen"
                        : out.frameStats        ? "--frame-stats"
                        : !out.record.empty()   ? "--record"
                                                : "--screenshot") +
            " needs the window: it cannot go with --headless";
    return false;
  }
  if (out.bot && !out.headless) {
    error = "--bot plays headless: add --headless";
    return false;
  }
  // `out.frames` tests whether the option was given, not its value: --frames 0 is refused here as
  // well.
  if (out.bot && (!out.scenario.empty() || out.frames)) {
    error = std::string(out.frames ? "--frames" : "--scenario") + " cannot go with --bot";
    return false;
  }
  if (!out.scenario.empty() && !out.headless) {
    error = "--scenario plays headless: add --headless";
    return false;
  }
  if (!out.scenario.empty() && out.frames) {
    error = "--frames cannot go with --scenario: the scenario's steps say how long it runs";
    return false;
  }
  return true;
}

// Written by hand, apart from the parser: a new option needs both a branch in ParseCommandLine and
// a line here, and a changed default has to be changed here too.
std::string Usage() {
  return "usage: cafe [options]\n"
         "  --headless          no window: a repeatable run in fixed 1/60 s frames\n"
         "  --frames N          quit after N frames\n"
         "  --data-dir DIR      where the saved game lives (DIR/prefs.json)\n"
         "  --assets DIR        the game's authored data (default: the source tree's assets/)\n"
         "  --art DIR           the folder of the Twemoji pictures\n"
         "  --lang LANG         play in this language (English, Russian, German, or en, ru, de)\n"
         "  --seed N            seed the random generator (headless runs use 1 by default)\n"
         "  --window WxH        the window's size (default 1280x720); headless: the screen's\n"
         "  --fullscreen        fill the screen\n"
         "  --screenshot FILE   save the last frame as PNG when quitting\n"
         "  --frame-stats       print the frame times (the work of each frame) when quitting\n"
         "  --verbose           show every log line on stderr, not only warnings and errors\n"
         "  --scenario FILE     headless: play the scenario FILE (exit 0 passed, 1 failed,\n"
         "                      2 the file does not read)\n"
         "  --dump FILE         write the state dump (JSON) to FILE when quitting\n"
         "  --record FILE       write the session to FILE as a scenario that replays it\n"
         "  --bot               headless: the balance bot plays days, one JSON line per day\n"
         "  --days N            with --bot: play N days (default 1)\n"
         "  --restaurant I      with --bot: play café I (default: the last one played)\n"
         "  --skill S           with --bot: 0 (slow, makes mistakes) to 1 (quick, none)\n"
         "  --upgrades S        with --bot: buy no upgrades (none) or the cheapest one on offer\n"
         "                      while the coins last (greedy, the default)\n"
         "  --help              show this\n";
}

std::filesystem::path DataDirOf(const Options& options) {
  return options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
}

// The first rule that applies wins, and a variable that is set but empty counts as unset.
std::filesystem::path PictureCacheDirOf(const Options& options) {
  if (!options.dataDir.empty()) return options.dataDir / "cache" / "pictures";
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cafe" / "pictures";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "cafe" / "pictures";
  // Reached only when neither cache variable helps and no data folder was given. With
  // XDG_DATA_HOME unset too, this gives cafe-data/cache/pictures.
  return DataDirOf(options) / "cache" / "pictures";
}

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cafe";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "cafe";
  // A relative path, so it depends on the folder the game is started from.
  return "cafe-data";
}

}  // namespace app

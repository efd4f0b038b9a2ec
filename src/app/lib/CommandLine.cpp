#include "app/lib/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace app {
namespace {

template <class Number>
bool ReadNumber(const std::string& text, Number& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ReadWindowSize(const std::string& text, WindowSize& out) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ReadNumber(text.substr(0, x), out.width) && ReadNumber(text.substr(x + 1), out.height);
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string text;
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
      std::uint32_t seed = 0;
      if (!ReadNumber(text, seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, not \"" + text + "\"";
        return false;
      }
      out.seed = seed;
    } else if (arg == "--window") {
      if (!value()) return false;
      WindowSize size;
      if (!ReadWindowSize(text, size) || size.width < size.height ||
          size.width < kMinimumWindow.width || size.height < kMinimumWindow.height) {
        error = "--window needs a landscape size WxH of at least " +
                std::to_string(kMinimumWindow.width) + "x" + std::to_string(kMinimumWindow.height) +
                " (such as 1280x720), not \"" + text + "\"";
        return false;
      }
      out.window = size;
    } else if (arg == "--data-dir" || arg == "--assets" || arg == "--art" ||
               arg == "--screenshot" || arg == "--lang") {
      if (!value()) return false;
      if (text.empty()) {
        error = arg + " needs a value";
        return false;
      }
      if (arg == "--data-dir") out.dataDir = text;
      else if (arg == "--assets") out.assetsDir = text;
      else if (arg == "--art") out.artDir = text;
      else if (arg == "--screenshot") out.screenshot = text;
      else out.language = text;
    } else {
      error = "unknown option \"" + arg + "\"";
      return false;
    }
  }
  if (out.headless && (out.fullscreen || !out.screenshot.empty() || out.frameStats)) {
    error = std::string(out.fullscreen ? "--fullscreen"
                        : out.frameStats ? "--frame-stats"
                                         : "--screenshot") +
            " needs the window: it cannot go with --headless";
    return false;
  }
  return true;
}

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
         "  --help              show this\n";
}

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cafe";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "cafe";
  return "cafe-data";
}

}  // namespace app

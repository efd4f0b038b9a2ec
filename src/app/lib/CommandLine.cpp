#include "app/lib/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace app {

bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--frames") {
      if (!value(text)) return false;
      int frames = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
      if (ec != std::errc() || end != text.data() + text.size() || frames < 0) {
        error = "--frames needs a whole number >= 0, not \"" + text + "\"";
        return false;
      }
      out.frames = frames;
    } else if (arg == "--data-dir") {
      if (!value(text)) return false;
      out.dataDir = text;
    } else if (arg == "--assets") {
      if (!value(text)) return false;
      out.assetsDir = text;
    } else {
      error = "unknown option \"" + arg + "\"";
      return false;
    }
  }
  return true;
}

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cafe";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "cafe";
  return "cafe-data";
}

}  // namespace app

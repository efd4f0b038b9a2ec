// make_manifest: writes the sprite manifest from our own SVGs, the Twemoji mapping and the size
// table.
//
//   make_manifest [--sprites DIR] [--sizes FILE] [--out FILE] [--twemoji DIR] [--check]
//
// --sprites  the sprites folder (default: assets/sprites of the source tree)
// --sizes    the size table (default: tools/art/sizes.json of the source tree)
// --out      the manifest (default: manifest.json in the sprites folder)
// --twemoji  the installed Twemoji pictures (build/art/node_modules/@twemoji/svg): every
//            picture twemoji.json names must be there. Without it the Twemoji canvas size is
//            taken as given and the files are not looked at.
// --check    compare with the manifest on disk instead of writing it
//
// Exit code: 0 done (or up to date), 1 a fault in the art or an out-of-date manifest, 2 a bad
// command line, 77 the --twemoji folder does not exist (the art package is not installed).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Manifest.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path sprites = fs::path(CAFE_SOURCE_DIR) / "assets" / "sprites";
  fs::path sizes = fs::path(CAFE_SOURCE_DIR) / "tools" / "art" / "sizes.json";
  std::optional<fs::path> out;
  std::optional<fs::path> twemoji;
  bool check = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--check") {
      options.check = true;
    } else if (arg == "--sprites" && has_value) {
      options.sprites = argv[++i];
    } else if (arg == "--sizes" && has_value) {
      options.sizes = argv[++i];
    } else if (arg == "--out" && has_value) {
      options.out = argv[++i];
    } else if (arg == "--twemoji" && has_value) {
      options.twemoji = argv[++i];
    } else {
      std::cerr << "make_manifest: unknown or incomplete option \"" << arg << "\"\n"
                << "usage: make_manifest [--sprites DIR] [--sizes FILE] [--out FILE] "
                   "[--twemoji DIR] [--check]\n";
      return false;
    }
  }
  return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

art::SizeTable ReadSizes(const fs::path& file, std::vector<std::string>& faults) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) {
    faults.push_back(file.string() + ": cannot be read");
    return {};
  }
  try {
    return art::SizeTable::FromJson(nlohmann::ordered_json::parse(*text), faults);
  } catch (const nlohmann::ordered_json::parse_error& e) {
    faults.push_back(file.string() + ": " + e.what());
    return {};
  }
}

// Through a temporary file, so an interrupted run never leaves half a manifest.
bool WriteFile(const fs::path& file, const std::string& text) {
  const fs::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  // A failed rename is reported; the old manifest stays as it was.
  std::error_code ec;
  fs::rename(temporary, file, ec);
  if (ec) fs::remove(temporary, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  const fs::path out = options.out.value_or(options.sprites / "manifest.json");
  if (options.twemoji && !fs::is_directory(*options.twemoji)) {
    std::cerr << "make_manifest: no Twemoji pictures at " << options.twemoji->string()
              << " (tools/setup.sh installs them)\n";
    return 77;
  }

  std::vector<std::string> faults;
  const art::SizeTable sizes = ReadSizes(options.sizes, faults);
  const std::vector<art::SpriteSource> sprites =
      art::CollectSprites(options.sprites, options.twemoji, faults);
  const std::string text = art::ManifestText(art::BuildManifest(sprites, sizes, faults));
  for (const std::string& fault : faults) std::cerr << "make_manifest: " << fault << "\n";
  if (!faults.empty()) return 1;

  if (options.check) {
    if (ReadFile(out) != text) {
      std::cerr << "make_manifest: " << out.string()
                << " is out of date: run make_manifest to rewrite it\n";
      return 1;
    }
    std::cout << "make_manifest: " << out.string() << " is up to date (" << sprites.size()
              << " sprites)\n";
    return 0;
  }
  if (!WriteFile(out, text)) {
    std::cerr << "make_manifest: cannot write " << out.string() << "\n";
    return 1;
  }
  std::cout << "make_manifest: wrote " << sprites.size() << " sprites to " << out.string() << "\n";
  return 0;
}

/*
 * Gathers the sprites from two places: SVG files found under a folder and Twemoji pictures named
 * by a JSON mapping. Own pictures are measured from their files. Twemoji entries start with the
 * fixed canvas size and are measured only when the package folder is given. An own picture or
 * mapping entry that is refused is reported and left out, while the rest go on.
 */
#include "SpriteSources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace art {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Empty optional means the file could not be opened; an empty file gives an empty string instead.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Lower-case hexadecimal code points joined by '-', as the package names its files.
bool IsCodePoints(std::string_view text) {
  size_t start = 0;
  while (true) {
    // The last group has no '-' after it, so npos is cut down to the end of the text.
    // "1f9d1-200d-1f373" gives groups of 5, 4 and 5 characters.
    const size_t end = std::min(text.find('-', start), text.size());
    const std::string_view group = text.substr(start, end - start);
    // The lower limit also refuses the empty groups that a leading, doubled or trailing '-' makes.
    if (group.size() < 2 || group.size() > 6) return false;
    for (char c : group)
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    if (end == text.size()) return true;
    start = end + 1;
  }
}

std::vector<SpriteSource> OwnSprites(const fs::path& svg_dir, std::vector<std::string>& faults) {
  std::vector<SpriteSource> sprites;
  std::error_code ec;
  // A missing folder is no fault; it just means there are no own pictures.
  if (!fs::is_directory(svg_dir, ec)) return sprites;
  for (const auto& entry : fs::recursive_directory_iterator(svg_dir)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    // generic_string writes '/' on every platform, so names and manifest text come out the same
    // everywhere.
    const std::string relative = fs::relative(entry.path(), svg_dir).generic_string();
    const std::string file = "svg/" + relative;
    // Drops the 4 characters of ".svg": "kitchen/griddle.svg" becomes "kitchen/griddle".
    SpriteSource sprite{relative.substr(0, relative.size() - 4), file, false, {}};
    const std::optional<std::string> text = ReadFile(entry.path());
    // Stays as the message only when the file could not be opened; ReadSvgSize replaces it with
    // its own.
    std::string fault = "cannot be read";
    if (!text || !ReadSvgSize(*text, sprite.natural, fault)) {
      faults.push_back(file + ": " + fault);
      continue;
    }
    sprites.push_back(std::move(sprite));
  }
  // Directory iteration has no defined order, so the sort is what makes the result repeatable.
  std::sort(sprites.begin(), sprites.end(),
            [](const SpriteSource& a, const SpriteSource& b) { return a.name < b.name; });
  return sprites;
}

// Reads each Twemoji picture's size from the installed package.
void MeasureTwemoji(const fs::path& twemoji_dir, std::vector<SpriteSource>& sprites,
                    std::vector<std::string>& faults) {
  // A picture that is absent or cannot be measured keeps its canvas size and stays in the list;
  // the fault is what tells the caller.
  for (SpriteSource& sprite : sprites) {
    // Cuts at the first '/': "@twemoji/1f345.svg" becomes "1f345.svg".
    const std::string file_name = sprite.file.substr(sprite.file.find('/') + 1);
    const std::optional<std::string> text = ReadFile(twemoji_dir / file_name);
    if (!text) {
      faults.push_back("twemoji.json: \"" + sprite.name + "\": no " + file_name + " in " +
                       twemoji_dir.string());
      continue;
    }
    std::string fault;
    if (!ReadSvgSize(*text, sprite.natural, fault))
      faults.push_back((twemoji_dir / file_name).string() + ": " + fault);
  }
}

}  // namespace

std::vector<SpriteSource> TwemojiSprites(const Json& mapping, std::vector<std::string>& faults) {
  std::vector<SpriteSource> sprites;
  if (!mapping.is_object()) {
    faults.push_back("twemoji.json: not a JSON object");
    return sprites;
  }
  for (const auto& [name, value] : mapping.items()) {
    if (!value.is_string() || !IsCodePoints(value.get<std::string>())) {
      faults.push_back("twemoji.json: \"" + name +
                       "\": the value must be code points such as \"1f354\" or \"1f9d1-200d-1f373\"");
      continue;
    }
    // The value has passed IsCodePoints, so it holds no '/' and the file name has just the one
    // after "@twemoji".
    sprites.push_back({name, "@twemoji/" + value.get<std::string>() + ".svg", true, kTwemojiCanvas});
  }
  std::sort(sprites.begin(), sprites.end(),
            [](const SpriteSource& a, const SpriteSource& b) { return a.name < b.name; });
  return sprites;
}

std::vector<SpriteSource> CollectSprites(const fs::path& sprites_dir,
                                         const std::optional<fs::path>& twemoji_dir,
                                         std::vector<std::string>& faults) {
  std::vector<SpriteSource> sprites = OwnSprites(sprites_dir / "svg", faults);

  const fs::path mapping_file = sprites_dir / "twemoji.json";
  const std::optional<std::string> mapping_text = ReadFile(mapping_file);
  // The mapping is optional: without it the own pictures are the whole result.
  if (!mapping_text) return sprites;
  Json mapping;
  try {
    mapping = Json::parse(*mapping_text);
  } catch (const Json::parse_error& e) {
    faults.push_back(mapping_file.string() + ": " + e.what());
    return sprites;
  }
  std::vector<SpriteSource> emoji = TwemojiSprites(mapping, faults);
  if (twemoji_dir) MeasureTwemoji(*twemoji_dir, emoji, faults);
  // Own pictures stay in front, and BuildManifest keeps the first sprite of a name, so an own
  // picture wins a clash with a Twemoji one.
  sprites.insert(sprites.end(), emoji.begin(), emoji.end());
  return sprites;
}

}  // namespace art

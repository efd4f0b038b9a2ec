#pragma once
// Where the sprites come from: our own pictures in assets/sprites/svg/ and the Twemoji pictures
// that assets/sprites/twemoji.json names.
//
// An own picture svg/kitchen/griddle.svg is the sprite "kitchen/griddle"; the manifest names its
// file "svg/kitchen/griddle.svg". twemoji.json maps sprite names to Twemoji code points, as the
// package names its files ({"food_tomato": "1f345", "chef": "1f9d1-200d-1f373"}); the manifest
// names the file "@twemoji/1f345.svg", relative to the installed package's folder
// (build/art/node_modules/@twemoji/svg).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SvgSize.h"

namespace art {

struct SpriteSource {
  std::string name;
  std::string file;  // as the manifest names it
  bool twemoji = false;
  SvgSize natural;   // the picture's own size
};

// Every Twemoji picture is drawn on this canvas.
inline constexpr SvgSize kTwemojiCanvas{36, 36};

// The entries of twemoji.json as sprites. Their natural size is kTwemojiCanvas; each fault (a
// value that is not a code point sequence) is one line in `faults`.
std::vector<SpriteSource> TwemojiSprites(const nlohmann::ordered_json& mapping,
                                         std::vector<std::string>& faults);

// Every sprite of the sprites folder, own pictures first, each group in name order. With
// `twemoji_dir`, each Twemoji picture must be there and its size is read from it.
std::vector<SpriteSource> CollectSprites(const std::filesystem::path& sprites_dir,
                                         const std::optional<std::filesystem::path>& twemoji_dir,
                                         std::vector<std::string>& faults);

}  // namespace art

#pragma once
// Authored assets, loaded by name from one root folder (normally the game's assets/).
//
// A name such as "Game" or "localisation/English" is looked up, in this order, as
//   <root>/config/<name>.json, <root>/<name>.json, <root>/<name>
// and the first regular file found is the asset. Loaded texts and sprites are cached for the
// life of the process (or until the root changes): authored data does not change while the
// game runs.
//
// Sprites are described, not decoded, by the manifest <root>/sprites/manifest.json: an object
// mapping each sprite name to {"w": pixels, "h": pixels, "pivot": [x, y], "ppu": pixels per
// unit}; "pivot" (default [0.5, 0.5]) and "ppu" (default 100) may be left out.
//
// Main thread only. Initial root (and after a reset): "assets" in the working folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Sprite.h"

namespace engine {

class Resources {
 public:
  // Also empties the cache.
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();

  // The asset's content, or nothing when no file has that name. Logs nothing.
  static std::optional<std::string> LoadText(std::string_view name);
  // Parses the asset as JSON into `out`. A missing asset or a parse error logs one error line
  // (naming the file and the parse error) and returns false, leaving `out` unchanged.
  static bool LoadJson(std::string_view name, nlohmann::ordered_json& out);
  // The sprite's geometry from the manifest, or null (one warning per name) when the manifest
  // does not describe it properly. The same name gives the same object.
  static SpritePtr LoadSprite(std::string_view name);
};

}  // namespace engine

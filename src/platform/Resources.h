#pragma once
// Authored assets, loaded by name from one root folder (normally the game's assets/).
//
// A name such as "Game" or "localisation/English" is looked up, in this order, as
//   <root>/config/<name>.json, <root>/<name>.json, <root>/<name>
// and the first of them that exists (folders aside) is the asset. It must be a regular file of at
// most kJsonMaxFileBytes (JsonLimits.h); anything else (a FIFO, a device, a larger file) is not
// read, and one error line names it. JSON texts nesting deeper than kJsonMaxDepth are refused
// unparsed. Loaded texts and sprites are cached for the life of the process (or until the root
// changes): authored data does not change while the game runs.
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
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Sprite.h"

namespace engine {

class Resources {
 public:
  // Also empties the cache.
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();

  // The asset's content, or nothing when no file has that name (silently) or it cannot be read
  // (one error line naming the file).
  static std::optional<std::string> LoadText(std::string_view name);
  // The same without logging: `fault` says why a file that is there cannot be read, and is empty
  // when no file has that name.
  static std::optional<std::string> LoadText(std::string_view name, std::string& fault);
  // Parses the asset as JSON into `out`. A missing asset, one nested too deep or a parse error
  // logs one error line (naming the file and the fault) and returns false, leaving `out`
  // unchanged.
  static bool LoadJson(std::string_view name, nlohmann::ordered_json& out);
  // The sprite's geometry from the manifest, or null (one warning per name) when the manifest
  // does not describe it properly. The same name gives the same object.
  static SpritePtr LoadSprite(std::string_view name);
  // Every sprite loaded so far (by data or by code), in name order: what the loaded scenes and
  // prefabs can show.
  static std::vector<SpritePtr> LoadedSprites();
};

}  // namespace engine

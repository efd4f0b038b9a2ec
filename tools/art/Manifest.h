#pragma once
// The sprite manifest the game reads (assets/sprites/manifest.json): one entry per sprite, in
// name order, one line each so that a change shows as a one-line difference:
//
//   "counter": {"file": "svg/counter.svg", "w": 1280, "h": 260, "pivot": [0.5, 1], "ppu": 100},
//
// "w" and "h" are the pixel size the game draws the sprite at on a 720-pixel-high screen (the
// windowed backend rasterises the SVG file at that size; the headless one only measures it).
#include <array>
#include <string>
#include <vector>

#include "SizeTable.h"
#include "SpriteSources.h"

namespace art {

struct ManifestEntry {
  std::string name;
  std::string file;
  int width = 0;
  int height = 0;
  std::array<double, 2> pivot{0.5, 0.5};
  double ppu = 100;
};

// Sizes every sprite by its rule. Faults, one line each: two sprites of one name, a Twemoji
// sprite without a size rule (its 36-pixel canvas is never the size meant), a rule that sizes no
// sprite.
std::vector<ManifestEntry> BuildManifest(const std::vector<SpriteSource>& sprites,
                                         const SizeTable& sizes, std::vector<std::string>& faults);

std::string ManifestText(const std::vector<ManifestEntry>& entries);

}  // namespace art

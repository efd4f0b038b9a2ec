#pragma once
// The display sizes the game wants, read from tools/art/sizes.json:
//
//   {"ppu": 100,
//    "sizes": {"food_*":     {"size": 96},
//              "customer_*": {"h": 220, "pivot": [0.5, 0]},
//              "counter":    {"pivot": [0.5, 1]}}}
//
// A key is a sprite name or a prefix ending in "*". A sprite takes the rule of its own name,
// else the rule of the longest prefix it starts with, else none. A rule scales the picture to
// "size" pixels on its longer side, or to "w" pixels wide, or to "h" pixels high (at most one of
// them; the other side keeps the picture's aspect); without one the picture keeps its natural
// size. "pivot" (0..1 from the left and from the bottom) and "ppu" (pixels per world unit) are
// optional; "ppu" at the top is the default for every sprite.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace art {

struct SizeRule {
  std::string pattern;        // as written: "counter" or "food_*"
  std::optional<int> size;    // longer side, pixels
  std::optional<int> width;   // "w"
  std::optional<int> height;  // "h"
  std::optional<std::array<double, 2>> pivot;
  std::optional<double> ppu;

  bool HasSize() const { return size || width || height; }
};

class SizeTable {
 public:
  // Reads the table; every fault is one line in `faults` (the faulty rule is left out).
  static SizeTable FromJson(const nlohmann::ordered_json& json, std::vector<std::string>& faults);

  double DefaultPpu() const { return ppu_; }
  const std::vector<SizeRule>& Rules() const { return rules_; }
  // The rule that applies to the sprite, or null.
  const SizeRule* Find(std::string_view name) const;

 private:
  double ppu_ = 100;
  std::vector<SizeRule> rules_;
};

}  // namespace art

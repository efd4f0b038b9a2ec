/*
 * Turns the measured sprites and the size table into manifest entries, then into the manifest's
 * text. BuildManifest looks up one rule per name, scales the natural size by it and collects
 * faults as it goes instead of stopping at the first. ManifestText does no checking of its own, so
 * callers look at the faults before they use the text.
 */
#include "Manifest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace art {
namespace {

using Json = nlohmann::ordered_json;

// One factor serves both sides, which keeps the aspect: 120x60 under "size" 96 gives 96 / 120 =
// 0.8, so 96x48. A missing rule, or one that only sets pivot or ppu, gives 1.
double Scale(const SizeRule* rule, const SvgSize& natural) {
  if (!rule) return 1;
  if (rule->size) return *rule->size / std::max(natural.width, natural.height);
  if (rule->width) return *rule->width / natural.width;
  if (rule->height) return *rule->height / natural.height;
  return 1;
}

// A side that rounds to 0 still becomes 1 pixel.
int Pixels(double length) { return std::max(1, static_cast<int>(std::lround(length))); }

// Whole numbers without a fraction ("100", not "100.0").
std::string NumberText(double value) {
  // The 1e9 bound keeps the cast within long long; larger values take the JSON path.
  if (value == std::floor(value) && std::abs(value) < 1e9)
    return std::to_string(static_cast<long long>(value));
  return Json(value).dump();
}

}  // namespace

std::vector<ManifestEntry> BuildManifest(const std::vector<SpriteSource>& sprites,
                                         const SizeTable& sizes, std::vector<std::string>& faults) {
  // The map gives the name order of the manifest. Its pointers lead into `sprites`, which must not
  // change meanwhile.
  std::map<std::string, const SpriteSource*> by_name;
  for (const SpriteSource& sprite : sprites) {
    const auto [it, fresh] = by_name.emplace(sprite.name, &sprite);
    if (!fresh)
      faults.push_back("sprite \"" + sprite.name + "\" is both " + it->second->file + " and " +
                       sprite.file);
  }

  // Rules are told apart by address, which works because Find returns pointers into the same
  // vector that Rules() exposes.
  std::set<const SizeRule*> used;
  std::vector<ManifestEntry> entries;
  for (const auto& [name, sprite] : by_name) {
    const SizeRule* rule = sizes.Find(name);
    // Marked before the size check, so a rule that only lacks a size is not also reported as idle.
    if (rule) used.insert(rule);
    if (sprite->twemoji && !(rule && rule->HasSize())) {
      faults.push_back("sizes.json: the Twemoji sprite \"" + name + "\" needs a size");
      continue;
    }
    const double scale = Scale(rule, sprite->natural);
    ManifestEntry entry{name, sprite->file, Pixels(sprite->natural.width * scale),
                        Pixels(sprite->natural.height * scale)};
    if (rule && rule->pivot) entry.pivot = *rule->pivot;
    entry.ppu = rule && rule->ppu ? *rule->ppu : sizes.DefaultPpu();
    entries.push_back(std::move(entry));
  }

  for (const SizeRule& rule : sizes.Rules())
    if (!used.count(&rule)) faults.push_back("sizes.json: \"" + rule.pattern + "\" sizes no sprite");
  return entries;
}

std::string ManifestText(const std::vector<ManifestEntry>& entries) {
  if (entries.empty()) return "{}\n";
  std::string text = "{\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    const ManifestEntry& e = entries[i];
    text += "  " + Json(e.name).dump() + ": {\"file\": " + Json(e.file).dump() +
            ", \"w\": " + std::to_string(e.width) + ", \"h\": " + std::to_string(e.height) +
            ", \"pivot\": [" + NumberText(e.pivot[0]) + ", " + NumberText(e.pivot[1]) +
            "], \"ppu\": " + NumberText(e.ppu) + "}";
    text += i + 1 < entries.size() ? ",\n" : "\n";
  }
  return text + "}\n";
}

}  // namespace art

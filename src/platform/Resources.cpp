/*
 * Turns names into texts, JSON values and sprites, keeping what it has read in one static state.
 * Text and JSON requests go through FindAsset, which searches the disk and stores the text it
 * finds; JSON is then parsed from that text. Sprite requests go through Manifest, which is read at
 * most once per state, and SpriteFromEntry, which builds the sprite from its entry. SetRoot and
 * the reset hook replace the whole state, so a reference or pointer into it must not be kept
 * across either.
 */
#include "platform/Resources.h"

#include <functional>
#include <limits>
#include <map>
#include <system_error>

#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/ResetHooks.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The path is kept beside the text so that a later parse error can name the file that supplied it.
struct Asset {
  fs::path file;
  std::string text;
};

struct ResourcesState {
  fs::path root = "assets";
  // Callers hold pointers to these values while others are added, which works because a std::map
  // never moves its elements. The transparent comparison lets a string_view be looked up without
  // building a string.
  std::map<std::string, Asset, std::less<>> assets;
  std::optional<Json> manifest;  // loaded on the first LoadSprite; an empty object when unusable
  std::map<std::string, SpritePtr, std::less<>> sprites;  // null entries: already warned about
};

ResourcesState& State() {
  static ResourcesState state;
  // The comma expression registers the hook once, on the first call. The hook assigns a fresh
  // value to the same static object, so the reference returned below stays valid, though what it
  // contained is gone.
  static const bool hooked = (AddResetHook([] { state = ResourcesState{}; }), true);
  (void)hooked;
  return state;
}

// The asset, or null: `fault` then says why when a file of that name is there but cannot be
// read, and stays empty when there is none.
const Asset* FindAsset(std::string_view name, std::string& fault) {
  ResourcesState& state = State();
  // Only successes are stored: a name that was missing or unreadable is searched for on disk again
  // at the next request.
  if (auto it = state.assets.find(name); it != state.assets.end()) return &it->second;
  const std::string plain(name);
  for (const fs::path& file : {state.root / "config" / (plain + ".json"),
                               state.root / (plain + ".json"), state.root / plain}) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status) || fs::is_directory(status)) continue;
    std::string text, error;
    // An unreadable file ends the search instead of falling through to the next candidate, so a
    // broken config/Game.json is reported and not hidden by a Game.json in the root.
    if (!ReadBoundedFile(file, kJsonMaxFileBytes, text, error)) {
      fault = file.string() + ": cannot be read: " + error;
      return nullptr;
    }
    return &state.assets.emplace(plain, Asset{file, std::move(text)}).first->second;
  }
  return nullptr;
}

bool ParseJson(const fs::path& file, const std::string& text, Json& out) {
  std::string error;
  std::optional<Json> parsed = ParseJsonText<Json>(text, error);
  if (!parsed) {
    Log::Error("Resources: " + file.string() + ": " + error);
    return false;
  }
  out = std::move(*parsed);
  return true;
}

const Json& Manifest() {
  ResourcesState& state = State();
  if (state.manifest) return *state.manifest;
  // Stored before the file is touched, so that each early return below leaves an empty object
  // behind. Later calls then stop at the test above, and the problem is logged once rather than
  // for every sprite.
  state.manifest = Json::object();
  const fs::path file = state.root / "sprites" / "manifest.json";
  std::error_code ec;
  if (!fs::exists(fs::status(file, ec))) {
    Log::Warning("Resources: no sprite manifest at " + file.string());
    return *state.manifest;
  }
  std::string text, error;
  if (!ReadBoundedFile(file, kJsonMaxFileBytes, text, error)) {
    Log::Error("Resources: " + file.string() + ": cannot be read: " + error);
    return *state.manifest;
  }
  Json parsed;
  if (!ParseJson(file, text, parsed)) return *state.manifest;
  if (!parsed.is_object()) {
    Log::Error("Resources: " + file.string() + ": the manifest is not a JSON object");
    return *state.manifest;
  }
  state.manifest = std::move(parsed);
  return *state.manifest;
}

// The sprite an entry of the manifest describes; on a fault, null and `fault` says what.
SpritePtr SpriteFromEntry(std::string_view name, const Json& entry, std::string& fault) {
  if (!entry.is_object()) {
    fault = "the entry is not an object";
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(name);
  // Each pair carries a pointer to the field it fills, so one loop checks and stores both sides.
  // The range is tested as long long before narrowing to int: 0 passes, while -1, 64.0 (not an
  // integer in JSON terms) and a missing key are faults.
  for (auto [key, size] : {std::pair{"w", &sprite->width}, std::pair{"h", &sprite->height}}) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer() || it->get<long long>() < 0 ||
        it->get<long long>() > std::numeric_limits<int>::max()) {
      fault = std::string("\"") + key + "\" must be a whole number of pixels";
      return nullptr;
    }
    *size = it->get<int>();
  }
  // An absent key leaves the value the Sprite was constructed with; a key that is present but
  // malformed rejects the whole sprite.
  if (const auto it = entry.find("pivot"); it != entry.end()) {
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
      fault = "\"pivot\" must be [x, y]";
      return nullptr;
    }
    sprite->pivotX = (*it)[0].get<float>();
    sprite->pivotY = (*it)[1].get<float>();
  }
  if (const auto it = entry.find("ppu"); it != entry.end()) {
    if (!it->is_number() || it->get<double>() <= 0) {
      fault = "\"ppu\" must be a positive number";
      return nullptr;
    }
    sprite->pixelsPerUnit = it->get<float>();
  }
  return sprite;
}

}  // namespace

// Sprites already handed out live on through their shared pointers, but loading the same name
// afterwards creates a new object.
void Resources::SetRoot(const std::filesystem::path& root) {
  ResourcesState& state = State();
  state = ResourcesState{};
  state.root = root;
}

const std::filesystem::path& Resources::Root() { return State().root; }

std::optional<std::string> Resources::LoadText(std::string_view name) {
  std::string fault;
  std::optional<std::string> text = LoadText(name, fault);
  if (!fault.empty()) Log::Error("Resources: " + fault);
  return text;
}

std::optional<std::string> Resources::LoadText(std::string_view name, std::string& fault) {
  // FindAsset writes the fault only on a read failure, so text left over from an earlier call
  // would make a missing asset look unreadable.
  fault.clear();
  if (const Asset* asset = FindAsset(name, fault)) return asset->text;
  return std::nullopt;
}

// The text comes from the cache but is parsed on every call, so each caller gets a value of its
// own to change.
bool Resources::LoadJson(std::string_view name, nlohmann::ordered_json& out) {
  std::string fault;
  const Asset* asset = FindAsset(name, fault);
  if (!asset) {
    Log::Error("Resources: " + (fault.empty() ? "no asset \"" + std::string(name) + "\" in " +
                                                    Root().string()
                                              : fault));
    return false;
  }
  Json parsed;
  if (!ParseJson(asset->file, asset->text, parsed)) return false;
  out = std::move(parsed);
  return true;
}

SpritePtr Resources::LoadSprite(std::string_view name) {
  ResourcesState& state = State();
  // A null entry counts as a hit too, which is what limits the warnings to one per name.
  if (auto it = state.sprites.find(name); it != state.sprites.end()) return it->second;
  const Json& manifest = Manifest();
  const fs::path file = state.root / "sprites" / "manifest.json";
  SpritePtr sprite;
  // With an unusable manifest the object is empty, so every name not yet cached takes this branch.
  if (const auto entry = manifest.find(name); entry == manifest.end()) {
    Log::Warning("Resources: unknown sprite \"" + std::string(name) + "\" (not in " +
                 file.string() + ")");
  } else {
    std::string fault;
    sprite = SpriteFromEntry(name, *entry, fault);
    if (!sprite)
      Log::Warning("Resources: sprite \"" + std::string(name) + "\" in " + file.string() + ": " +
                   fault);
  }
  state.sprites.emplace(std::string(name), sprite);
  return sprite;
}

std::vector<SpritePtr> Resources::LoadedSprites() {
  std::vector<SpritePtr> loaded;
  for (const auto& [name, sprite] : State().sprites)
    if (sprite != nullptr) loaded.push_back(sprite);
  return loaded;
}

}  // namespace engine

/*
 * Resolves a sprite name to a picture path through a manifest cached in one shared state. Each
 * lookup first checks whether the assets root has changed and rereads the manifest if so, then
 * validates the entry and picks the folder by the prefix of its file name.
 */
#include "platform/sdl/SpriteFiles.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/JsonLimits.h"
#include "platform/ResetHooks.h"
#include "platform/Resources.h"

namespace engine::sdl {
namespace {

struct FilesState {
  std::filesystem::path twemoji;
  std::optional<std::filesystem::path> root;  // the assets root `manifest` was read from
  nlohmann::json manifest;
};

FilesState& State() {
  static FilesState state;
  // The static initialiser registers the hook once, on the first call, however often State is
  // used.
  static const bool hooked = (AddResetHook([] { state = FilesState{}; }), true);
  (void)hooked;
  return state;
}

const nlohmann::json& Manifest() {
  FilesState& state = State();
  // An unset root differs from every path, so the first call always reads.
  if (state.root != Resources::Root()) {
    state.root = Resources::Root();
    // The root is recorded and the manifest emptied before loading, so a failed read leaves an
    // object that is safe to search and is not retried until the root changes or a reset.
    state.manifest = nlohmann::json::object();
    // Resources has already reported a missing or broken manifest when it read the sprites.
    std::string error;
    if (auto text = Resources::LoadText("sprites/manifest.json", error)) {
      std::optional<nlohmann::json> parsed = ParseJsonText<nlohmann::json>(*text, error);
      if (parsed && parsed->is_object()) state.manifest = std::move(*parsed);
    }
  }
  return state.manifest;
}

}  // namespace

void SpriteFiles::TwemojiFolder(std::filesystem::path folder) { State().twemoji = std::move(folder); }

// Refers to the live state, so a later set or reset changes what the reference shows.
const std::filesystem::path& SpriteFiles::TwemojiFolder() { return State().twemoji; }

std::filesystem::path SpriteFiles::Of(std::string_view sprite, std::string& fault) {
  const nlohmann::json& manifest = Manifest();
  const auto entry = manifest.find(sprite);
  if (entry == manifest.end() || !entry->is_object()) {
    fault = "the sprite manifest has no entry for it";
    return {};
  }
  const auto file = entry->find("file");
  if (file == entry->end() || !file->is_string() || file->get<std::string>().empty()) {
    fault = "its manifest entry has no \"file\"";
    return {};
  }
  const std::string name = file->get<std::string>();
  if (name.starts_with(kTwemojiPrefix))
    return TwemojiFolder() / name.substr(kTwemojiPrefix.size());
  return Resources::Root() / "sprites" / name;
}

}  // namespace engine::sdl

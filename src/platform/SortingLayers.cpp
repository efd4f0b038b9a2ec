/*
 * Turns sorting layer names into indices using a list read lazily from an asset. Names and IndexOf
 * go through Loaded, which calls ReadList when nothing has been read yet or the assets root has
 * changed. ReadList repairs what it can and always returns a list that starts with Default, so
 * index 0 is valid whatever the asset holds.
 */
#include "platform/SortingLayers.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ResetHooks.h"
#include "platform/Resources.h"

namespace engine {
namespace {

struct LayerState {
  bool loaded = false;
  std::filesystem::path root;  // the assets root the list was read from
  std::vector<std::string> names{SortingLayers::kDefault};
  std::set<std::string, std::less<>> reported;  // unknown names already logged
};

LayerState& State() {
  static LayerState state;
  // A static initialiser runs once, so the reset hook is registered only on the first call,
  // however often State() is used.
  static const bool hooked = (AddResetHook([] { state = LayerState{}; }), true);
  (void)hooked;
  return state;
}

std::vector<std::string> ReadList() {
  std::vector<std::string> names;
  nlohmann::ordered_json asset;
  if (!Resources::LoadJson("SortingLayers", asset)) return {SortingLayers::kDefault};
  const auto layers = asset.is_object() ? asset.find("layers") : asset.end();
  if (!asset.is_object() || layers == asset.end() || !layers->is_array()) {
    Log::Error("SortingLayers: the asset \"SortingLayers\" must be {\"layers\": [names...]}");
    return {SortingLayers::kDefault};
  }
  for (const auto& name : *layers) {
    if (!name.is_string() || name.get<std::string>().empty()) {
      Log::Error("SortingLayers: a layer name must be a non-empty string, not " + name.dump());
      continue;
    }
    // The first mention keeps its place; later duplicates are dropped and do not shift the
    // indices.
    if (std::find(names.begin(), names.end(), name.get<std::string>()) != names.end()) {
      Log::Error("SortingLayers: layer \"" + name.get<std::string>() + "\" is listed twice");
      continue;
    }
    names.push_back(name.get<std::string>());
  }
  // For example, ["UI", "Default"] becomes ["Default", "UI"]: Default is erased from its old place
  // first, so it does not appear twice. An empty list becomes just Default.
  if (names.empty() || names.front() != SortingLayers::kDefault) {
    Log::Error("SortingLayers: the list must start with \"Default\"; it is put first");
    std::erase(names, std::string(SortingLayers::kDefault));
    names.insert(names.begin(), SortingLayers::kDefault);
  }
  return names;
}

LayerState& Loaded() {
  LayerState& state = State();
  if (!state.loaded || state.root != Resources::Root()) {
    state.names = ReadList();
    state.root = Resources::Root();
    // Set even when the asset was missing or malformed, so the error is logged once and not on
    // every lookup.
    state.loaded = true;
    state.reported.clear();
  }
  return state;
}

}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return Loaded().names; }

int SortingLayers::IndexOf(std::string_view name, const GameObject* user) {
  // Answered without touching the asset, so a game that uses only Default never needs the list.
  if (name == kDefault) return 0;
  LayerState& state = Loaded();
  const auto it = std::find(state.names.begin(), state.names.end(), name);
  if (it != state.names.end()) return static_cast<int>(it - state.names.begin());
  // insert reports true only the first time a name is added, which limits the error to one line
  // per name until the list is read again.
  if (state.reported.insert(std::string(name)).second) {
    std::string line = "SortingLayers: unknown sorting layer \"" + std::string(name) + "\"";
    if (user != nullptr) line += " on '" + user->path() + "'";
    Log::Error(line + "; it is drawn in Default");
  }
  return 0;
}

}  // namespace engine

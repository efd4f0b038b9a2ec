/*
 * Turns a prefab name into a template tree, reading its JSON file at the first request and
 * answering later ones from a cache. Each name's outcome, loaded or failed, is remembered in one
 * shared state until ResetPrefabs, and Get may be re-entered while a file is being built.
 */
#include "platform/Prefabs.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/Resources.h"
#include "platform/Log.h"
#include "platform/ObjectReader.h"
#include "platform/World.h"

namespace engine {
namespace {

struct PrefabState {
  std::map<std::string, Ref<GameObject>, std::less<>> loaded;
  std::set<std::string, std::less<>> failed;
  std::set<std::string, std::less<>> loading;  // guards against a prefab that contains itself
};

PrefabState& State() {
  static PrefabState state;
  return state;
}

GameObject* Load(const std::string& name) {
  std::string file = (Resources::Root() / "prefabs" / (name + ".json")).string();
  if (!std::filesystem::exists(file)) {
    Log::Error("Prefab '" + name + "' not found: " + file);
    return nullptr;
  }
  auto json = detail::ReadJsonFile(file);
  if (json == nullptr) return nullptr;
  detail::ObjectReader reader(file, true);
  GameObject* root = reader.Build(*json);
  if (root == nullptr) return nullptr;
  detail::ObjectAccess::Scene(*root) = name;
  reader.ResolveReferences({root});
  return root;
}

}  // namespace

GameObject* Prefabs::Get(std::string_view name) {
  PrefabState& state = State();
  if (auto it = state.loaded.find(name); it != state.loaded.end()) {
    if (GameObject* loaded = it->second.get()) return loaded;
    // The emplace below never overwrites, so a dead entry left here would force a reload on every
    // call.
    state.loaded.erase(it);  // someone destroyed the template: read it again
  }
  // A failed name is not retried, even if its file appears later.
  if (state.failed.contains(name)) return nullptr;
  std::string key(name);
  if (state.loading.contains(key)) {
    Log::Error("Prefab '" + key + "' contains itself");
    return nullptr;
  }
  state.loading.insert(key);
  GameObject* root = Load(key);
  // Must follow Load on failure too, or later calls would report a false cycle.
  state.loading.erase(key);
  if (root == nullptr) state.failed.insert(key);
  else state.loaded.emplace(key, root);
  return root;
}

namespace detail {
// Refs own nothing, so this forgets templates without destroying them.
void ResetPrefabs() { State() = PrefabState{}; }
}  // namespace detail

}  // namespace engine

/*
 * Queues scene loads and carries them out later in one step. LoadScene and LoadSceneThen only
 * append a request; CompleteSceneLoads takes the queue and passes each request to Complete, which
 * reads the file, clears the open scenes for a Single load, builds the new objects, then runs the
 * hooks and the request's own action. The queue, the open scene names and the hooks share one
 * static state, while the active scene name lives in World().
 */
#include "platform/SceneManager.h"

#include <filesystem>
#include <map>

#include "platform/Resources.h"
#include "platform/ExceptionText.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"
#include "platform/ObjectReader.h"

namespace engine {
namespace {
using A = detail::ObjectAccess;
using Json = nlohmann::ordered_json;

struct Request {
  std::string name;
  LoadSceneMode mode;
  // Shared with the AsyncOperation handed to the caller, so writing true here is what its isDone()
  // sees.
  std::shared_ptr<bool> done;
  std::function<void()> then;
};

struct SceneState {
  std::vector<Request> requests;
  std::vector<std::string> open;
  // Keyed by ids that only grow until a reset, so iterating the map visits hooks in the order they
  // were added.
  std::map<int, SceneManager::LoadedHook> hooks;
  int nextHook = 1;
};

SceneState& State() {
  static SceneState state;
  return state;
}

// OnDestroy may make new objects; they go too (within reason).
void DestroyOpenScenes() {
  // Each round destroys the roots that exist at its start; a round that finds none ends the loop.
  // The limit of 8 stops an OnDestroy that keeps making new roots from hanging the load.
  for (int round = 0; round < 8; ++round) {
    bool any = false;
    auto roots = GameObject::Roots();
    // Destroying one root can run code that destroys others, so the list holds Refs, and one that
    // has become null is skipped.
    std::vector<Ref<GameObject>> alive(roots.begin(), roots.end());
    for (auto& ref : alive) {
      GameObject* root = ref.get();
      if (root == nullptr || root->sceneName() == detail::kKeptSceneName) continue;
      any = true;
      detail::DestroyNow(*root);
    }
    if (!any) return;
  }
}

// Reads the scene's file; false (after one error line) when it is missing or broken.
bool ReadScene(const std::string& name, std::unique_ptr<Json>& json, std::string& file) {
  file = (Resources::Root() / "scenes" / (name + ".json")).string();
  if (!std::filesystem::exists(file)) {
    Log::Error("Scene '" + name + "' not found: " + file);
    return false;
  }
  json = detail::ReadJsonFile(file);
  if (json == nullptr) return false;
  if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array()) {
    Log::Error(file + ": expected {\"objects\": [...]}");
    return false;
  }
  return true;
}

// The order matters: all objects are built before references are resolved, so an object can refer
// to a later one, and MakeLive comes last, when every root is linked to its scene.
void Build(const std::string& name, const Json& json, const std::string& file) {
  detail::ObjectReader reader(file, false);
  for (const auto& [key, value] : json.items())
    if (key != "objects") reader.FileError("unknown key '" + key + "'");
  std::vector<GameObject*> roots;
  const Json& objects = json["objects"];
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (GameObject* root = reader.Build(objects[i], i)) roots.push_back(root);
  reader.ResolveReferences(roots);
  for (GameObject* root : roots) A::Link(*root, nullptr, name);
  detail::MakeLive(roots);
}

void Complete(Request& request) {
  SceneState& state = State();
  std::unique_ptr<Json> json;
  std::string file;
  // Reading comes before any destruction, so a missing or malformed file leaves the open scenes as
  // they were.
  if (ReadScene(request.name, json, file)) {
    if (request.mode == LoadSceneMode::Single) {
      DestroyOpenScenes();
      state.open.clear();
      detail::World().activeScene = request.name;
    } else if (state.open.empty()) {
      detail::World().activeScene = request.name;
    }
    // Listed before Build, so code that runs as the objects wake already finds the scene among the
    // open ones. Loading a scene twice additively lists its name twice.
    state.open.push_back(request.name);
    Build(request.name, *json, file);
    *request.done = true;
    // Iterates over a copy because a hook may add or remove hooks. One removed by an earlier hook
    // still runs for this load, and one added waits for the next.
    auto hooks = state.hooks;
    for (auto& [id, hook] : hooks) {
      try {
        hook(request.name, request.mode);
      } catch (...) {
        Log::Error("Exception in scene-loaded hook for '" + request.name +
                   "': " + detail::ExceptionText(std::current_exception()));
      }
    }
  }
  *request.done = true;
  if (request.then) request.then();
}

}  // namespace

AsyncOperation SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  return detail::LoadSceneThen(name, mode, nullptr);
}

const std::string& SceneManager::ActiveSceneName() { return detail::World().activeScene; }

std::vector<std::string> SceneManager::LoadedSceneNames() { return State().open; }

int SceneManager::AddLoadedHook(LoadedHook hook) {
  int id = State().nextHook++;
  State().hooks.emplace(id, std::move(hook));
  return id;
}

void SceneManager::RemoveLoadedHook(int id) { State().hooks.erase(id); }

namespace detail {

AsyncOperation LoadSceneThen(std::string_view name, LoadSceneMode mode, std::function<void()> then) {
  auto done = std::make_shared<bool>(false);
  State().requests.push_back(Request{std::string(name), mode, done, std::move(then)});
  return AsyncOperation(done);
}

void CompleteSceneLoads() {
  // Requests made while these complete land in State().requests, not in the list being iterated,
  // and so wait for the next call.
  auto requests = std::move(State().requests);
  State().requests.clear();
  for (Request& request : requests) Complete(request);
}

void ResetScenes() {
  // Dropped loads are marked done so that nobody waits on them forever; their `then` actions do
  // not run.
  for (Request& request : State().requests) *request.done = true;
  State() = SceneState{};
}

}  // namespace detail
}  // namespace engine

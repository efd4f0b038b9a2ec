#pragma once
// Scenes: object trees authored in <assets root>/scenes/<Name>.json:
//   {"objects": [ ...root objects in the format of ObjectReader.h... ]}
//
// LoadScene asks for a load; it completes at the end of the frame in which it was asked (the
// frame loop's last step), or at the end of the next frame when asked during that step:
//  1. Single mode: every object of the open scenes is destroyed now (OnDisable, OnDestroy, Refs
//     become null), except root objects kept with DontDestroyOnLoad and everything beneath them;
//     the new scene becomes the active one and the only open one. Additive mode keeps everything
//     and adds the scene (the active scene stays; objects made at run time go to it).
//  2. The new objects are built, their references resolved, and then they wake: Awake and
//     OnEnable of every component, all objects of the scene existing already.
//  3. isDone() becomes true and the scene-loaded hooks run (name, mode), in the order added.
//  4. Start of the new components follows in the next frame's start step.
// A name without a file, or a file that is not JSON: one error line, isDone() becomes true and
// nothing changes. Problems inside the file are error lines and loading goes on.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };
class AsyncOperation;

namespace detail {
AsyncOperation LoadSceneThen(std::string_view name, LoadSceneMode mode, std::function<void()> then);
}

class AsyncOperation {
 public:
  AsyncOperation() = default;
  bool isDone() const { return !done_ || *done_; }

 private:
  friend AsyncOperation detail::LoadSceneThen(std::string_view, LoadSceneMode,
                                              std::function<void()>);
  explicit AsyncOperation(std::shared_ptr<bool> done) : done_(std::move(done)) {}
  std::shared_ptr<bool> done_;
};

class SceneManager {
 public:
  using LoadedHook = std::function<void(const std::string& scene, LoadSceneMode mode)>;

  static AsyncOperation LoadScene(std::string_view name,
                                  LoadSceneMode mode = LoadSceneMode::Single);
  // The scene of the last Single load ("" before the first).
  static const std::string& ActiveSceneName();
  // Open scenes in load order.
  static std::vector<std::string> LoadedSceneNames();

  // Called after every completed load. Returns an id for RemoveLoadedHook.
  static int AddLoadedHook(LoadedHook hook);
  static void RemoveLoadedHook(int id);
};

namespace detail {
// LoadSceneThen: LoadScene with an action run right after this load's hooks, even when the scene
// is missing (the boot's after-load hooks).
// The frame loop's scene step: completes the loads asked before it.
void CompleteSceneLoads();
void ResetScenes();
}  // namespace detail

}  // namespace engine

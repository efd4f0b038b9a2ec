#pragma once
// Internal: the runtime's ownership of every object, the Update order, the queues of the frame,
// and the private door (ObjectAccess) through which the runtime's own modules reach object state.
// Game code never includes this.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/GameObject.h"

namespace engine::detail {

inline constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

struct WorldState {
  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned;
  std::vector<GameObject*> roots;           // live roots in order
  std::vector<Component*> live;             // Update order; null where one was destroyed
  bool liveHasHoles = false;                // some of `live` is null (CompactLive closes them)
  // Beside `live`, one entry each: set once the component's Update turned out to be the empty
  // default, so the update step passes it without touching the component.
  std::vector<unsigned char> liveQuiet;
  std::unordered_set<std::type_index> quietTypes;  // kinds of component whose Update is the default
  std::vector<Ref<Component>> starts;       // enabled since the last start step, not started yet
  std::vector<Ref<Object>> destroyRequests;
  std::string activeScene;
};

WorldState& World();

// Version numbers of the world for the caches made from it. They only grow (engine::Reset too
// moves them on), so a cache stamped with an older one knows it is out of date.
//   hierarchy: an object's active flag, parent, dying flag or live state changed
//              (GameObject::activeInHierarchy keeps its answer until then);
//   live:      a component joined or left World().live (LiveComponentsOfType);
//   liveLeft:  a component left it (or the world was reset): the lists made from it before are
//              rebuilt, while after joins alone they are only extended.
// Whoever changes those calls HierarchyChanged / LiveChanged / LiveLeft.
struct WorldVersions {
  std::uint64_t hierarchy = 1;
  std::uint64_t live = 1;
  std::uint64_t liveLeft = 1;
};
inline WorldVersions& Versions() {
  static WorldVersions versions;
  return versions;
}
inline void HierarchyChanged() { ++Versions().hierarchy; }
inline void LiveChanged() { ++Versions().live; }
inline void LiveLeft() {
  ++Versions().live;
  ++Versions().liveLeft;
}

// Everything the runtime's modules may touch inside objects and components.
struct ObjectAccess {
  using State = GameObject::State;
  // Writers of StateOf, Dying(GameObject&) and Parent call HierarchyChanged() as well.

  // A new object owned by the world. Live objects become roots of the active scene.
  static GameObject* NewObject(std::string name, State state);

  static State& StateOf(GameObject& o) { return o.state_; }
  static bool& Dying(GameObject& o) { return o.dying_; }
  static std::string& Scene(GameObject& o) { return o.scene_; }
  static std::vector<GameObject*>& Children(GameObject& o) { return o.children_; }
  static std::vector<std::unique_ptr<Component>>& Components(GameObject& o) {
    return o.components_;
  }
  static GameObject*& Parent(GameObject& o) { return o.parent_; }
  // Hangs a detached object under `parent`, or makes it a root of `scene` (internal builds).
  static void Link(GameObject& o, GameObject* parent, const std::string& scene);
  static Component* Attach(GameObject& o, std::unique_ptr<Component> c, const std::type_info& t) {
    return o.Attach(std::move(c), t);
  }

  static GameObject*& Owner(Component& c) { return c.owner_; }
  static bool& Enabled(Component& c) { return c.enabled_; }
  static bool& Awoken(Component& c) { return c.awoken_; }
  static bool& Notified(Component& c) { return c.enabledNotified_; }
  static bool& Started(Component& c) { return c.started_; }
  static bool& Dying(Component& c) { return c.dying_; }
  static std::size_t& LiveIndex(Component& c) { return c.liveIndex_; }

  static void Kill(Object& o) { o.Kill(); }

  // The steps, for the frame loop.
  static void Awake(Component& c) { c.Awake(); }
  static void OnEnable(Component& c) { c.OnEnable(); }
  static void Start(Component& c) { c.Start(); }
  static void Update(Component& c) { c.Update(); }
  static void OnDisable(Component& c) { c.OnDisable(); }
  static void OnDestroy(Component& c) { c.OnDestroy(); }
  static void OnApplicationFocus(Component& c, bool v) { c.OnApplicationFocus(v); }
  static void OnApplicationPause(Component& c, bool v) { c.OnApplicationPause(v); }
  static void OnPointerDown(Component& c) { c.OnPointerDown(); }
  static void OnPointerClick(Component& c) { c.OnPointerClick(); }
};

// Appends the pre-order list of `root`'s subtree to `out`.
void CollectTree(GameObject& root, std::vector<GameObject*>& out);

}  // namespace engine::detail

/*
 * Takes components from registration through their callbacks to deletion. Refresh compares a
 * component's flags with the state of its object and sends the callbacks that are due, while the
 * start, update and broadcast passes work on shared world lists. Callbacks may change those lists
 * and the tree at any point, hence the Refs, snapshots and index loops. Destruction leaves null
 * holes in the live list, which CompactLive closes later.
 */
#include "platform/Lifecycle.h"

#include <algorithm>

#include "platform/ComponentSnapshot.h"
#include "platform/ExceptionText.h"
#include "platform/LentList.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"

namespace engine::detail {
namespace {
using A = ObjectAccess;

// The largest size_t, which no list index reaches; it marks a component outside the live list.
constexpr std::size_t kNotLive = static_cast<std::size_t>(-1);
// OnDestroy may ask for more destruction; rounds beyond this wait for the next frame.
constexpr int kMaxDestroyRounds = 64;

void Disable(Component& component) {
  if (!A::Notified(component)) return;
  // Notified means OnEnable was sent and OnDisable is still owed. Clearing it before the call
  // keeps a nested Disable from sending OnDisable twice.
  A::Notified(component) = false;
  Call(component, "OnDisable", [&] { A::OnDisable(component); });
}

void Unregister(Component& component) {
  std::size_t& index = A::LiveIndex(component);
  auto& live = World().live;
  if (index != kNotLive && index < live.size() && live[index] == &component) {
    // The slot is emptied, not erased: erasing would shift later entries under a running
    // RunUpdates and make their stored indexes wrong.
    live[index] = nullptr;
    World().liveHasHoles = true;
    LiveLeft();
  }
  index = kNotLive;
}

// Runs the end-of-life steps of every component in `objects` that has not had them yet.
void TearDown(const std::vector<GameObject*>& objects) {
  // All components are marked dying before the first callback, so a Refresh made from a callback
  // leaves them alone. Separate passes then put every OnDisable ahead of the first OnDestroy. Refs
  // are used because a callback may end a component in the list.
  std::vector<Ref<Component>> components;
  detail::HierarchyChanged();
  for (GameObject* object : objects) {
    A::Dying(*object) = true;
    for (auto& component : A::Components(*object)) {
      if (A::Dying(*component)) continue;
      A::Dying(*component) = true;
      components.emplace_back(component.get());
    }
  }
  for (auto& ref : components)
    if (Component* c = ref.get()) Disable(*c);
  for (auto& ref : components)
    if (Component* c = ref.get()) RoutineScheduler::StopOwnedBy(*c);
  // A component that was never woken gets no OnDestroy.
  for (auto& ref : components)
    if (Component* c = ref.get(); c && A::Awoken(*c))
      Call(*c, "OnDestroy", [&] { A::OnDestroy(*c); });
}

void Detach(GameObject& object) {
  if (GameObject* parent = A::Parent(object)) {
    std::erase(A::Children(*parent), &object);
    A::Parent(object) = nullptr;
    HierarchyChanged();
  } else {
    std::erase(World().roots, &object);
  }
}

}  // namespace

// Must be called from within a catch handler, because it reads the current exception.
void LogStepFailure(Component& component, const char* step) {
  Log::Error(std::string("Exception in ") + step + " of " + component.TypeName() + " on '" +
             component.gameObject()->path() + "': " + ExceptionText(std::current_exception()));
}

// Can be repeated freely: the flags ensure that callbacks go out just for what has changed. Awake
// also runs for a disabled component if its object is active.
void Refresh(Component& component) {
  if (A::Dying(component)) return;
  GameObject& object = *A::Owner(component);
  if (!object.activeInHierarchy()) {
    Disable(component);
    if (A::StateOf(object) == A::State::Live) RoutineScheduler::StopOwnedBy(component);
    return;
  }
  if (!A::Awoken(component)) {
    // Set before the call, so that a Refresh caused by Awake itself does not wake the component
    // again.
    A::Awoken(component) = true;
    Call(component, "Awake", [&] { A::Awake(component); });
  }
  // Awake may have changed anything: look again.
  bool wanted = !A::Dying(component) && A::Enabled(component) && object.activeInHierarchy();
  if (wanted && !A::Notified(component)) {
    A::Notified(component) = true;
    // Switching off and on before Start queues a second entry; RunStarts skips it through the
    // Started flag.
    if (!A::Started(component)) World().starts.emplace_back(&component);
    Call(component, "OnEnable", [&] { A::OnEnable(component); });
  } else if (!wanted) {
    Disable(component);
  }
}

void RefreshTree(GameObject& root) {
  LentList<GameObject*> tree;
  CollectTree(root, *tree);
  // Callbacks may destroy or move objects, so the walk uses Refs to a snapshot. Objects added to
  // the tree meanwhile are not visited by this walk.
  LentList<Ref<GameObject>> objects;
  objects->assign(tree->begin(), tree->end());
  for (auto& ref : *objects) {
    GameObject* object = ref.get();
    if (object == nullptr) continue;
    for (auto& component : ComponentSnapshot(object))
      if (Component* c = component.get()) Refresh(*c);
  }
}

void Register(Component& component) {
  auto& live = World().live;
  // Lets Unregister find the slot without a search. The live and liveQuiet lists run in parallel
  // and must grow and shrink together.
  A::LiveIndex(component) = live.size();
  live.push_back(&component);
  World().liveQuiet.push_back(World().quietTypes.contains(typeid(component)) ? 1 : 0);
  LiveChanged();
}

void MakeLive(GameObject& root) { MakeLive(std::vector<GameObject*>{&root}); }

// All the trees are made live and registered before the first Awake, so a callback can already
// find components of the other roots.
void MakeLive(const std::vector<GameObject*>& roots) {
  for (GameObject* root : roots) {
    std::vector<GameObject*> tree;
    CollectTree(*root, tree);
    for (GameObject* object : tree) {
      A::StateOf(*object) = A::State::Live;
      HierarchyChanged();
      for (auto& component : A::Components(*object)) Register(*component);
    }
  }
  std::vector<Ref<GameObject>> alive(roots.begin(), roots.end());
  for (auto& root : alive)
    if (GameObject* r = root.get()) RefreshTree(*r);
}

void RunStarts() {
  auto& starts = World().starts;
  // Start may enable further components, which append to this list. The size is therefore read
  // anew each time, and they start in the same pass. A component disabled before its turn is
  // dropped, and enabling it queues it again.
  for (std::size_t i = 0; i < starts.size(); ++i) {
    Component* c = starts[i].get();
    if (c == nullptr || A::Started(*c) || !A::Notified(*c) || A::Dying(*c)) continue;
    A::Started(*c) = true;
    Call(*c, "Start", [&] { A::Start(*c); });
  }
  starts.clear();
}

void MarkQuiet(Component& component) {
  WorldState& world = World();
  // This is the dynamic type, so marking a class does not cover classes derived from it.
  // Components registered later get their mark in Register.
  const std::type_index type = typeid(component);
  if (world.quietTypes.contains(type)) return;
  // The first of its kind to show it: every live one of the kind, updating or not yet, is passed.
  world.quietTypes.insert(type);
  for (std::size_t i = 0; i < world.live.size(); ++i)
    if (world.live[i] != nullptr && std::type_index(typeid(*world.live[i])) == type) world.liveQuiet[i] = 1;
}

void RunUpdates() {
  auto& live = World().live;
  const auto& quiet = World().liveQuiet;
  // Components added during the pass are reached too, but are skipped while they have not started.
  // Compacting the list in mid-pass would move entries past the index.
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (quiet[i] != 0) continue;
    Component* c = live[i];
    if (c == nullptr || !A::Started(*c) || !A::Notified(*c) || A::Dying(*c)) continue;
    Call(*c, "Update", [&] { A::Update(*c); });
  }
}

void Broadcast(const char* step, void (*send)(Component&, bool), bool value) {
  // Targets are fixed before the first call, and each is checked again because an earlier receiver
  // may have disabled or destroyed it.
  std::vector<Ref<Component>> targets;
  for (Component* c : World().live)
    if (c != nullptr && A::Notified(*c)) targets.emplace_back(c);
  for (auto& ref : targets)
    if (Component* c = ref.get(); c && A::Notified(*c)) Call(*c, step, [&] { send(*c, value); });
}

void RequestDestroy(Object& target) { World().destroyRequests.emplace_back(&target); }

void DestroyNow(GameObject& object) {
  if (A::Dying(object)) return;
  // Callbacks may add children to dying objects: tear those down too, until nothing is new.
  std::vector<GameObject*> doomed;
  for (;;) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    // The first round marks the whole tree as dying, so later rounds pick up just what callbacks
    // have added.
    std::erase_if(tree, [](GameObject* o) { return A::Dying(*o); });
    if (tree.empty()) break;
    doomed.insert(doomed.end(), tree.begin(), tree.end());
    TearDown(tree);
  }
  // Everything torn down goes, wherever callbacks may have moved it.
  for (GameObject* o : doomed) Detach(*o);
  // Every doomed object is taken off the live list and killed before the first one is freed below,
  // so no destructor runs while a Ref can still reach another of them.
  for (GameObject* o : doomed) {
    for (auto& component : A::Components(*o)) {
      Unregister(*component);
      A::Kill(*component);
    }
    A::Kill(*o);
    A::Children(*o).clear();
  }
  WorldState& world = World();
  for (GameObject* o : doomed) world.owned.erase(o);
}

void DestroyNow(Component& component) {
  if (A::Dying(component)) return;
  A::Dying(component) = true;
  Disable(component);
  RoutineScheduler::StopOwnedBy(component);
  if (A::Awoken(component)) Call(component, "OnDestroy", [&] { A::OnDestroy(component); });
  // Must come before the erase below, which frees the component; otherwise the live list would
  // keep a dangling pointer. The search for it waits until here because callbacks may have changed
  // the object's list.
  Unregister(component);
  A::Kill(component);
  auto& list = A::Components(*A::Owner(component));
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const auto& owned) { return owned.get() == &component; });
  if (it != list.end()) list.erase(it);
}

void RunDestroyRequests() {
  auto& requests = World().destroyRequests;
  for (int round = 0; round < kMaxDestroyRounds && !requests.empty(); ++round) {
    // Taking the batch out lets callbacks queue new requests without disturbing this loop; they
    // are handled in the next round. A target that has already ended gives null and fails both
    // casts.
    auto batch = std::move(requests);
    requests.clear();
    for (auto& ref : batch) {
      Object* target = ref.get();
      if (auto* object = dynamic_cast<GameObject*>(target)) DestroyNow(*object);
      else if (auto* component = dynamic_cast<Component*>(target)) DestroyNow(*component);
    }
  }
  if (!requests.empty())
    Log::Warning("Destroy: destruction keeps asking for more; the rest waits for the next frame");
}

void CompactLive() {
  if (!World().liveHasHoles) return;
  World().liveHasHoles = false;
  auto& live = World().live;
  auto& quiet = World().liveQuiet;
  // Moves survivors forward in order: [A, null, C, null, E] becomes [A, C, E], with C's index
  // going from 2 to 1 and E's from 4 to 2.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (live[i] == nullptr) continue;
    live[kept] = live[i];
    quiet[kept] = quiet[i];
    A::LiveIndex(*live[kept]) = kept;
    ++kept;
  }
  live.resize(kept);
  quiet.resize(kept);
  // LiveComponentsOfType remembers how far it has looked by position. Without this it would resume
  // at the old position and miss components that joined afterwards.
  LiveLeft();  // places changed
}

// Appends each parent ahead of its children without clearing the list, so RefreshTree wakes
// parents first.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (GameObject* child : A::Children(root)) CollectTree(*child, out);
}

}  // namespace engine::detail

/*
 * Empties the one process-wide queue in `pump_`. PumpStep delivers entries, OnSceneLoaded discards
 * them, and Forget withdraws a dying channel's. Init ties the first two to the engine through a
 * component and a scene-loaded hook.
 */
#include "core/events/NotifierEvents.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ResetHooks.h"
#include "platform/SceneManager.h"

ENGINE_COMPONENT_NAMED(Core::NotifierEvents, "NotifierEvents") {}

namespace Core {
namespace {
const bool kResetHookAdded = (engine::AddResetHook(&NotifierEvents::OnSceneLoaded), true);

engine::Ref<NotifierEvents> thePump;
int sceneLoadedHook = -1;
}  // namespace

void NotifierEvents::Init() {
  if (thePump != nullptr) return;
  auto* object = engine::GameObject::Create("NotifierEvents");
  engine::DontDestroyOnLoad(object);
  thePump = object->AddComponent<NotifierEvents>();
  sceneLoadedHook = engine::SceneManager::AddLoadedHook(
      [](const std::string&, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void NotifierEvents::OnDestroy() {
  // Only the instance Init made owns the hook; another one leaves it alone.
  if (thePump != engine::Ref<NotifierEvents>(this)) return;
  engine::SceneManager::RemoveLoadedHook(sceneLoadedHook);
  sceneLoadedHook = -1;
}

void NotifierEvents::PumpStep() {
  State& state = pump_.state;
  // A guard, so the count also drops when a handler's exception leaves the step.
  struct Delivering {
    State& state;
    explicit Delivering(State& s) : state(s) { ++state.delivering; }
    ~Delivering() {
      // A nested step takes the count from 2 to 1 and keeps the lists, which the outer delivery
      // may still walk.
      if (--state.delivering != 0 || state.kept.empty()) return;
      // Released outside `kept`: a list's last handler may own things that die with it.
      auto released = std::move(state.kept);
      state.kept.clear();
    }
  } delivering(state);
  // The queue is read afresh for every entry: a handler may register, or destroy a channel.
  while (!state.events.Empty()) {
    // Taken out before the call, since the handler may destroy the channel or regrow the queue.
    const Pending next = state.events.Dequeue();
    next.deliver(*next.channel);
  }
}

void NotifierEvents::OnSceneLoaded() {
  Queue& events = pump_.state.events;
  while (!events.Empty()) events.Dequeue().channel->Discard();
}

void NotifierEvents::Forget(const ITypeEvent* channel) noexcept {
  Queue& events = pump_.state.events;
  if (events.Empty()) return;
  events.RemoveIf([channel](const Pending& entry) { return entry.channel == channel; });
}

}  // namespace Core

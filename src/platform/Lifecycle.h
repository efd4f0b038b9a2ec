#pragma once
// Internal: the component lifecycle. Every transition of a component goes through Refresh, which
// compares what the component is (awake? enabled-and-active?) with what it should be and raises
// exactly the missing steps. That keeps the order right however game code nests its calls
// (a component that deactivates its object from OnEnable, destroys itself in Awake, ...).
#include <string>
#include <vector>

#include "platform/World.h"

namespace engine::detail {

// Calls `step` of `component`; an exception becomes one error line:
// "Exception in <step> of <Type> on '<path>': <what>".
template <class F>
void Call(Component& component, const char* step, F&& body);
void LogStepFailure(Component& component, const char* step);

void Refresh(Component& component);
// Refresh of every component in the subtree, pre-order, over a snapshot of it.
void RefreshTree(GameObject& root);

// Puts the component into the Update order (called when its object becomes live).
void Register(Component& component);
// A finished tree (copied or loaded) becomes live: its components join the Update order and wake.
void MakeLive(GameObject& root);
// The same for the roots of a scene: all become live before the first Awake, so that each one
// can find the others.
void MakeLive(const std::vector<GameObject*>& roots);

// Frame steps.
void RunStarts();
void RunUpdates();
// The component's Update is the empty default: the update step passes it from now on.
void MarkQuiet(Component& component);
void Broadcast(const char* step, void (*send)(Component&, bool), bool value);

// Destruction.
void RequestDestroy(Object& target);
// Ends the object and its subtree now: OnDisable, routines stop, OnDestroy, Refs become null.
void DestroyNow(GameObject& object);
void DestroyNow(Component& component);
// The frame's deferred destruction step.
void RunDestroyRequests();
// Drops destroyed entries from the Update order.
void CompactLive();

template <class F>
void Call(Component& component, const char* step, F&& body) {
  try {
    body();
  } catch (...) {
    LogStepFailure(component, step);
  }
}

}  // namespace engine::detail

#pragma once
// Instantiate: copies a template -- any live object or a prefab template (Prefabs.h) -- with its
// whole subtree and components. Component fields are copied through the registry; a reference
// field that points into the copied tree is re-pointed to the corresponding copy, one that points
// outside keeps its target. The copy is named "<name>(Clone)", keeps the template's local
// position, rotation, scale and active flag, and goes under `parent` (null: a root of the active
// scene). Components of the copy wake (Awake, OnEnable) before Instantiate returns when the copy
// is active in the hierarchy; Start comes in the next frame's start step.
//
// A null template logs an error and returns null. Components of unregistered types are not copied
// (an error line names them).
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace engine {

GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);

// Copies the object the component is on and returns the copy's counterpart of it.
template <class T>
  requires std::derived_from<T, Component>
T* Instantiate(const T* original, GameObject* parent = nullptr);

template <class T>
auto Instantiate(const Ref<T>& original, GameObject* parent = nullptr) {
  return Instantiate(static_cast<const T*>(original.get()), parent);
}

namespace detail {
// The copy as a detached tree that is not live yet (no lifecycle has run); `map` receives every
// original -> copy pair. `asset` makes it a template instead of a scene object.
GameObject* CopyTree(const GameObject& original, CopyMap& map, bool asset);
// Instantiate with the map, for callers that need the counterparts.
GameObject* InstantiateWith(const GameObject* original, GameObject* parent, CopyMap& map);
}  // namespace detail

template <class T>
  requires std::derived_from<T, Component>
T* Instantiate(const T* original, GameObject* parent) {
  CopyMap map;
  if (detail::InstantiateWith(original ? original->gameObject() : nullptr, parent, map) == nullptr)
    return nullptr;
  auto it = map.find(original);
  return it == map.end() ? nullptr : dynamic_cast<T*>(it->second);
}

}  // namespace engine

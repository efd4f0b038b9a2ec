/*
 * Clones an object tree in two passes and, for Instantiate, brings the clone to life. CopyNode
 * builds the objects and components and records each original with its copy in the map; CopyTree
 * then copies the fields using that finished map. InstantiateWith names, links and wakes the
 * result.
 */
#include "platform/ObjectCopy.h"

#include <utility>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace detail {
namespace {
using A = ObjectAccess;
using Pair = std::pair<const Component*, Component*>;

GameObject* CopyNode(const GameObject& source, GameObject* parentCopy, CopyMap& map,
                     std::vector<Pair>& pairs, bool asset) {
  GameObject* copy = A::NewObject(source.name(), asset ? A::State::Asset : A::State::Building);
  copy->SetActive(source.activeSelf());
  copy->tag(source.tag());
  copy->localPosition(source.localPosition());
  copy->localScale(source.localScale());
  copy->localRotation(source.localRotation());
  if (parentCopy != nullptr) A::Link(*copy, parentCopy, "");
  map[&source] = copy;
  for (Component* component : source.components()) {
    // Looked up by the dynamic type, so the copy is created as the component's actual class.
    const ComponentType* type = ComponentRegistry::Find(typeid(*component));
    if (type == nullptr) {
      Log::Error("Instantiate: " + component->TypeName() + " on '" + source.path() +
                 "' is not registered; the copy has none");
      continue;
    }
    auto made = type->create();
    A::Enabled(*made) = component->Enabled();
    Component* added = A::Attach(*copy, std::move(made), typeid(*component));
    map[component] = added;
    pairs.emplace_back(component, added);
  }
  for (GameObject* child : source.children()) CopyNode(*child, copy, map, pairs, asset);
  return copy;
}

}  // namespace

GameObject* CopyTree(const GameObject& original, CopyMap& map, bool asset) {
  std::vector<Pair> pairs;
  GameObject* copy = CopyNode(original, nullptr, map, pairs, asset);
  // Fields wait until the whole tree is mapped: a parent's component may refer to a child that
  // CopyNode visits later, and its copy must exist before the reference can be re-pointed.
  for (auto [from, to] : pairs)
    if (const ComponentType* type = ComponentRegistry::Find(typeid(*from)))
      for (const auto& field : type->fields) field->Copy(*from, *to, map);
  return copy;
}

GameObject* InstantiateWith(const GameObject* original, GameObject* parent, CopyMap& map) {
  if (original == nullptr) {
    Log::Error("Instantiate: the template is null");
    return nullptr;
  }
  // Checked before anything is copied, so a refused call leaves no stray tree behind.
  if (parent != nullptr && A::StateOf(*parent) != A::State::Live) {
    Log::Error("Instantiate: the parent '" + parent->path() + "' is not a scene object");
    return nullptr;
  }
  GameObject* copy = CopyTree(*original, map, false);
  copy->name(original->name() + "(Clone)");
  A::Link(*copy, parent, World().activeScene);
  // Must come last: components wake here, and by now they have their copied fields, final name and
  // parent.
  MakeLive(*copy);
  return copy;
}

}  // namespace detail

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
  CopyMap map;
  return detail::InstantiateWith(original, parent, map);
}

}  // namespace engine

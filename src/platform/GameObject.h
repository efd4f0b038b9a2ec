#pragma once
// GameObject: a node of the scene tree. It has a name, a tag, an active flag, a parent and ordered
// children, a transform (local position, local scale, rotation about z in degrees) and components.
//
// Objects are owned by the runtime. Create one with GameObject::Create, copy a template with
// Instantiate (ObjectCopy.h), load them from scenes (SceneManager.h), and end them with Destroy.
//
// Activation: an object is active in the hierarchy when it and all its ancestors are active.
// Becoming active in the hierarchy wakes its components (Awake once, then OnEnable for enabled
// ones); becoming inactive disables them (OnDisable) and ends their routines.
//
// Transform: world values go through the parent chain. World position = parent's world matrix
// applied to the local position (scale, then rotation about z, then translation); world z =
// parent's world z + parent's world z scale * local z. World rotation adds up the rotations.
// lossyScale multiplies the scales (exact unless a rotated parent has a non-uniform scale).
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentCast.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

namespace engine {

class GameObject final : public Object {
 public:
  // A new empty, active object; a root of the active scene when `parent` is null.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

  // The object at `path` ("Root/Child/Grandchild", a leading "/" is allowed) from the live scene
  // roots, active or not; null when there is none. The first match by name wins at each level.
  static GameObject* Find(std::string_view path);
  // Every live root object in order (kept ones included): creation order, as moved by
  // SetSiblingIndex.
  static std::vector<GameObject*> Roots();

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Scene this object belongs to (that of its root); "DontDestroyOnLoad" for kept objects.
  const std::string& sceneName() const;

  bool activeSelf() const { return active_; }
  // False for prefab templates and objects still being built.
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (null: make it a root of the active scene) as its last
  // child. With worldPositionStays the world position, rotation and scale are kept; otherwise
  // the local values are. Parenting to itself or a descendant is refused with an error line.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Null when out of range.
  GameObject* GetChild(int index) const;
  const std::vector<GameObject*>& children() const { return children_; }
  // Index among the siblings (or among the scene roots for a root).
  int GetSiblingIndex() const;
  // Clamped to the valid range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // The descendant at a relative path ("Child/Sub"; ".." steps up); null when there is none.
  GameObject* FindChild(std::string_view path) const;
  GameObject* root();
  // True when this object is `ancestor` or lies beneath it.
  bool IsChildOf(const GameObject& ancestor) const;
  // "/Root/Child" (prefab templates: "/PrefabRoot/Child").
  std::string path() const;

  // --- transform ---
  Vec3 localPosition() const { return localPosition_; }
  void localPosition(Vec3 value) { localPosition_ = value; }
  Vec3 localScale() const { return localScale_; }
  void localScale(Vec3 value) { localScale_ = value; }
  // Degrees about z, counter-clockwise.
  float localRotation() const { return localRotation_; }
  void localRotation(float degrees) { localRotation_ = degrees; }

  Vec3 position() const;
  void position(Vec3 world);
  float rotation() const;
  void rotation(float worldDegrees);
  Vec3 lossyScale() const;
  // Local point of this object -> world, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // --- components ---
  // Adds a new T. On an object active in the hierarchy, Awake and OnEnable run before this
  // returns; Start comes before its first Update. T must be registered (ComponentRegistry.h);
  // an unregistered type works but is logged as an error once (it cannot be copied or loaded).
  template <class T>
  T* AddComponent();

  // The first component that is a T (class or interface), in the order they were added.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The same into `out` (emptied first), so that a caller can keep its room.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;

  std::vector<Component*> components() const;

 private:
  friend struct detail::ObjectAccess;
  enum class State { Building, Live, Asset };

  GameObject(std::string name, State state);
  Component* Attach(std::unique_ptr<Component> component, const std::type_info& type);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

  std::string name_;
  std::string tag_ = "Untagged";
  std::string scene_;  // meaningful for roots
  bool active_ = true;
  bool dying_ = false;  // its destruction is under way (end of frame)
  State state_;
  GameObject* parent_ = nullptr;
  // activeInHierarchy, as worked out at hierarchy version `activeVersion_` (World.h).
  mutable std::uint64_t activeVersion_ = 0;
  mutable bool activeCached_ = false;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  Vec3 localScale_{1.f, 1.f, 1.f};
  float localRotation_ = 0.f;
};

// Asks for the end of `object` (with all its children) or of one component, at the end of this
// frame: OnDisable and OnDestroy run then, routines of the ended components stop, and every Ref
// to them becomes null. Until then they keep working normally. Null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
template <class T>
void Destroy(const Ref<T>& target) {
  if (auto* object = dynamic_cast<Object*>(target.get())) {
    if (auto* go = dynamic_cast<GameObject*>(object)) Destroy(go);
    else if (auto* component = dynamic_cast<Component*>(object)) Destroy(component);
  }
}

// Keeps a root object (and everything beneath it) alive when a scene is loaded in Single mode.
// Only root scene objects can be kept: for a child this logs a warning and does nothing.
void DontDestroyOnLoad(GameObject* object);

// The first live component that is a T on an object active in the hierarchy (or on any live
// object when includeInactive), in creation order; null when there is none.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

namespace detail {
// Every live component in creation order (the runtime's Update order); null where one was
// destroyed this frame.
const std::vector<Component*>& LiveComponents();
// Changes whenever a component joins or leaves that list.
std::uint64_t LiveVersion();
// Changes whenever a component leaves it (joins only append).
std::uint64_t LiveLeftVersion();

// The live components that are a T (ComponentCast<T> gives the T), in creation order, whether
// their objects are active or not. Kept from call to call: extended when components have only
// joined the live list, made again when one has left it. The list is the runtime's: copy it
// before doing anything that may create or destroy components.
template <class T>
const std::vector<Component*>& LiveComponentsOfType() {
  static std::vector<Component*> list;
  static std::uint64_t madeAt = 0;  // versions start at 1
  static std::uint64_t leftAt = 0;
  static std::size_t looked = 0;  // entries of the live list already looked at
  if (madeAt != LiveVersion()) {
    const std::vector<Component*>& live = LiveComponents();
    if (leftAt != LiveLeftVersion() || looked > live.size()) {
      list.clear();
      looked = 0;
      leftAt = LiveLeftVersion();
    }
    for (; looked < live.size(); ++looked)
      if (live[looked] != nullptr && ComponentCast<T>(live[looked]) != nullptr) list.push_back(live[looked]);
    madeAt = LiveVersion();
  }
  return list;
}
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Template definitions.

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::derived_from<T, Component>, "AddComponent<T>: T must derive from Component");
  return static_cast<T*>(Attach(std::make_unique<T>(), typeid(T)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto* typed = detail::ComponentCast<T>(component.get())) return typed;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& component : components_)
    if (auto* typed = detail::ComponentCast<T>(component.get())) out.push_back(typed);
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (const auto& component : components_)
    if (auto* typed = detail::ComponentCast<T>(component.get())) out.push_back(typed);
  for (GameObject* child : children_) child->CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  for (const auto& component : components_)
    if (auto* typed = detail::ComponentCast<T>(component.get())) return typed;
  for (GameObject* child : children_)
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* at = this; at != nullptr; at = at->parent_)
    if (T* found = at->GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Component* component : detail::LiveComponentsOfType<T>())
    if (includeInactive || component->gameObject()->activeInHierarchy())
      out.push_back(detail::ComponentCast<T>(component));
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (Component* component : detail::LiveComponentsOfType<T>())
    if (includeInactive || component->gameObject()->activeInHierarchy())
      return detail::ComponentCast<T>(component);
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject()->GetComponent<T>();
}

}  // namespace engine

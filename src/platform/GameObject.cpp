/*
 * Keeps the tree of objects and works out what an object gets from its ancestors: activity, scene
 * and world transform. The world state owns the objects, while parent and child links are plain
 * pointers that have to change together. A change of activity or parent raises the hierarchy
 * version, which outdates the cached activity, and then RefreshTree runs the component callbacks
 * if the effective activity changed. Destroy merely queues a request for the lifecycle code.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"
#include "platform/Transform2D.h"
#include "platform/World.h"

namespace engine {
namespace {
using A = detail::ObjectAccess;

// Takes the next name off a path of names between slashes (empty ones skipped); empty when the
// path has no more.
std::string_view NextPathPart(std::string_view& rest) {
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    // Without a slash the whole rest is removed; npos + 1 would wrap to 0, remove nothing and hand
    // out the same name forever. "/Root//Child" yields "Root", then "Child", then empty.
    rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
    if (!part.empty()) return part;
  }
  return {};
}

GameObject* ChildNamed(const std::vector<GameObject*>& list, std::string_view name) {
  for (GameObject* child : list)
    if (child->name() == name) return child;
  return nullptr;
}

// Returns the list itself, so edits reach the tree. A parentless template need not be in the
// roots, so callers have to handle a failed search.
std::vector<GameObject*>& SiblingList(GameObject& object) {
  if (GameObject* parent = object.parent()) return A::Children(*parent);
  return detail::World().roots;
}

// Starts with the object's own local transform and appends each ancestor's on the way up. Null
// returns the default matrix, which position() applies for a root.
detail::Transform2D WorldMatrix(const GameObject* object) {
  detail::Transform2D m;
  for (; object != nullptr; object = object->parent())
    m = m.Then(detail::Transform2D::Local(object->localPosition(), object->localScale(),
                                          object->localRotation()));
  return m;
}

}  // namespace

namespace detail {

WorldState& World() {
  static WorldState world;
  return world;
}

const std::vector<Component*>& LiveComponents() { return World().live; }

std::uint64_t LiveVersion() { return Versions().live; }

std::uint64_t LiveLeftVersion() { return Versions().liveLeft; }

// The owning map is keyed by the raw pointer, and erasing that entry deletes the object. An object
// that is not Live stays out of the roots here.
GameObject* ObjectAccess::NewObject(std::string name, State state) {
  // make_unique cannot reach the private constructor.
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), state));
  GameObject* object = owned.get();
  World().owned.emplace(object, std::move(owned));
  if (state == State::Live) {
    World().roots.push_back(object);
    object->scene_ = World().activeScene;
  }
  return object;
}

// Appends without leaving an earlier list and without waking anything, so the object must not have
// a place in the tree yet.
void ObjectAccess::Link(GameObject& o, GameObject* parent, const std::string& scene) {
  HierarchyChanged();
  o.parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(&o);
  } else {
    World().roots.push_back(&o);
    o.scene_ = scene;
  }
}

}  // namespace detail

GameObject::GameObject(std::string name, State state) : name_(std::move(name)), state_(state) {}

GameObject::~GameObject() = default;

// The object is first a root of the active scene and then moves under the parent, local values
// untouched. If SetParent refuses, for example because the parent is a template, it stays a root
// and is still returned.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
  GameObject* object = A::NewObject(std::move(name), State::Live);
  if (parent != nullptr) object->SetParent(parent, false);
  return object;
}

// There is no backtracking: with two roots named "A", "A/B" fails if just the second has a child
// "B". Here ".." is an ordinary name, unlike in FindChild.
GameObject* GameObject::Find(std::string_view path) {
  const std::string_view first = NextPathPart(path);
  if (first.empty()) return nullptr;
  GameObject* at = ChildNamed(detail::World().roots, first);
  for (std::string_view part = NextPathPart(path); at != nullptr && !part.empty(); part = NextPathPart(path))
    at = ChildNamed(at->children_, part);
  return at;
}

std::vector<GameObject*> GameObject::Roots() { return detail::World().roots; }

// A child's own scene_ may be stale, because SetParent does not update it when the object goes
// under a parent.
const std::string& GameObject::sceneName() const {
  const GameObject* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  return top->scene_;
}

// The answer is cached per hierarchy version, and the recursion fills the ancestors' caches too.
// Code that changes active_, dying_, state_ or parent_ must therefore call HierarchyChanged before
// the next query, or the old answer is returned.
bool GameObject::activeInHierarchy() const {
  const std::uint64_t version = detail::Versions().hierarchy;
  if (activeVersion_ != version) {
    activeCached_ = active_ && !dying_ && state_ == State::Live &&
                    (parent_ == nullptr || parent_->activeInHierarchy());
    activeVersion_ = version;
  }
  return activeCached_;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  bool was = activeInHierarchy();
  active_ = active;
  detail::HierarchyChanged();
  // Switching on a child of an inactive parent changes nothing effective, so no callbacks run now;
  // they come when the parent's own refresh walks down to it.
  if (activeInHierarchy() != was) detail::RefreshTree(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Giving the current parent again does not move the object to the end of its siblings.
  if (parent == parent_) return;
  // IsChildOf counts the object itself, so this also refuses self-parenting. A cycle would make
  // every walk up the parents endless.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("SetParent: '" + path() + "' cannot become a child of its own descendant '" +
               parent->path() + "'");
    return;
  }
  if (parent != nullptr && (parent->state_ == State::Live) != (state_ == State::Live)) {
    Log::Error("SetParent: '" + path() + "' and '" + parent->path() +
               "' do not belong to the same world (scene object vs template)");
    return;
  }
  // These values depend on the old ancestors and must be read before parent_ changes. The scene is
  // copied because an object that becomes a root keeps the scene of its former root.
  Vec3 worldPosition = position();
  float worldRotation = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = activeInHierarchy();
  std::string scene = sceneName();

  if (parent_ != nullptr) std::erase(parent_->children_, this);
  else if (state_ == State::Live) std::erase(detail::World().roots, this);
  parent_ = parent;
  detail::HierarchyChanged();
  if (parent != nullptr) {
    parent->children_.push_back(this);
  } else if (state_ == State::Live) {
    detail::World().roots.push_back(this);
    scene_ = scene;
  }

  if (worldPositionStays) {
    // parent_ is already the new one, so the setter subtracts the new parent's rotation: world 90
    // under a parent at 30 stores 60.
    rotation(worldRotation);
    Vec3 parentScale = parent ? parent->lossyScale() : Vec3{1.f, 1.f, 1.f};
    auto divide = [](float a, float b) { return b != 0.f ? a / b : a; };
    // World scale 4 under a parent scale of 2 becomes local 2. On an axis where the parent's scale
    // is 0, the world value is stored undivided.
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
    position(worldPosition);
  }
  // Comes last so that callbacks see the finished links and transform.
  if (activeInHierarchy() != wasActive) detail::RefreshTree(*this);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int GameObject::GetSiblingIndex() const {
  auto& list = SiblingList(const_cast<GameObject&>(*this));
  auto it = std::find(list.begin(), list.end(), this);
  // An object missing from the list also reports 0.
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = SiblingList(*this);
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts positions after removal: moving A to 1 in [A, B, C] gives [B, A, C]. The huge
  // index of SetAsLastSibling is clamped to 2 here, giving [B, C, A].
  int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + clamped, this);
}

// An empty path returns this object, and ".." from a root returns null.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  for (std::string_view part = NextPathPart(path); !part.empty(); part = NextPathPart(path)) {
    at = part == ".." ? at->parent_ : ChildNamed(at->children_, part);
    if (at == nullptr) return nullptr;
  }
  return const_cast<GameObject*>(at);
}

GameObject* GameObject::root() {
  GameObject* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  return top;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* at = this; at != nullptr; at = at->parent_)
    if (at == &ancestor) return true;
  return false;
}

std::string GameObject::path() const {
  std::vector<const GameObject*> chain;
  std::size_t length = 0;
  for (const GameObject* at = this; at != nullptr; at = at->parent_) {
    chain.push_back(at);
    // One slash plus the name for each level: "/Root/Child" needs 5 + 6 = 11 characters.
    length += 1 + at->name_.size();
  }
  std::string out;
  out.reserve(length);
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) out.append("/").append((*at)->name_);
  return out;
}

Vec3 GameObject::position() const { return WorldMatrix(parent_).Apply(localPosition_); }

void GameObject::position(Vec3 world) {
  // The local position lives in the parent's space, so the object's own rotation and scale play no
  // part.
  localPosition_ = WorldMatrix(parent_).Inverse().Apply(world);
}

float GameObject::rotation() const {
  float sum = 0.f;
  for (const GameObject* at = this; at != nullptr; at = at->parent_) sum += at->localRotation_;
  return sum;
}

void GameObject::rotation(float worldDegrees) {
  localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.f);
}

Vec3 GameObject::lossyScale() const {
  Vec3 scale{1.f, 1.f, 1.f};
  for (const GameObject* at = this; at != nullptr; at = at->parent_)
    scale = {scale.x * at->localScale_.x, scale.y * at->localScale_.y,
             scale.z * at->localScale_.z};
  return scale;
}

Vec3 GameObject::TransformPoint(Vec3 local) const { return WorldMatrix(this).Apply(local); }

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  return WorldMatrix(this).Inverse().Apply(world);
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  for (const auto& component : components_) out.push_back(component.get());
  return out;
}

// The owner must be set before Refresh, which reads it to judge activity. On an object that is not
// Live, registration and Awake wait for MakeLive.
Component* GameObject::Attach(std::unique_ptr<Component> component, const std::type_info& type) {
  ComponentRegistry::RequireRegistered(type);
  Component* raw = component.get();
  A::Owner(*raw) = this;
  components_.push_back(std::move(component));
  if (state_ == State::Live) {
    detail::Register(*raw);
    detail::Refresh(*raw);
  }
  return raw;
}

void Destroy(GameObject* object) {
  if (object != nullptr) detail::RequestDestroy(*object);
}

void Destroy(Component* component) {
  if (component != nullptr) detail::RequestDestroy(*component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr || A::StateOf(*object) != A::State::Live) return;
  if (object->parent() != nullptr) {
    Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->path() + "'");
    return;
  }
  // Marking the root is enough, since descendants get their scene name from it.
  A::Scene(*object) = detail::kKeptSceneName;
}

}  // namespace engine

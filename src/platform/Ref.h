#pragma once
// Ref<T>: the way game code holds on to a runtime object (a GameObject or any component type,
// interfaces included).
//
//   Ref<Plate> plate = go->GetComponent<Plate>();
//   ...frames later...
//   if (plate != nullptr) plate->Count++;
//
// Rules:
// - A Ref never owns its target; the runtime does.
// - Destroy(x) is carried out at the end of the frame; until then Refs to x still work. After it,
//   every Ref to x is false and compares equal to nullptr, and get() returns nullptr.
// - Two Refs are equal when they name the same object (whether it is still alive or not), so a
//   Ref is a stable map key; std::hash<Ref<T>> hashes that identity.
// - Pointers handed out by the runtime (gameObject(), GetComponent, ...) stay valid until the
//   end of the current frame; keep a Ref to hold on to something across frames.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  // From a live runtime object (or nullptr).
  template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object>
  Ref(U* target) : token_(target ? target->lifeToken() : nullptr), ptr_(target) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : token_(other.token_), ptr_(other.ptr_) {}

  // Any runtime object seen as T (for interfaces a component implements): null when it is not a T.
  static Ref Of(Object* target) {
    T* typed = dynamic_cast<T*>(target);
    return typed ? Ref(target->lifeToken(), typed) : Ref();
  }

  T* get() const { return alive() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return alive(); }

  // The same object seen as another type (dynamic cast): null when it is not a U or is gone.
  template <class U>
  Ref<U> As() const {
    if (!alive()) return {};
    U* typed = dynamic_cast<U*>(ptr_);
    return typed ? Ref<U>(token_, typed) : Ref<U>();
  }

  // Identity of the target (stable after its death); null for an empty Ref.
  const void* identity() const { return token_.get(); }
  // Names no object at all (a Ref whose target is gone still names it).
  bool empty() const { return token_ == nullptr; }

  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return a.identity() == b.identity();
  }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  template <class U>
  friend class Ref;

  Ref(std::shared_ptr<detail::LifeToken> token, T* ptr) : token_(std::move(token)), ptr_(ptr) {}
  bool alive() const { return token_ && token_->object != nullptr; }

  std::shared_ptr<detail::LifeToken> token_;
  T* ptr_ = nullptr;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
    return std::hash<const void*>()(ref.identity());
  }
};

#pragma once
// The common base of everything the runtime owns: game objects and their components.
//
// An Object carries a creation serial (the runtime's global creation order, used for the order
// of Update and for tie-breaks) and a life token shared with every Ref that names it. The token is
// cleared when the object is really destroyed (at the end of the frame in which Destroy was asked),
// and from then on those Refs compare equal to nullptr.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

namespace detail {
struct ObjectAccess;

// Shared between an object and every Ref to it; `object` becomes null when the object dies.
struct LifeToken {
  Object* object = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Position in the runtime's creation order (smaller = created earlier).
  std::uint64_t serial() const { return serial_; }

  const std::shared_ptr<detail::LifeToken>& lifeToken() const { return token_; }

 protected:
  Object();

 private:
  friend struct detail::ObjectAccess;
  void Kill() { token_->object = nullptr; }

  std::shared_ptr<detail::LifeToken> token_;
  std::uint64_t serial_;
};

}  // namespace engine

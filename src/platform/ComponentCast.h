#pragma once
// Internal: the runtime's "is this component a T, and where is its T part" (GetComponent,
// FindObjectsOfType and the like ask it for every component they look at).
//
// A dynamic_cast walks the component's bases and compares type names as strings; yet the answer
// depends only on the component's concrete type. So it is worked out once per concrete type and
// T, and remembered: after that a lookup is one read of the type and a probe in a small table.
// The tables live for the whole process (a type's answer never changes). The runtime's objects
// belong to the main thread, and so do these tables.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
class Component;
}

namespace engine::detail {

// Concrete type -> offset of its T part from its Component part, or kNotA.
class CastTable {
 public:
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

  // False when `type` has not been asked about yet.
  bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
    if (slots_.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.type == type) {
        offset = slot.offset;
        return true;
      }
      if (slot.type == nullptr) return false;
    }
  }
  void Insert(const std::type_info* type, std::ptrdiff_t offset);

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  static std::size_t Hash(const std::type_info* type) {
    const auto bits = reinterpret_cast<std::uintptr_t>(type);
    return static_cast<std::size_t>((bits >> 3) ^ (bits >> 12));
  }
  void Place(Slot slot);

  std::vector<Slot> slots_;  // open addressing; the size is a power of two, at most half full
  std::size_t used_ = 0;
};

// `component` as a T (a component class or an interface it implements), or null.
template <class T, class C>
  requires std::is_same_v<std::remove_const_t<C>, Component>
auto* ComponentCast(C* component) {
  using Out = std::conditional_t<std::is_const_v<C>, const T, T>;
  if constexpr (std::is_same_v<T, Component>) {
    return component;
  } else {
    if (component == nullptr) return static_cast<Out*>(nullptr);
    static CastTable table;
    const std::type_info* type = &typeid(*component);
    std::ptrdiff_t offset = 0;
    if (!table.Find(type, offset)) {
      const auto* typed = dynamic_cast<const T*>(component);
      offset = typed == nullptr ? CastTable::kNotA
                                : reinterpret_cast<const char*>(typed) -
                                      reinterpret_cast<const char*>(component);
      table.Insert(type, offset);
    }
    if (offset == CastTable::kNotA) return static_cast<Out*>(nullptr);
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<Out*>(component);
    } else {
      using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
      return reinterpret_cast<Out*>(reinterpret_cast<Byte*>(component) + offset);
    }
  }
}

}  // namespace engine::detail

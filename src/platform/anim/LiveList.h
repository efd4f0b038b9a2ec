#pragma once
// The enabled components of one kind, in creation order: what a system (animators, particles)
// steps every frame. Components add themselves in OnEnable and leave in OnDisable; destroyed
// ones drop out on their own.
#include <algorithm>
#include <vector>

#include "platform/Ref.h"

namespace engine {

template <class T>
class LiveList {
 public:
  void Add(T* item) {
    Remove(item);
    auto at = std::find_if(items_.begin(), items_.end(), [item](const Ref<T>& other) {
      return other != nullptr && other->serial() > item->serial();
    });
    items_.insert(at, Ref<T>(item));
  }

  void Remove(T* item) {
    std::erase_if(items_, [item](const Ref<T>& other) { return other == nullptr || other == item; });
  }

  // A copy, so that stepping one item may add or remove others. The copy is kept in a buffer of
  // the list's own (it allocates only when the list outgrows it), valid until the next Snapshot:
  // a system steps its items once a frame and never from inside that loop.
  const std::vector<Ref<T>>& Snapshot() {
    std::erase_if(items_, [](const Ref<T>& item) { return item == nullptr; });
    snapshot_.assign(items_.begin(), items_.end());
    return snapshot_;
  }

 private:
  std::vector<Ref<T>> items_;
  std::vector<Ref<T>> snapshot_;
};

}  // namespace engine

#pragma once
// Internal: the components of an object as they were when taken, for sending a step to each of
// them while the steps may add, remove or destroy components (a removed one reads as null).
//
//   for (const Ref<Component>& ref : ComponentSnapshot(object))
//     if (Component* c = ref.get(); c != nullptr && c->isActiveAndEnabled()) ...
//
// The list is lent (LentList.h): taking a snapshot allocates nothing once the pool is warm.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LentList.h"
#include "platform/Ref.h"

namespace engine::detail {

class ComponentSnapshot {
 public:
  // Null: an empty snapshot.
  explicit ComponentSnapshot(const GameObject* object);

  std::vector<Ref<Component>>::const_iterator begin() const { return list_->begin(); }
  std::vector<Ref<Component>>::const_iterator end() const { return list_->end(); }

 private:
  LentList<Ref<Component>> list_;
};

}  // namespace engine::detail

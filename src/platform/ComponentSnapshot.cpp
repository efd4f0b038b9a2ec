/*
 * Copies an object's component pointers into a lent list of Refs; a null object leaves it empty.
 */
#include "platform/ComponentSnapshot.h"

#include "platform/World.h"

namespace engine::detail {

ComponentSnapshot::ComponentSnapshot(const GameObject* object) {
  if (object == nullptr) return;
  for (const auto& component : ObjectAccess::Components(const_cast<GameObject&>(*object)))
    list_->emplace_back(component.get());
}

}  // namespace engine::detail

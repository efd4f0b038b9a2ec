/*
 * Registers the group's authored fields and checks its layer name on waking.
 */
#include "platform/SortingGroup.h"

#include "platform/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(SortingGroup) {
  type.Field("sortingLayerName", &SortingGroup::sortingLayerName)
      .Field("sortingOrder", &SortingGroup::sortingOrder);
}

// The index is discarded; the call is made for its error line, which names this object.
void SortingGroup::Awake() { SortingLayers::IndexOf(sortingLayerName, gameObject()); }

}  // namespace engine

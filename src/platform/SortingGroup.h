#pragma once
// SortingGroup: makes every renderer beneath it (its own object's included) sort as one unit.
// The whole group is placed among the other renderers by the group's sorting layer and order
// and its object's depth; inside the group, its renderers sort among themselves by their own
// layers and orders. Groups nest: an inner group is one unit inside the outer one. A disabled
// group, or one on an inactive object, groups nothing.
#include <string>

#include "platform/Component.h"
#include "platform/SortingLayers.h"

namespace engine {

class SortingGroup final : public Component {
 public:
  std::string sortingLayerName = SortingLayers::kDefault;
  int sortingOrder = 0;

 protected:
  void Awake() override;
};

}  // namespace engine

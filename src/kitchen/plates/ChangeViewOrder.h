#pragma once
// ChangeViewOrder: the drawing order of the food on a plate. While the food sits in its place,
// its container (the node the plate's FoodAtPlace names) draws as one sorting group, at
// `_startOrder` on the layer `_layerName`, above the plate; while it is carried, the group is
// off and the food's parts draw by themselves. The group is added to the container the first
// time it is needed.
//
// `_plate` is the Plate on the same object when the scene sets none; the component listens to
// its FoodAtPlace from creation to destruction (add it after the plate when building in code).
#include <string>

#include "kitchen/plates/Plate.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class ChangeViewOrder : public engine::Component {
 public:
  int _startOrder = 5;
  std::string _layerName = "Food";
  engine::Ref<Plate> _plate;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnFoodAtPlace(engine::GameObject* container, bool inPlace);
};

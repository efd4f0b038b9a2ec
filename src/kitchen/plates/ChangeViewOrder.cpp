/*
 * Switches a sorting group on the food's container on or off as the plate reports the food in
 * place or away, creating the group on first need and reusing it afterwards.
 */
#include "kitchen/plates/ChangeViewOrder.h"

#include "platform/ComponentRegistry.h"
#include "platform/SortingGroup.h"

ENGINE_COMPONENT(ChangeViewOrder) {
  type.Field("_startOrder", &ChangeViewOrder::_startOrder)
      .Field("_layerName", &ChangeViewOrder::_layerName)
      .Field("_plate", &ChangeViewOrder::_plate);
}

void ChangeViewOrder::Awake() {
  if (!_plate) _plate = GetComponent<Plate>();
  if (_plate) _plate->FoodAtPlace.Subscribe(Core::Handler(this, &ChangeViewOrder::OnFoodAtPlace));
}

void ChangeViewOrder::OnDestroy() {
  if (_plate) _plate->FoodAtPlace.Unsubscribe(Core::Handler(this, &ChangeViewOrder::OnFoodAtPlace));
}

void ChangeViewOrder::OnFoodAtPlace(engine::GameObject* container, bool inPlace) {
  if (container == nullptr) return;
  auto* group = container->GetComponent<engine::SortingGroup>();
  // Order and layer are set only on a group created here; one the container already has keeps its
  // own settings.
  if (group == nullptr) {
    group = container->AddComponent<engine::SortingGroup>();
    group->sortingOrder = _startOrder;
    group->sortingLayerName = _layerName;
    engine::SortingLayers::IndexOf(_layerName, container);  // reports an unknown layer
  }
  group->Enabled(inPlace);
}

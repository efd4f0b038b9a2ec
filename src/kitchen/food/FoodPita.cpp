/*
 * Places pita fillings in two groups: ordinary ones stack from `_placeContent` in steps of
 * `_offsetFilling`, unusual ones share a separate node. TryAddFilling checks order and repeats,
 * lets FoodCookableBase accept and attach the filling, and only then positions it, since the
 * position depends on the updated count.
 */
#include "kitchen/food/FoodPita.h"

#include <algorithm>

#include "kitchen/food/FoodFieldCodecs.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(FoodPita) {
  type.Base<FoodCookableBase>()
      .Field("staticOrder", &FoodPita::staticOrder)
      .Field("stateFrontPosition", &FoodPita::stateFrontPosition)
      .Field("unusualFillingPosition", &FoodPita::unusualFillingPosition)
      .Field("unusualFillingType", &FoodPita::unusualFillingType);
}

namespace {

bool Listed(const std::vector<Ingredient>& list, Ingredient ingredient) {
  return std::find(list.begin(), list.end(), ingredient) != list.end();
}

}  // namespace

void FoodPita::Awake() {
  // Recorded before any filling is added, so that TryAddFilling can return `_top` to it.
  if (_top) stateFrontPosition = _top->gameObject()->localPosition();
  FoodCookableBase::Awake();
}

bool FoodPita::TryAddFilling(FoodSimple* filling, bool /*ignoreState*/) {
  if (filling == nullptr) return false;
  const bool unusual = Listed(unusualFillingType, filling->_ingredient);
  if (staticOrder) {
    const auto first =
        std::find(_optionsFillings.begin(), _optionsFillings.end(), filling->FoodType());
    // The role's first index in the list must equal the number of fillings already lying. With one
    // filling on the pita, the role at index 1 passes and the role at index 0 is refused.
    if (first == _optionsFillings.end() ||
        static_cast<std::size_t>(first - _optionsFillings.begin()) != _fillings.size())
      return false;
  }
  if (unusual && Listed(Ingredients(), filling->_ingredient)) return false;
  // Passes false whatever the caller asked, so the cooking state is enforced for a pita.
  if (!FoodCookableBase::TryAddFilling(filling, false)) return false;

  if (_top) _top->gameObject()->localPosition(stateFrontPosition);
  auto* render = filling->GetComponent<engine::SpriteRenderer>();
  if (render != nullptr && _top) render->sortingLayerName = _top->sortingLayerName;
  const int count = static_cast<int>(_fillings.size());
  engine::GameObject* object = filling->gameObject();
  if (unusual) {
    if (unusualFillingPosition) object->SetParent(unusualFillingPosition.get());
    object->localPosition({0.f, 0.f, 0.f});
    // The count includes this filling, so an unusual filling added second gets order 12, and a
    // later one is ordered higher.
    if (render != nullptr) render->sortingOrder = count + 10;
  } else {
    const std::vector<FoodSimple*> lying = Fillings();
    const auto unusualCount = std::count_if(lying.begin(), lying.end(), [&](FoodSimple* f) {
      return Listed(unusualFillingType, f->_ingredient);
    });
    const engine::Vec3 start = _placeContent ? _placeContent->localPosition() : engine::Vec3{};
    // Counts only ordinary fillings, less the new one, so a sauce leaves no gap in the stack. With
    // three lying, one of them unusual, the factor is 3 - 1 - 1 = 1, one step from the start; the
    // first ordinary filling sits at the start itself.
    object->localPosition(start + _offsetFilling * static_cast<float>(count - 1 - unusualCount));
  }
  return true;
}

/*
 * Swaps in the filled looks of a biscuit and attaches fillings by role. TryAddFilling does the
 * whole job itself, without calling the inherited version, so parenting, interactivity, the
 * `_fillings` entry and the collider are all handled here. State runs the inherited change first
 * and then adjusts the result when something lies on the biscuit.
 */
#include "kitchen/food/FoodBiscuitBase.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(FoodBiscuitBase) {
  type.Base<FoodCookableBase>()
      .Field("_additionalOffsetFilling", &FoodBiscuitBase::_additionalOffsetFilling)
      .Field("_offsetFillingTransform", &FoodBiscuitBase::_offsetFillingTransform)
      .Field("_rawFull", &FoodBiscuitBase::_rawFull)
      .Field("_cookedFull", &FoodBiscuitBase::_cookedFull);
}

void FoodBiscuitBase::State(StateCookable state) {
  FoodCookableBase::State(state);
  // An empty biscuit keeps the plain sprite set by the inherited State; a filled one gets its full
  // sprite afterwards, so this must stay after that call.
  if (_fillings.empty()) return;
  switch (state) {
    case StateCookable::Raw:
      if (_selfRender) _selfRender->sprite = _rawFull;
      break;
    case StateCookable::Сooked:
      if (_selfRender) _selfRender->sprite = _cookedFull;
      break;
    case StateCookable::Burnt:
      ClearView();
      break;
  }
}

void FoodBiscuitBase::ClearView() {
  FoodWithFilling::ClearView();
  if (!_additionalOffsetFilling) return;
  // The loop walks a local list of the children, so destroying them cannot disturb the iteration.
  const std::vector<engine::GameObject*> children = _additionalOffsetFilling->children();
  for (engine::GameObject* child : children) engine::Destroy(child);
}

bool FoodBiscuitBase::TryAddFilling(FoodSimple* filling, bool ignoreState) {
  if (filling == nullptr) return false;
  const ::FoodType type = filling->FoodType();
  // `ignoreState` lifts only these cooking rules; the role must still be listed and not yet taken.
  if (!ignoreState) {
    const StateCookable state = State();
    if (state == StateCookable::Burnt) return false;
    if (state == StateCookable::Сooked && type != ::FoodType::Powdering) return false;
    if (state == StateCookable::Raw && type == ::FoodType::Powdering) return false;
  }
  if (std::find(_optionsFillings.begin(), _optionsFillings.end(), type) == _optionsFillings.end())
    return false;
  // Compares roles, not ingredients: two different powderings cannot lie on one biscuit.
  for (FoodSimple* lying : Fillings())
    if (lying->FoodType() == type) return false;

  engine::GameObject* holder = gameObject();
  if (type == ::FoodType::Interlayer) {
    if (_selfRender) _selfRender->sprite = _rawFull;
    if (_offsetFillingTransform) holder = _offsetFillingTransform.get();
  } else if (type == ::FoodType::Powdering) {
    if (_additionalOffsetFilling) holder = _additionalOffsetFilling.get();
  }
  engine::GameObject* object = filling->gameObject();
  object->SetParent(holder);
  // Position and scale are local, so they are set after the new parent is in place.
  object->localPosition({0.f, 0.f, 0.f});
  object->localScale({1.f, 1.f, 1.f});
  // A filling that lies on the biscuit must not start a drag of its own.
  filling->Interactive(false);
  _fillings.emplace_back(filling);
  RefitCollider();
  return true;
}

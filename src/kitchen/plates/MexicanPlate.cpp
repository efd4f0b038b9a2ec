/*
 * Lets a plate collect fillings before its base by using a temporary holder as its food. TryTake
 * filters out what may not lie here, sends the first base to TakeBase and leaves the rest to
 * Plate::TryTake, making a holder first if the plate is empty. `_food`, `_wrapperFood` and
 * `_normalBase` have to agree: while a holder lies here it is the food and `_normalBase` is false.
 */
#include "kitchen/plates/MexicanPlate.h"

#include "kitchen/food/FoodCookableBase.h"
#include "kitchen/food/FoodSimpleCookable.h"
#include "platform/ComponentRegistry.h"
#include "platform/ObjectCopy.h"
#include "platform/SpriteRenderer.h"

ENGINE_COMPONENT(MexicanPlate) {
  type.Base<Plate>()
      .Field("_wrapperFood", &MexicanPlate::_wrapperFood)
      .Field("_normalBase", &MexicanPlate::_normalBase)
      .Field("isFirstLine", &MexicanPlate::isFirstLine)
      .Field("_wrapperTemplate", &MexicanPlate::_wrapperTemplate);
}

namespace {
constexpr const char* kFirstLineLayer = "FoodFirstLine";
}  // namespace

bool MexicanPlate::TryTake(Draggable* draggable) {
  if (!Interactive) return false;
  // A failed cast gives null, so each pointer also serves as the test for its type.
  auto* simple = dynamic_cast<FoodSimpleCookable*>(draggable);
  auto* base = dynamic_cast<FoodCookableBase*>(draggable);
  if (!_normalBase && !((simple != nullptr && simple->State() == StateCookable::Сooked) || base))
    return false;
  if (base != nullptr && base->State() != StateCookable::Сooked) return false;
  if (!_normalBase && simple != nullptr && simple->Ingredient() == Ingredient::MexicanHen)
    return false;

  if (base != nullptr && !_normalBase) return TakeBase(base);

  WrapperFood* madeNow = nullptr;
  if (!_food && !_wrapperFood) {
    // Only a drop on this plate makes a holder: every plate of the row is asked in turn.
    if (!PlaceForDraggable::TryTake(draggable)) return false;
    madeNow = PutNewWrapper();
  }
  if (!Plate::TryTake(draggable)) {
    // Only a holder made during this call is removed; an older one may already carry fillings.
    if (madeNow != nullptr) TakeBackWrapper(madeNow);
    return false;
  }
  if (isFirstLine) MoveToFirstLine();
  return true;
}

bool MexicanPlate::TakeBase(Draggable* base) {
  // The holder is lifted out of `_food` so that the plate counts as empty and can take the base as
  // its food. A refusal puts it back.
  _food = nullptr;
  if (!Plate::TryTake(base)) {
    _food = _wrapperFood;
    return false;
  }
  _normalBase = true;
  if (_wrapperFood) {
    for (FoodSimple* filling : _wrapperFood->FoodSimple()) {
      if (auto* renderer = filling->GetComponent<engine::SpriteRenderer>())
        renderer->sortingOrder = 0;
      // Plate's version is called directly, so the fillings skip this class's checks, which they
      // passed when first dropped.
      Plate::TryTake(filling);
    }
    // Destroyed only after the loop, once the fillings have had their chance to move to the base.
    engine::Destroy(_wrapperFood->gameObject());
    _wrapperFood = nullptr;
  }
  if (isFirstLine) MoveToFirstLine();
  return true;
}

WrapperFood* MexicanPlate::PutNewWrapper() {
  if (!_wrapperTemplate) return nullptr;
  WrapperFood* wrapper = engine::Instantiate(_wrapperTemplate);
  if (wrapper == nullptr) return nullptr;
  engine::GameObject* object = wrapper->gameObject();
  object->SetActive(true);  // a template kept inactive in the scene gives an inactive copy
  object->position(gameObject()->position());
  // Calls Plate's version, since this class's TryTake is what led here.
  if (!Plate::TryTake(wrapper)) {
    engine::Destroy(object);
    return nullptr;
  }
  _wrapperFood = wrapper;
  return wrapper;
}

void MexicanPlate::TakeBackWrapper(WrapperFood* wrapper) {
  SetDefaultDraggableZone();
  // This clears `_wrapperFood`, which is why the holder comes in as a parameter.
  SwitchTo(State::Free);
  // Sent before the holder is destroyed; ChangeViewOrder turns the container's sorting group off
  // on it.
  FoodAtPlace.Register(Content(), false);
  engine::Destroy(wrapper->gameObject());
}

void MexicanPlate::SwitchTo(State newState) {
  Plate::SwitchTo(newState);
  switch (newState) {
    case State::Free:
    case State::Release:
      _normalBase = false;
      _wrapperFood = nullptr;
      break;
    case State::Busy:
      if (isFirstLine) MoveToFirstLine();
      break;
    default:
      break;
  }
}

void MexicanPlate::MoveToFirstLine() {
  const auto renderers = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
  // With the plate's own renderer at index 0, a base at 1 and a filling at 2, the last two change
  // layer. An empty list skips the loop.
  for (std::size_t i = 1; i < renderers.size(); ++i) renderers[i]->sortingLayerName = kFirstLineLayer;
}

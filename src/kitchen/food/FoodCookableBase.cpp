/*
 * Moves a filled base through its cooking states and keeps what lies on it in step. State stores
 * the new state, then dresses the base and, through ShowFillingsFor, its fillings; TryAddFilling
 * decides what may be added and gives an accepted filling its look. Setting a state again repeats
 * its effects, including any achievement registration.
 */
#include "kitchen/food/FoodCookableBase.h"

#include "data/achievements/AchievementController.h"
#include "kitchen/food/FooFeelingViewType.h"
#include "kitchen/food/WarningPulse.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(FoodCookableBase) {
  type.Base<FoodWithFilling>()
      .Field("_raw", &FoodCookableBase::_raw)
      .Field("_cooked", &FoodCookableBase::_cooked)
      .Field("_burnt", &FoodCookableBase::_burnt)
      .Field("_stateCookable", &FoodCookableBase::_stateCookable)
      .Field("_render", &FoodCookableBase::_render)
      .Field("EnableCookableState", &FoodCookableBase::EnableCookableState);
}

void FoodCookableBase::Awake() {
  FoodWithFilling::Awake();
  // A renderer that is already set wins; the object's own is only the fallback.
  if (!_render) _render = GetComponent<engine::SpriteRenderer>();
  RefitCollider();
}

void FoodCookableBase::State(StateCookable state) {
  _stateCookable = state;
  switch (state) {
    case StateCookable::Raw:
      if (_render) _render->sprite = _raw;
      ShowFillingsFor(state);
      break;
    case StateCookable::Сooked:
      ShowFillingsFor(state);
      if (_render) _render->sprite = _cooked;
      // This follows ShowFillingsFor, so a FoodSimpleCookable filling puts its own `_cooked`
      // sprite over the view chosen there. It also registers FoodGriddleGood itself: a base with
      // two such fillings registers it three times.
      for (FoodSimple* filling : Fillings())
        if (auto* cookable = dynamic_cast<ICookable*>(filling))
          cookable->State(StateCookable::Сooked);
      if (auto* a = AchievementController::Instate())
        a->Register(EventAchievementType::FoodGriddleGood);
      break;
    case StateCookable::Burnt:
      ShowFillingsFor(state);
      if (_render) _render->sprite = _burnt;
      if (auto* a = AchievementController::Instate()) a->Register(EventAchievementType::BurnFood);
      SetGarbage();
      break;
  }
}

void FoodCookableBase::ShowFillingsFor(StateCookable state) {
  for (FoodSimple* filling : Fillings()) {
    const auto* view = filling->GetComponent<FooFeelingViewType>();
    auto* render = filling->GetComponent<engine::SpriteRenderer>();
    if (view == nullptr || render == nullptr) continue;
    // Without an entry for this base and state, the filling keeps its present sprite.
    if (engine::SpritePtr sprite = view->View(_ingredient, state)) render->sprite = sprite;
  }
}

void FoodCookableBase::Warning() { StartRoutine(WarningPulse::Run(_render)); }

bool FoodCookableBase::TryAddFilling(FoodSimple* filling, bool ignoreState) {
  if (filling == nullptr) return false;
  if (!ignoreState && State() != EnableCookableState) return false;
  // Refusals come before the base form, which re-parents the filling, so a refused one stays as it
  // was.
  if (HoldsIngredient(filling->_ingredient)) return false;
  if (!FoodWithFilling::TryAddFilling(filling, false)) return false;
  ShowViewFor(*filling, _ingredient);
  return true;
}

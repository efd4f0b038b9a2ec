/*
 * Switches a single food's sprite as it cooks and reports the result: cooked and burnt each
 * register an achievement event, and burnt also turns the food into garbage. It keeps no timer;
 * the griddle calls State when its own time runs out.
 */
#include "kitchen/food/FoodSimpleCookable.h"

#include "data/achievements/AchievementController.h"
#include "kitchen/food/WarningPulse.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(FoodSimpleCookable) {
  type.Base<FoodSimple>()
      .Field("_raw", &FoodSimpleCookable::_raw)
      .Field("_cooked", &FoodSimpleCookable::_cooked)
      .Field("_burnt", &FoodSimpleCookable::_burnt)
      .Field("_stateCookable", &FoodSimpleCookable::_stateCookable)
      .Field("_render", &FoodSimpleCookable::_render);
}

ENGINE_COMPONENT(FoodNoodleBase) { type.Base<FoodSimpleCookable>(); }

void FoodSimpleCookable::Awake() {
  FoodSimple::Awake();
  // Replaces any renderer set earlier, unlike FoodCookableBase, which keeps one.
  _render = GetComponent<engine::SpriteRenderer>();
}

void FoodSimpleCookable::State(StateCookable state) {
  _stateCookable = state;
  switch (state) {
    case StateCookable::Raw:
      if (_render) _render->sprite = _raw;
      break;
    case StateCookable::Сooked:
      if (_render) _render->sprite = _cooked;
      // The refit has to follow the sprite change, because the collider is fitted to the sprites.
      RefitCollider();
      if (auto* a = AchievementController::Instate())
        a->Register(EventAchievementType::FoodGriddleGood);
      break;
    case StateCookable::Burnt:
      if (_render) _render->sprite = _burnt;
      RefitCollider();
      if (auto* a = AchievementController::Instate()) a->Register(EventAchievementType::BurnFood);
      SetGarbage();
      break;
  }
}

void FoodSimpleCookable::Warning() { StartRoutine(WarningPulse::Run(_render)); }

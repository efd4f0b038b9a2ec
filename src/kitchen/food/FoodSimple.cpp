/*
 * Registers the role and ingredient inherited from Food, because the registered base is Draggable.
 */
#include "kitchen/food/FoodSimple.h"

#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(FoodSimple) {
  type.Base<Draggable>()
      .Field("_foodType", &FoodSimple::_foodType)
      .Field("_ingredient", &FoodSimple::_ingredient);
}

/*
 * Registers the cup's `offset` on top of the FoodSimple fields.
 */
#include "kitchen/food/FoodCup.h"

#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(FoodCup) { type.Base<FoodSimple>().Field("offset", &FoodCup::offset); }

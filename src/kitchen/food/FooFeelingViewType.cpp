/*
 * Looks a filling's sprite up by linear search in an authored list, so the order of entries
 * decides between duplicates.
 */
#include "kitchen/food/FooFeelingViewType.h"

#include "kitchen/food/FoodFieldCodecs.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(FooFeelingViewType) { type.Field("_listView", &FooFeelingViewType::_listView); }

// Ignores the entries' state: with a raw and a cooked entry for one ingredient, the earlier one
// wins.
engine::SpritePtr FooFeelingViewType::View(Ingredient ingredient) const {
  for (const auto& view : _listView)
    if (view.ingredient == ingredient) return view.sprite;
  return nullptr;
}

engine::SpritePtr FooFeelingViewType::View(Ingredient ingredient, StateCookable state) const {
  for (const auto& view : _listView)
    if (view.ingredient == ingredient && view.state == state) return view.sprite;
  return nullptr;
}

/*
 * Connects the cat's two dish records to the engine's field registration, so that components can
 * hold them as fields. Each FieldCodec forwards to a shared member table, and a café record
 * contains a list of dish records.
 */
#include "day/visitors/CatDishes.h"

#include "platform/RecordCodec.h"

namespace engine {
namespace {

// The quoted names are the JSON keys; changing one without the authored data breaks the match.
const auto kDishCodec =
    RecordCodec<IngredientsGroup>().Member("_ingredients", &IngredientsGroup::_ingredients);
const auto kCafeCodec =
    RecordCodec<RestaurantGroup>().Member("_ingredientGroup", &RestaurantGroup::_ingredientGroup);

}  // namespace

void FieldCodec<IngredientsGroup>::Read(const detail::Json& v, IngredientsGroup& out,
                                        FieldReader& r) {
  kDishCodec.Read(v, out, r);
}

detail::Json FieldCodec<IngredientsGroup>::Write(const IngredientsGroup& v) {
  return kDishCodec.Write(v);
}

void FieldCodec<RestaurantGroup>::Read(const detail::Json& v, RestaurantGroup& out,
                                       FieldReader& r) {
  kCafeCodec.Read(v, out, r);
}

detail::Json FieldCodec<RestaurantGroup>::Write(const RestaurantGroup& v) {
  return kCafeCodec.Write(v);
}

}  // namespace engine

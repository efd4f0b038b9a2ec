#pragma once
// What the cat accepts, per café: `_exsistIngridients`[café index] is a RestaurantGroup, whose
// `_ingredientGroup` lists the accepted dishes, each an IngredientsGroup: the dish's
// ingredients in stack order (a cooked sausage alone is {Sausage}).
//
// Authored as JSON objects under the member names, ingredients by number:
//   "_exsistIngridients": [{"_ingredientGroup": [{"_ingredients": [1]}]}]
// Include this header where the fields holding these records are registered.
#include <vector>

#include "data/FoodEnums.h"
#include "platform/FieldCodec.h"

struct IngredientsGroup {
  std::vector<Ingredient> _ingredients;
};

struct RestaurantGroup {
  std::vector<IngredientsGroup> _ingredientGroup;
};

namespace engine {

template <>
struct FieldCodec<IngredientsGroup> {
  static constexpr const char* kKind = "IngredientsGroup";
  static void Read(const detail::Json& v, IngredientsGroup& out, FieldReader& r);
  static detail::Json Write(const IngredientsGroup& v);
};

template <>
struct FieldCodec<RestaurantGroup> {
  static constexpr const char* kKind = "RestaurantGroup";
  static void Read(const detail::Json& v, RestaurantGroup& out, FieldReader& r);
  static detail::Json Write(const RestaurantGroup& v);
};

}  // namespace engine

#pragma once
// FoodStorage: the café scene's registry of food templates, the foods the café can serve. The
// customers compose their orders out of it.
//
//   instans()                    the registry of the current scene (null when there is none).
//                                A second registry that wakes while one is registered destroys
//                                its object.
//   Start                        trims `_foods`, once, to the templates whose first ingredient
//                                is unlocked: its FoodAccessDays entry of the café on screen has
//                                a Day not greater than the café's level.
//   GetIngridient(ingredient)    the first template whose Ingredients contain it, or null.
//   GetFoodCount(type)           how many templates have that FoodType.
//   GetRandomFood(type, notDuplicate)
//                                a template of that type, uniformly at random (the engine's
//                                generator), among those containing none of `notDuplicate`;
//                                null when none qualifies.
//   ThisAccessDayForIngridients() the ingredients new at the café's level (Day equal to the
//                                level), in the order of FoodAccessDays.
#include <vector>

#include "data/FoodEnums.h"
#include "kitchen/food/Food.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class FoodStorage : public engine::Component {
 public:
  std::vector<engine::Ref<Food>> _foods;

  static FoodStorage* instans();

  Food* GetIngridient(::Ingredient ingredient) const;
  int GetFoodCount(::FoodType foodType) const;
  Food* GetRandomFood(::FoodType foodType,
                      const std::vector<::Ingredient>& notDuplicate = {}) const;
  std::vector<::Ingredient> ThisAccessDayForIngridients() const;

 protected:
  void Awake() override;
  void Start() override;
};

#pragma once
// Small foods built in code for the food tests, in café 0's kitchen (KitchenTest).
//
//   Filling(Ingredient::Tomato, FoodType::ExtraFilling)   a 1 x 1 simple food with a collider
//   Sausage(StateCookable::Сooked)                        a cookable meat filling
//   MakeBase<FoodBox>("Box", Ingredient::Box, {...}, at, [](FoodBox& b) { b.staticOrder = true; })
//       a base of 2 x 1 with its own renderer and collider, a content anchor "Content" at local
//       (0, 0.1), a top "Top" (2 x 0.5 picture) at local (0, 0.5) and `_offsetFilling` (0, 0.2);
//       `configure` runs before the base wakes, as scene data would be read.
// A test ends with no error line in the log.
#include <string>
#include <vector>

#include "kitchen/food/FoodSimple.h"
#include "kitchen/food/FoodSimpleCookable.h"
#include "kitchen/food/FoodWithFilling.h"
#include "kitchen/kitchen_fixture.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

class FoodTest : public KitchenTest {
 protected:
  void TearDown() override;

  static constexpr engine::Vec3 kContent{0.f, 0.1f, 0.f};
  static constexpr engine::Vec3 kTop{0.f, 0.5f, 0.f};
  static constexpr engine::Vec3 kStep{0.f, 0.2f, 0.f};

  static engine::SpritePtr Sprite(const std::string& name, int width = 100, int height = 100,
                                  float pixelsPerUnit = 100.f, float pivotX = 0.5f,
                                  float pivotY = 0.5f);

  FoodSimple* Filling(Ingredient ingredient, FoodType type, engine::Vec3 at = {});
  // Raw 1 x 0.5, cooked 1.2 x 0.6, burnt 0.8 x 0.4 pictures; the state is stored without effects.
  FoodSimpleCookable* Sausage(StateCookable state, engine::Vec3 at = {});

  template <class T, class Configure>
  T* MakeBase(const std::string& name, Ingredient ingredient, std::vector<FoodType> options,
              engine::Vec3 at, Configure configure) {
    engine::GameObject* go = BaseObject(name, at);
    T* food = go->AddComponent<T>();
    food->_ingredient = ingredient;
    food->_optionsFillings = std::move(options);
    food->_offsetFilling = kStep;
    food->_placeContent = go->FindChild("Content");
    food->_top = go->FindChild("Top")->GetComponent<engine::SpriteRenderer>();
    configure(*food);
    go->SetActive(true);
    return food;
  }
  template <class T>
  T* MakeBase(const std::string& name, Ingredient ingredient, std::vector<FoodType> options,
              engine::Vec3 at = {}) {
    return MakeBase<T>(name, ingredient, std::move(options), at, [](T&) {});
  }

  // A bun taking meat and extra fillings.
  FoodWithFilling* Bun(engine::Vec3 at = {});

 private:
  // Inactive until MakeBase has set the food's fields.
  engine::GameObject* BaseObject(const std::string& name, engine::Vec3 at);
};

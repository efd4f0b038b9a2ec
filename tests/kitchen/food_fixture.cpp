/*
 * Builds foods in code, with sprites that carry a name and measurements but no image. Fillings are
 * created active and their fields are set afterwards, while a base object starts inactive so that
 * MakeBase can fill in its food before waking it. At the end of a test the log is checked for
 * error lines.
 */
#include "kitchen/food_fixture.h"

#include <memory>

void FoodTest::TearDown() {
  // Runs before the parent's TearDown, so the log is read while the kitchen is still up.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{});
  KitchenTest::TearDown();
}

engine::SpritePtr FoodTest::Sprite(const std::string& name, int width, int height,
                                   float pixelsPerUnit, float pivotX, float pivotY) {
  // A new object per call: two sprites of the same name are still different pointers.
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = width;
  sprite->height = height;
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->pivotX = pivotX;
  sprite->pivotY = pivotY;
  return sprite;
}

FoodSimple* FoodTest::Filling(Ingredient ingredient, FoodType type, engine::Vec3 at) {
  auto* go = engine::GameObject::Create(std::string(EnumName(ingredient)));
  go->localPosition(at);
  go->AddComponent<engine::SpriteRenderer>()->sprite = Sprite(go->name());
  go->AddComponent<engine::BoxCollider2D>();
  auto* food = go->AddComponent<FoodSimple>();
  food->_ingredient = ingredient;
  food->_foodType = type;
  return food;
}

FoodSimpleCookable* FoodTest::Sausage(StateCookable state, engine::Vec3 at) {
  auto* go = engine::GameObject::Create("Sausage");
  go->localPosition(at);
  go->AddComponent<engine::SpriteRenderer>()->sprite = Sprite("SausageRaw", 100, 50);
  go->AddComponent<engine::BoxCollider2D>();
  auto* food = go->AddComponent<FoodSimpleCookable>();
  food->_ingredient = Ingredient::Sausage;
  food->_foodType = FoodType::MeatFilling;
  food->_raw = Sprite("SausageRaw", 100, 50);
  food->_cooked = Sprite("SausageCooked", 120, 60);
  food->_burnt = Sprite("SausageBurnt", 80, 40);
  food->_stateCookable = state;
  return food;
}

FoodWithFilling* FoodTest::Bun(engine::Vec3 at) {
  return MakeBase<FoodWithFilling>("Bun", Ingredient::Bun,
                                   {FoodType::MeatFilling, FoodType::ExtraFilling}, at);
}

engine::GameObject* FoodTest::BaseObject(const std::string& name, engine::Vec3 at) {
  auto* go = engine::GameObject::Create(name);
  // Has to precede the components, or they would be added to an active object.
  go->SetActive(false);
  go->localPosition(at);
  go->AddComponent<engine::SpriteRenderer>()->sprite = Sprite(name, 200, 100);
  go->AddComponent<engine::BoxCollider2D>();
  // MakeBase finds both children by the names "Content" and "Top", so these must match.
  engine::GameObject::Create("Content", go)->localPosition(kContent);
  auto* top = engine::GameObject::Create("Top", go);
  top->localPosition(kTop);
  top->AddComponent<engine::SpriteRenderer>()->sprite = Sprite(name + "Top", 200, 50);
  return go;
}

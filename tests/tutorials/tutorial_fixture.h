#pragma once
// A small café 0 for its lesson scripts, on the lesson player (LessonTest):
//
//   bun storage (-6, 3), sausage storage (-3, 3), tomato storage (0, 3), dessert storage (6, 3),
//   plate (-4, -1) whose first child is its food node, griddle unit (0, -1) whose first child is
//   where the food lies, coffee machine (4, -1) whose second child is where the cup stands, and
//   the lesson holding all of them; MakeMixer() adds the mixer.
//
//   StartLesson(TutorialType::TutoralDay);   // a tutorial day, started as the day flow does
//   PlayStep();                              // the player does what the hand shows
#include "kitchen/machines/Mixer.h"
#include "kitchen/plates/CupPlate.h"
#include "tutorials/lesson_fixture.h"

class TutorialTest : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    buns = Storage("Buns", bun, {-6.f, 3.f});
    sausages = Storage("Sausages", sausage, {-3.f, 3.f});
    desserts = Storage("Desserts", cupcake, {6.f, 3.f});
    extras = Storage("Tomatoes", tomato, {0.f, 3.f});
    plate = MakePlate();
    griddle = MakeGriddle();
    machine = MakeCoffeeMachine();
    OpenKitchen();
    tutorial->_bunContainer = buns;
    tutorial->_sausageContainer = sausages;
    tutorial->_dessertContainer = desserts;
    tutorial->_extraContainer = extras;
    tutorial->_plate = plate;
    tutorial->_griddle = griddle;
    tutorial->_coffeeMach = machine;
  }

  // The mixer at (4, 2) with one cup holder at (6, 1); the customer then orders its cup.
  Mixer* MakeMixer() {
    SetUpgrade("Mixer", {{"CountUnits", 1}, {"TimeCooking", 2}, {"TimeBurn", 5}});
    ApplyConfig();
    auto* drink = FoodTemplate<FoodCup>("Cup", Ingredient::Cup, FoodType::Drink, 0.8f, 1.f);
    storage->_foods.push_back(drink);
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    bar->SetActive(false);
    engine::GameObject* slot = engine::GameObject::Create("Slot", bar);
    slot->localPosition({6.f, 1.f, 0.f});
    auto* holder = engine::GameObject::Create("Holder", slot)->AddComponent<CupPlate>();
    engine::GameObject* go = engine::GameObject::Create("Mixer", bar);
    go->localPosition({4.f, 2.f, 0.f});
    go->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
    auto* made = go->AddComponent<Mixer>();
    made->_cupPlates.emplace_back(holder);
    made->_cupTemplate = drink;
    bar->SetActive(true);
    tutorial->_mixer = made;
    return made;
  }

  Container* buns = nullptr;
  Container* sausages = nullptr;
  Container* desserts = nullptr;
  Container* extras = nullptr;
  Plate* plate = nullptr;
  Griddle* griddle = nullptr;
  CoffeeMachine* machine = nullptr;
};

#pragma once
// A small café 0 for the lesson scripts, built in code on the customers' fixture (HeroTest):
//
//   bun storage (-6, 3), sausage storage (-3, 3), tomato storage (0, 3), dessert storage (6, 3), plate (-4, -1) whose
//   first child is its food node, griddle unit (0, -1) whose first child is where the food lies,
//   coffee machine (4, -1) whose second child is where the cup stands, a trash can (-7, -3), the
//   generator with one spot at (3, -3) and the customer template, the hand template, and the
//   TutorialDay holding all of them, subscribed to the start of the day.
//
//   StartLesson(TutorialType::TutoralDay);   // a tutorial day, started as the day flow does
//   PlayStep();                              // the player does what the hand shows
#include <vector>

#include "day/generation/HeroesGenerator.h"
#include "day/hero_fixture.h"
#include "kitchen/TrashCan.h"
#include "kitchen/food/FoodCup.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/machines/Mixer.h"
#include "kitchen/plates/CupPlate.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "tutorials/TutorialDay.h"

class TutorialTest : public HeroTest {
 protected:
  using State = TutorialDay::State;

  void SetUp() override {
    HeroTest::SetUp();
    SetUpgrade("Plate", {{"CountUnits", 1}});
    SetUpgrade("Griddle", {{"CountUnits", 1}, {"TimeCooking", 2}, {"TimeBurn", 5}});
    SetUpgrade("CoffeeMachine", {{"CountUnits", 1}, {"TimeCooking", 2}});
    ApplyConfig();
    IngameProcessController::DayType(DayType::Tutorial);

    cup = FoodTemplate<FoodCup>("Cup of coffee", Ingredient::Coffee, FoodType::Drink, 0.8f, 1.f);
    engine::GameObject::Create("Liquid", cup->gameObject());
    hand = engine::GameObject::Create("Hand", templates);
    hand->SetActive(false);

    kitchen = engine::GameObject::Create("Kitchen");
    kitchen->SetActive(false);
    buns = Storage("Buns", bun, {-6.f, 3.f});
    sausages = Storage("Sausages", sausage, {-3.f, 3.f});
    desserts = Storage("Desserts", cupcake, {6.f, 3.f});
    extras = Storage("Tomatoes", tomato, {0.f, 3.f});
    plate = MakePlate();
    griddle = MakeGriddle();
    machine = MakeCoffeeMachine();
    trash = engine::GameObject::Create("Trash", kitchen)->AddComponent<TrashCan>();
    trash->gameObject()->localPosition({-7.f, -3.f, 0.f});
    kitchen->SetActive(true);
    generator = MakeGenerator();
    tutorial = MakeTutorial();
    InGameTutorialController::EndTutorialTime.Subscribe(
        Core::Handler(this, [this] { ++lessonEnds; }));
  }

  // Starts the day as the day flow does on a tutorial day with lesson `type`.
  void StartLesson(TutorialType type) {
    InGameTutorialController::Type(type);
    IngameProcessController::StartInit.Register();
    Step();
    IngameProcessController::StartDay.Register();
    Step();
    if (Hero* hero = tutorial->_tutorialHero.get())
      hero->HeroPay.Subscribe(Core::Handler(this, [this](uint32_t, uint32_t, Hero*) { ++paid; }));
  }

  // The hand's world position; fails the test when no hand is shown.
  engine::Vec2 Hand() const {
    engine::GameObject* view = tutorial->PointerView();
    EXPECT_NE(view, nullptr) << "no hand in state " << static_cast<int>(tutorial->_state);
    return view ? view->position().xy() : engine::Vec2{0.f, 0.f};
  }

  // Steps until the script is in `state`; false when it does not get there in `seconds`.
  bool StepUntil(State state, float seconds = 10.f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
      if (tutorial->_state == state) return true;
      Step();
    }
    return tutorial->_state == state;
  }

  // Presses where the hand points, waits for the script to point at the target, carries the
  // food there and lets go.
  void DragWhereThePointerShows() {
    const engine::Vec2 from = Hand();
    PressAt(from);
    Step(3);
    const engine::Vec2 to = Hand();
    for (int i = 1; i <= 3; ++i) {
      MoveTo({from.x + (to.x - from.x) * static_cast<float>(i) / 3.f,
              from.y + (to.y - from.y) * static_cast<float>(i) / 3.f});
      Step();
    }
    Release();
    Step(3);
  }

  // Presses where the hand points, carries the food to `to` and lets go.
  void DragFromThePointerTo(engine::Vec2 to) {
    const engine::Vec2 from = Hand();
    PressAt(from);
    Step(3);
    MoveTo({(from.x + to.x) / 2.f, (from.y + to.y) / 2.f + 1.f});
    Step();
    MoveTo(to);
    Step();
    Release();
    Step(3);
  }

  void TapThePointer() {
    PressAt(Hand());
    Step();
    Release();
    Step(2);
  }

  // One move of a player who follows the hand.
  void PlayStep() {
    switch (tutorial->_state) {
      case State::TargetNewBun:
      case State::TargetSausageContainer:
      case State::GetPreparingSausage:
      case State::TergetToComplitBun:
      case State::TargetToPreparingCoffee:
      case State::TargetNewDessert:
      case State::TargetNewBunE:
      case State::TargetSausageContainerE:
      case State::GetPreparingSausageE:
      case State::TargetNewExtraE:
      case State::TergetToComplitBunE:
      case State::GetPreparingMixerM:
        DragWhereThePointerShows();
        break;
      case State::TargetToCoffeeMachines:
      case State::GetCoins:
      case State::GetCoinsD:
      case State::GetCoinsE:
      case State::TargetNewMixerM:
      case State::GetCoinsM:
        TapThePointer();
        break;
      default:
        Step();
        break;
    }
  }

  // Frames, with the script's state after each one recorded in `visited`.
  void Step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      HeroTest::Step();
      if (tutorial && (visited.empty() || visited.back() != tutorial->_state))
        visited.push_back(tutorial->_state);
    }
  }

  // Plays until the script reaches `end`; false when it does not in `seconds` of play.
  bool PlayUntil(State end, float seconds = 30.f) {
    for (int move = 0; move < static_cast<int>(seconds * 60.f) && tutorial->_state != end; ++move)
      PlayStep();
    return tutorial->_state == end;
  }

  bool Visited(State state) const {
    return std::find(visited.begin(), visited.end(), state) != visited.end();
  }

  Container* Storage(const char* name, Food* food, engine::Vec2 at) {
    engine::GameObject* go = engine::GameObject::Create(name, kitchen);
    go->localPosition({at.x, at.y, 0.f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = Picture(1.5f, 1.5f);
    go->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
    auto* storage = go->AddComponent<Container>();
    storage->_foodTemplate = food;
    return storage;
  }

  Plate* MakePlate() {
    engine::GameObject* row = engine::GameObject::Create("Plates", kitchen);
    engine::GameObject* go = engine::GameObject::Create("Plate", row);
    go->localPosition({-4.f, -1.f, 0.f});
    engine::GameObject::Create("Content", go);
    auto* made = go->AddComponent<Plate>();
    made->_placeContent = go->GetChild(0);
    made->_size = {2.f, 1.5f};
    made->SetDefaultDraggableZone();
    return made;
  }

  Griddle* MakeGriddle() {
    engine::GameObject* row = engine::GameObject::Create("Griddles", kitchen);
    engine::GameObject* go = engine::GameObject::Create("Griddle", row);
    go->localPosition({0.f, -1.f, 0.f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = Picture(2.f, 1.f);
    engine::GameObject::Create("Place", go);
    auto* unit = go->AddComponent<Griddle>();
    unit->_placeContent = go->GetChild(0);
    unit->_size = {2.f, 2.f};
    unit->SetDefaultDraggableZone();
    return unit;
  }

  CoffeeMachine* MakeCoffeeMachine() {
    engine::GameObject* row = engine::GameObject::Create("CoffeeMachines", kitchen);
    engine::GameObject* go = engine::GameObject::Create("CoffeeMachine", row);
    go->localPosition({4.f, -1.f, 0.f});
    go->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
    engine::GameObject* pouring = engine::GameObject::Create("Pouring", go);
    pouring->SetActive(false);
    engine::GameObject* place = engine::GameObject::Create("Place", go);
    auto* unit = go->AddComponent<CoffeeMachine>();
    unit->_placeContent = place;
    unit->_pouring = pouring;
    unit->_coffeeTemplate = cup;
    return unit;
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

  HeroesGenerator* MakeGenerator() {
    engine::GameObject* go = engine::GameObject::Create("HeroesGenerator");
    go->SetActive(false);
    auto* made = go->AddComponent<HeroesGenerator>();
    engine::GameObject* spot = engine::GameObject::Create("Spot", spots);
    spot->localPosition({3.f, -3.f, 0.f});
    made->_standPositions.push_back(spot);
    made->_heroTemplates.push_back(customer);
    go->SetActive(true);
    made->EndDay.Subscribe(Core::Handler(this, [this] { ++dayEnds; }));
    return made;
  }

  TutorialDay* MakeTutorial() {
    engine::GameObject* go = engine::GameObject::Create("TutorialDay");
    go->SetActive(false);
    auto* made = go->AddComponent<TutorialDay>();
    made->_hg = generator;
    made->_bunContainer = buns;
    made->_sausageContainer = sausages;
    made->_dessertContainer = desserts;
    made->_extraContainer = extras;
    made->_plate = plate;
    made->_griddle = griddle;
    made->_coffeeMach = machine;
    made->_trashCan = trash;
    made->_pointer = hand;
    go->SetActive(true);
    IngameProcessController::StartDay.Subscribe(Core::Handler(made, &TutorialDay::StartDay));
    return made;
  }

  FoodCup* cup = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* kitchen = nullptr;
  Container* buns = nullptr;
  Container* sausages = nullptr;
  Container* desserts = nullptr;
  Container* extras = nullptr;
  Plate* plate = nullptr;
  Griddle* griddle = nullptr;
  CoffeeMachine* machine = nullptr;
  TrashCan* trash = nullptr;
  HeroesGenerator* generator = nullptr;
  TutorialDay* tutorial = nullptr;
  int dayEnds = 0;
  int paid = 0;
  int lessonEnds = 0;
  std::vector<State> visited;
};

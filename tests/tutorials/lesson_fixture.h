#pragma once
// What every lesson scene has, and a player who follows the hand, on the customers' fixture
// (HeroTest). Built in code:
//
//   the hand template; "Kitchen", kept inactive while a derived fixture adds its stations under
//   it, with a trash can at (-7, -3); the upgrades "Plate" (1 unit), "Griddle" (1 unit, cooking
//   2 s, burning 5 s) and "CoffeeMachine" (1 unit, 2 s); after OpenKitchen() the generator with
//   one spot at (3, -3) and the customer template, and the TutorialDay subscribed to the start of
//   the day, holding the generator, the trash can and the hand (the derived fixture adds the rest).
//
//   StartLesson(TutorialType::TutoralDay);   // a tutorial day, started as the day flow does
//   PlayStep();                              // the player does what the hand shows
//   PlayUntil(State::EndTutorialDay);        // ... until the script gets there
#include <algorithm>
#include <string>
#include <vector>

#include "day/generation/HeroesGenerator.h"
#include "day/hero_fixture.h"
#include "kitchen/TrashCan.h"
#include "kitchen/food/FoodCup.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "tutorials/TutorialDay.h"

class LessonTest : public HeroTest {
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
    trash = engine::GameObject::Create("Trash", kitchen)->AddComponent<TrashCan>();
    trash->gameObject()->localPosition({-7.f, -3.f, 0.f});
  }

  // Wakes the kitchen built so far, then makes the generator and the lesson.
  void OpenKitchen() {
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

  static engine::Vec2 At(const engine::Component* component) {
    return component->gameObject()->position().xy();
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

  // One move of a player who follows the hand: a drag where the hand shows a storage or a food
  // to pick up, a tap on a machine or the coin, otherwise a frame of waiting.
  void PlayStep() {
    switch (tutorial->_state) {
      // Basic, Extra filling, Mixer, Dessert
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
      // Rock, Kawai
      case State::TargetNewBaseRock:
      case State::TargetAmanitaRock:
      case State::TargetToComplitPizzaRock:
      case State::GetPreparingPizzaRock:
      case State::TargetNewBaseKawai:
      case State::TargetAmanitaKawai:
      case State::TargetToComplitBiscuitKawai:
      case State::GetPreparingBiscuitKawai:
      // Geek, Powdering
      case State::SetBoxGeek:
      case State::TargetNoodleContainer:
      case State::GetPreparingNoodleGeek:
      case State::TergetToPlateComplitNoodGeek:
      case State::SetBoxGeekP:
      case State::TargetNoodleContainerP:
      case State::GetPreparingNoodleGeekP:
      case State::TargetConstructorContainerP:
      case State::GetPreparingConstructorGeekP:
      case State::TergetToPlateComplitConstructorGeekP:
      // Mexico
      case State::TargetPitaContainer:
      case State::GetPreparingPitaMexico:
      case State::TargetTomatoContainer:
      case State::TergetToPlateComplitPitaMexico:
        DragWhereThePointerShows();
        break;
      case State::TargetToCoffeeMachines:
      case State::TargetNewMixerM:
      case State::GetCoins:
      case State::GetCoinsD:
      case State::GetCoinsE:
      case State::GetCoinsM:
      case State::GetCoinsRock:
      case State::GetCoinsGeek:
      case State::GetCoinsGeekP:
      case State::GetCoinsMexico:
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

  // A storage of `food` under the kitchen: a 1.5 x 1.5 picture with a collider.
  Container* Storage(const char* name, Food* food, engine::Vec2 at) {
    engine::GameObject* go = engine::GameObject::Create(name, kitchen);
    go->localPosition({at.x, at.y, 0.f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = Picture(1.5f, 1.5f);
    go->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
    auto* storage = go->AddComponent<Container>();
    storage->_foodTemplate = food;
    return storage;
  }

  // A plate (a Plate or a MexicanPlate) alone in its row, whose first child is its food node.
  template <class P = Plate>
  P* MakePlate(engine::Vec2 at = {-4.f, -1.f}) {
    engine::GameObject* row = engine::GameObject::Create("Plates", kitchen);
    engine::GameObject* go = engine::GameObject::Create("Plate", row);
    go->localPosition({at.x, at.y, 0.f});
    engine::GameObject::Create("Content", go);
    auto* made = go->AddComponent<P>();
    made->_placeContent = go->GetChild(0);
    made->_size = {2.f, 1.5f};
    made->SetDefaultDraggableZone();
    return made;
  }

  // A griddle unit alone in its row. Its food lies on its first child; `below`: on the first
  // child ("Place") of its first child ("Body"), beside the unit's front edge ("Edge").
  Griddle* MakeGriddle(const char* name = "Griddle", engine::Vec2 at = {0.f, -1.f},
                       bool below = false) {
    engine::GameObject* row = engine::GameObject::Create(std::string(name) + "s", kitchen);
    engine::GameObject* go = engine::GameObject::Create(name, row);
    go->localPosition({at.x, at.y, 0.f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = Picture(2.f, 1.f);
    engine::GameObject* place = nullptr;
    if (below) {
      engine::GameObject* body = engine::GameObject::Create("Body", go);
      place = engine::GameObject::Create("Place", body);
      engine::GameObject::Create("Edge", body)->AddComponent<engine::SpriteRenderer>()->sprite =
          Picture(2.f, 0.2f);
    } else {
      place = engine::GameObject::Create("Place", go);
    }
    auto* unit = go->AddComponent<Griddle>();
    unit->_placeContent = place;
    unit->_size = {2.f, 2.f};
    unit->changeFoodLayer = below;
    unit->SetDefaultDraggableZone();
    return unit;
  }

  CoffeeMachine* MakeCoffeeMachine(engine::Vec2 at = {4.f, -1.f}) {
    engine::GameObject* row = engine::GameObject::Create("CoffeeMachines", kitchen);
    engine::GameObject* go = engine::GameObject::Create("CoffeeMachine", row);
    go->localPosition({at.x, at.y, 0.f});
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

  FoodCup* cup = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* kitchen = nullptr;
  TrashCan* trash = nullptr;
  HeroesGenerator* generator = nullptr;
  // Null once the script's object is destroyed (a test may destroy it).
  engine::Ref<TutorialDay> tutorial;
  int dayEnds = 0;
  int paid = 0;
  int lessonEnds = 0;
  std::vector<State> visited;

 private:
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
    auto* made = go->AddComponent<TutorialDay>();
    made->_hg = generator;
    made->_trashCan = trash;
    made->_pointer = hand;
    IngameProcessController::StartDay.Subscribe(made->StartDayHandler());
    return made;
  }
};

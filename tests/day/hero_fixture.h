#pragma once
// Customers in café 0's kitchen (KitchenTest), everything built in code:
//
//   - the café's level 0: ordinary and VIP customers ordering one dish, full start patience,
//     HeroWaitTime 100 s, PayWait 10 s, tip factors 0.1 .. 0.5 by band; prices Bun 5, Tomato 3,
//     Cheese 2, Coffee 10, Cupcake 10, Sausage 0;
//   - a FoodStorage with Bun (a base taking meat and extra fillings; recipe: one sausage),
//     Sausage (cookable meat filling), Tomato and Cheese (extra fillings), Coffee (a drink) and
//     Cupcake (a dessert); tests may change `storage->_foods` and the bun's recipe first;
//   - the canvas "Game Objects Canvas" with two children, the bars going under "Bars";
//   - a customer template "Customer" (1 x 2, click collider, animator with "Wait" and "Mood")
//     starting its walk 6 units to the side, its bubble 2.5 above it, a bar template whose
//     second child "Fill" is 100 x 20, and four sounds.
//
//   Hero* hero = Arrive(2.f);   // a copy on a new spot at (2, -1), channels recorded in `heard`
//   Seat(hero);                 // steps until it sits and shows its order
//   hero->TryTake(Copy(hero->Order()[0].get(), {2.f, -1.f}));
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioController.h"
#include "data/achievements/AchievementController.h"
#include "day/IngameProcessController.h"
#include "day/customers/Hero.h"
#include "kitchen/food/FoodSimple.h"
#include "kitchen/food/FoodSimpleCookable.h"
#include "kitchen/food/FoodWithFilling.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/storage/FoodStorage.h"
#include "platform/BoxCollider2D.h"
#include "platform/ObjectCopy.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/ScratchAssets.h"
#include "tutorials/InGameTutorialController.h"

class HeroTest : public KitchenTest {
 protected:
  struct Payment {
    uint32_t price;
    uint32_t tip;
  };

  void SetUp() override {
    KitchenTest::SetUp();
    WriteAssets();
    AudioController::Init();
    IngameProcessController::DayType(DayType::Common);
    InGameTutorialController::Type(TutorialType::Free);

    for (Ingredient food : {Ingredient::Tomato, Ingredient::Cheese, Ingredient::Coffee,
                            Ingredient::Cupcake, Ingredient::Cup, Ingredient::Pita})
      SetAccessDay(food, 0);
    SetUpgrade("Bun", {{"Cost", 5}});
    SetUpgrade("Tomato", {{"Cost", 3}});
    SetUpgrade("Cheese", {{"Cost", 2}});
    for (ConfigHero* customer : {&Level().Client, &Level().Vip}) {
      customer->MinOrderSize = customer->MaxOrderSize = 1;
      customer->StartMoodMin = customer->StartMoodMax = 1.f;
      customer->MinTips = customer->MaxTips = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
      customer->FirstF = customer->SecondF = 1.f;
      customer->HeroWaitTime = 100.f;
      customer->PayWait = 10.f;
    }
    ApplyConfig();

    engine::GameObject::Create("Achievements")->AddComponent<AchievementController>();
    BuildCanvas();
    templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    BuildFoods();
    BuildCustomer();
    spots = engine::GameObject::Create("Spots");
  }

  ConfigLevel& Level() { return Cafe().Levels[0]; }

  // Plays café `index` (a copy of café 0's configuration) from now on.
  void PlayCafe(int index) {
    while (static_cast<int>(config.Restaurants.size()) <= index)
      config.Restaurants.push_back(config.Restaurants[0]);
    config.LastAvailableRestaurant = index + 1;
    ApplyConfig();
    engine::Prefs::SetInt(Game::LastRestaurantKey, index);
  }

  // A copy of the customer template on a new spot at (x, -1); the configuration is applied first.
  Hero* Arrive(float x = 2.f, bool vip = false, int spot = 0) {
    ApplyConfig();
    engine::GameObject* place = engine::GameObject::Create("Spot", spots);
    place->localPosition({x, -1.f, 0.f});
    Hero* hero = engine::Instantiate(customer, place);
    hero->IsVip = vip;
    hero->_spot = spot;
    Listen(hero);
    return hero;
  }

  // Steps until the customer sits (its walk takes 3 s) and its order is shown.
  void Seat(Hero* hero) {
    for (int frame = 0; frame < 240 && hero->_state != Hero::HeroState::Wait; ++frame) Step();
    ASSERT_EQ(hero->_state, Hero::HeroState::Wait);
  }

  Hero* Seated(float x = 2.f, bool vip = false, int spot = 0) {
    Hero* hero = Arrive(x, vip, spot);
    Seat(hero);
    return hero;
  }

  // A live, interactive copy of `food` (fillings included) at `at`, as if carried from a plate.
  Food* Copy(const Food* food, engine::Vec2 at) {
    Food* copy = engine::Instantiate(food);
    copy->gameObject()->position({at.x, at.y, 0.f});
    copy->gameObject()->localScale({1.f, 1.f, 1.f});
    copy->Interactive(true);
    return copy;
  }

  // A bun made on a plate with these fillings, in this order (sausages cooked).
  FoodWithFilling* Burger(const std::vector<Ingredient>& fillings, engine::Vec2 at) {
    auto* made = dynamic_cast<FoodWithFilling*>(Copy(bun, at));
    for (Ingredient ingredient : fillings) {
      const Food* recipe = ingredient == Ingredient::Sausage  ? static_cast<Food*>(sausage)
                           : ingredient == Ingredient::Tomato ? static_cast<Food*>(tomato)
                                                              : static_cast<Food*>(cheese);
      auto* filling = dynamic_cast<FoodSimple*>(engine::Instantiate(recipe));
      if (auto* meat = dynamic_cast<FoodSimpleCookable*>(filling)) meat->State(StateCookable::Сooked);
      EXPECT_TRUE(made->TryAddFilling(filling, false));
    }
    return made;
  }

  // A tap on the customer's middle, then one frame for the channels to be delivered.
  void Tap(const Hero* hero) {
    PressAt(hero->gameObject()->position().xy());
    Step();
    Release();
    Step(2);
  }

  // Serves every dish shown until the customer wants to pay; returns how many it took.
  int ServeAll(Hero* hero) {
    int served = 0;
    while (hero->_state == Hero::HeroState::Wait && !hero->Order().empty() && served < 10) {
      EXPECT_TRUE(hero->TryTake(Copy(hero->Order().back().get(), SpotOf(hero))));
      ++served;
      Step();
    }
    return served;
  }

  static engine::Vec2 SpotOf(const Hero* hero) {
    return hero->gameObject()->parent()->position().xy();
  }

  static std::vector<Ingredient> IngredientsOf(const Food* food) { return food->Ingredients(); }

  // How many times `clip` has started playing.
  int Plays(const engine::AudioClipPtr& clip) const {
    engine::GameObject* carrier = engine::GameObject::Find(AudioController::kCarrierName);
    int plays = 0;
    if (carrier != nullptr)
      for (auto* source : carrier->GetComponents<engine::AudioSource>())
        if (source->clip == clip) ++plays;
    return plays;
  }

  // A food template (never woken) of `w` x `h` with a picture on the layer "Food" and a collider.
  template <class F>
  F* FoodTemplate(const char* name, Ingredient ingredient, FoodType type, float w, float h) {
    engine::GameObject* go = engine::GameObject::Create(name, templates);
    auto* render = go->AddComponent<engine::SpriteRenderer>();
    render->sprite = Picture(w, h);
    render->sortingLayerName = "Food";
    go->AddComponent<engine::BoxCollider2D>()->size = {w, h};
    F* food = go->AddComponent<F>();
    food->_ingredient = ingredient;
    food->_foodType = type;
    return food;
  }

  static engine::SpritePtr Picture(float width, float height) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "picture";
    sprite->width = static_cast<int>(width * 100.f);
    sprite->height = static_cast<int>(height * 100.f);
    sprite->pixelsPerUnit = 100.f;
    return sprite;
  }

  engine::GameObject* templates = nullptr;
  engine::GameObject* spots = nullptr;
  engine::GameObject* bars = nullptr;
  engine::GameObject* barTemplate = nullptr;
  FoodStorage* storage = nullptr;
  FoodWithFilling* bun = nullptr;
  FoodSimpleCookable* sausage = nullptr;
  FoodSimple* tomato = nullptr;
  FoodSimple* cheese = nullptr;
  FoodSimple* coffee = nullptr;
  FoodSimple* cupcake = nullptr;
  Hero* customer = nullptr;
  engine::AudioClipPtr startPay, endPay, ok, notOk;

  std::vector<std::string> heard;
  std::vector<float> exitMoods;
  std::vector<Payment> payments;

 private:
  // Animator controllers for the customer and its bar, beside the game's sorting layers.
  void WriteAssets() {
    scratch.CopyFromGame("config/SortingLayers.json")
        .Write("animations/HeroTestCustomer.json",
               R"({"parameters": [{"name": "Wait", "type": "bool"}, {"name": "Mood", "type": "float"}],
                   "states": [{"name": "Idle"}]})")
        .Write("animations/HeroTestBar.json",
               R"({"parameters": [{"name": "Good", "type": "trigger"},
                                  {"name": "Bad", "type": "trigger"}],
                   "states": [{"name": "Idle"}]})")
        .Use();
  }

  void BuildCanvas() {
    engine::GameObject* canvas = engine::GameObject::Create("Game Objects Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject::Create("Background", canvas);
    bars = engine::GameObject::Create("Bars", canvas);
  }

  void BuildFoods() {
    bun = FoodTemplate<FoodWithFilling>("Bun", Ingredient::Bun, FoodType::Base, 1.f, 0.6f);
    bun->_optionsFillings = {FoodType::MeatFilling, FoodType::ExtraFilling};
    bun->_optionsFillingsPropertis = {{FoodType::MeatFilling, 1, 1}};
    bun->_offsetFilling = {0.f, 0.2f, 0.f};
    bun->_placeContent = engine::GameObject::Create("Content", bun->gameObject());
    bun->_placeContent->localPosition({0.f, 0.1f, 0.f});
    engine::GameObject* top = engine::GameObject::Create("Top", bun->gameObject());
    top->localPosition({0.f, 0.4f, 0.f});
    auto* topRender = top->AddComponent<engine::SpriteRenderer>();
    topRender->sprite = Picture(1.f, 0.3f);
    bun->_top = topRender;

    sausage = FoodTemplate<FoodSimpleCookable>("Sausage", Ingredient::Sausage,
                                               FoodType::MeatFilling, 0.8f, 0.3f);
    sausage->_raw = sausage->_cooked = sausage->_burnt = Picture(0.8f, 0.3f);
    tomato = FoodTemplate<FoodSimple>("Tomato", Ingredient::Tomato, FoodType::ExtraFilling, 0.7f, 0.2f);
    cheese = FoodTemplate<FoodSimple>("Cheese", Ingredient::Cheese, FoodType::ExtraFilling, 0.7f, 0.2f);
    coffee = FoodTemplate<FoodSimple>("Coffee", Ingredient::Coffee, FoodType::Drink, 0.5f, 2.f);
    cupcake = FoodTemplate<FoodSimple>("Cupcake", Ingredient::Cupcake, FoodType::Dessert, 0.7f, 0.7f);

    engine::GameObject* registry = engine::GameObject::Create("FoodStorage");
    storage = registry->AddComponent<FoodStorage>();
    storage->_foods = {bun, sausage, tomato, cheese, coffee, cupcake};
  }

  engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec3 at,
                            bool active = true) {
    engine::GameObject* child = engine::GameObject::Create(name, parent);
    child->localPosition(at);
    child->SetActive(active);
    return child;
  }

  void BuildCustomer() {
    barTemplate = engine::GameObject::Create("Bar", templates);
    barTemplate->AddComponent<engine::RectTransform>()->sizeDelta = {120.f, 24.f};
    barTemplate->AddComponent<engine::Animator>()->controller = "HeroTestBar";
    engine::GameObject::Create("Back", barTemplate)->AddComponent<engine::RectTransform>();
    engine::GameObject::Create("Fill", barTemplate)->AddComponent<engine::RectTransform>()->sizeDelta =
        {100.f, 20.f};

    engine::GameObject* go = engine::GameObject::Create("Customer", templates);
    auto* render = go->AddComponent<engine::SpriteRenderer>();
    render->sprite = Picture(1.f, 2.f);
    go->AddComponent<engine::BoxCollider2D>()->size = {1.f, 2.f};
    go->AddComponent<engine::Animator>()->controller = "HeroTestCustomer";
    engine::GameObject* table = Child(go, "Table", {0.f, -0.5f, 0.f}, false);
    table->AddComponent<engine::SpriteRenderer>()->sprite = Picture(2.f, 0.5f);

    customer = go->AddComponent<Hero>();
    customer->_size = {1.5f, 2.5f};
    customer->_clickCollider = go->GetComponent<engine::BoxCollider2D>();
    customer->_anima = go->GetComponent<engine::Animator>();
    customer->_startPosition = Child(go, "Start", {6.f, 0.f, 0.f});
    customer->_viewPlace = Child(go, "Bubble", {0.f, 2.5f, 0.f});
    customer->_barPosition = Child(go, "BarPoint", {0.f, 1.5f, 0.f});
    customer->_progressBar = barTemplate;
    customer->_table = table;
    customer->_coin = Child(go, "Coin", {}, false);
    customer->_glow = Child(go, "Glow", {}, false);
    customer->_vip = Child(go, "Vip", {}, false);
    auto clip = [](const char* name) {
      return std::make_shared<engine::AudioClip>(engine::AudioClip{name, {}, 30.f});
    };
    customer->_soundStartPay = startPay = clip("start_pay");
    customer->_soundEndPay = endPay = clip("end_pay");
    customer->_soundOk = ok = clip("ok");
    customer->_soundNotOk = notOk = clip("not_ok");
  }

  void Listen(Hero* hero) {
    auto note = [this](const char* what) { heard.emplace_back(what); };
    hero->HeroStartMoveToSpot.Subscribe(Core::Handler(this, [note](Hero*) { note("StartMoveToSpot"); }));
    hero->HeroMoveToSpot.Subscribe(Core::Handler(this, [note](Hero*) { note("MoveToSpot"); }));
    hero->HeroStartPay.Subscribe(Core::Handler(this, [note](Hero*) { note("StartPay"); }));
    hero->HeroPay.Subscribe(Core::Handler(this, [this](uint32_t price, uint32_t tip, Hero*) {
      heard.emplace_back("Pay");
      payments.push_back({price, tip});
    }));
    hero->HeroExpel.Subscribe(Core::Handler(this, [note](Hero*) { note("Expel"); }));
    hero->HeroExit.Subscribe(Core::Handler(this, [this](float mood) {
      heard.emplace_back("Exit");
      exitMoods.push_back(mood);
    }));
    hero->HeroStartMoveOut.Subscribe(Core::Handler(this, [note](Hero*) { note("StartMoveOut"); }));
    hero->HeroMoveOut.Subscribe(Core::Handler(this, [note](Hero*) { note("MoveOut"); }));
  }

  ScratchAssets scratch{"hero_test"};
};

using Heard = std::vector<std::string>;

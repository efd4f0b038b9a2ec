#pragma once
// The special visitors in café 0's kitchen (HeroTest), everything built in code:
//
//   - the level's NPCS: the bum (MoodChange 0.5), the cat (2, a stay of 10 s), the bird (0.5, a
//     stay of 8 s, MaxCount 100, no hold-off) and the spider (0.5, always coming, hanging 3 s);
//     a test that changes `Level().NPCS` applies it (ApplyConfig) before the visitor comes;
//   - three stand positions at x -3, 0 and 3 (y -1), a generator holding them with the bum's and
//     the cat's spawners, the bird's spawner with its perch at (4, 3) and the spider's spawner,
//     and the day statistics listening to the generator (the scaler starts at 1 on every spot);
//   - visitor templates with an animator ("Wait", "Happy"), a start position 4 units to the side,
//     a 2 x 2 drop zone, colliders where taps need them and a sound for every clip; the cat's
//     bubble holds one picture per café ("Cafe 0", "Cafe 1"); in café 0 the cat takes a cooked
//     sausage, in café 1 a bun with a cooked sausage;
//   - achievements BumExpel, FeedCat and SpiderExpel, counted in `achieved`.
//
//   Bum* bum = BringBum();        // the spawner puts him on stand 1, as the generator does
//   WaitFor(*bum, Bum::State::Wait);
//   bum->TryTake(Offered(coffee, *bum));
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "data/achievements/AchievementController.h"
#include "day/IngameProcessController.h"
#include "day/generation/BirdSpawner.h"
#include "day/generation/HeroesGenerator.h"
#include "day/generation/SpiderSpawner.h"
#include "day/hero_fixture.h"
#include "day/statistics/LevelStatistic.h"
#include "day/visitors/BlueBird.h"
#include "day/visitors/Bum.h"
#include "day/visitors/CatClient.h"
#include "day/visitors/Spider.h"
#include "kitchen/food/FoodSimpleCookable.h"
#include "platform/BoxCollider2D.h"
#include "platform/ObjectCopy.h"
#include "platform/anim/Animator.h"
#include "support/ScratchAssets.h"

class VisitorTest : public HeroTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    HeroTest::SetUp();
    visitorScratch.CopyFromGame("config/SortingLayers.json")
        .Write("animations/HeroTestCustomer.json",
               R"({"parameters": [{"name": "Wait", "type": "bool"}, {"name": "Mood", "type": "float"}],
                   "states": [{"name": "Idle"}]})")
        .Write("animations/HeroTestBar.json",
               R"({"parameters": [{"name": "Good", "type": "trigger"}, {"name": "Bad", "type": "trigger"}],
                   "states": [{"name": "Idle"}]})")
        .Write("animations/VisitorTest.json",
               R"({"parameters": [{"name": "Wait", "type": "bool"}, {"name": "Happy", "type": "trigger"}],
                   "states": [{"name": "Idle"}]})")
        .Use();
    Level().NPCS = {Entry(NPCType::Bum, 0.5f), Entry(NPCType::Cat, 2.f, 10.f),
                    Entry(NPCType::Bird, 0.5f, 8.f), Entry(NPCType::Spider, 0.5f, 3.f)};
    Cafe().Achievements = {Achievement(EventAchievementType::BumExpel),
                           Achievement(EventAchievementType::FeedCat),
                           Achievement(EventAchievementType::SpiderExpel)};
    ApplyConfig();
    // The fixture's controller was made before these achievements were configured.
    engine::Destroy(AchievementController::Instate()->gameObject());
    Step();
    auto* achievements =
        engine::GameObject::Create("Achievements")->AddComponent<AchievementController>();
    for (EventAchievementType event : {EventAchievementType::BumExpel, EventAchievementType::FeedCat,
                                       EventAchievementType::SpiderExpel})
      achievements->Subscribe(event, Core::Handler(this, [this, event] { ++achieved[event]; }));

    BuildTemplates();
    BuildDay();
    ReadLevel();
    log.Clear();  // the statistics' lines about a café without decoration upgrades
  }

  // A level entry of `type` that always comes when tried, with its factor and stay.
  static ConfigLevelNPC Entry(NPCType type, float factor, float stay = 0.f) {
    ConfigLevelNPC entry;
    entry.Type = type;
    entry.MaxCount = 100;
    entry.StartSpawnChanse = entry.EndSpawnChanse = 1.f;
    entry.MoodChange = factor;
    entry.StartLeftTime = entry.EndLeftTime = stay;
    return entry;
  }
  ConfigLevelNPC& EntryOf(NPCType type) {
    for (ConfigLevelNPC& entry : Level().NPCS)
      if (entry.Type == type) return entry;
    ADD_FAILURE() << "no entry";
    return Level().NPCS.front();
  }

  // The day begins (StartInit): the statistics build the scaler, the spawners read the level
  // at their first frame.
  void ReadLevel() {
    ApplyConfig();
    IngameProcessController::StartInit.Register();
    Step();
  }

  // --- bringing visitors, as the generator does --------------------------------------------

  Bum* BringBum(int stand = 1) {
    bumSpawner->_target = stands[static_cast<std::size_t>(stand)];
    if (!generator->TrySpawn(bumSpawner)) return nullptr;
    return bumSpawner->_mob->GetComponent<Bum>();
  }
  CatClient* BringCat(int stand = 1) {
    catSpawner->_target = stands[static_cast<std::size_t>(stand)];
    if (!generator->TrySpawn(catSpawner)) return nullptr;
    return catSpawner->_mob->GetComponent<CatClient>();
  }
  // The bird once its hold-off is over.
  BlueBird* BringBird() {
    birdSpawner->StopAllRoutines();
    birdSpawner->IsSpawn(false);
    if (!generator->TrySpawn(birdSpawner)) return nullptr;
    return birdSpawner->_mob.get();
  }
  // Food settled on `place`, a station of `kind`.
  Spider* BringSpider(engine::GameObject* place, int kind) {
    generator->OnFoodAdd(place, kind);
    return spiderSpawner->_mobs[static_cast<std::size_t>(kind)].get();
  }
  // A station's place at (x, -3) with nothing on it yet.
  engine::GameObject* Station(float x, const char* name = "Place") {
    engine::GameObject* place = engine::GameObject::Create(name);
    place->localPosition({x, -3.f, 0.f});
    return place;
  }
  // A live copy of a food on `place`.
  Food* FoodOn(engine::GameObject* place, const Food* recipe) {
    Food* food = engine::Instantiate(recipe, place);
    food->gameObject()->localPosition({0.f, 0.f, 0.f});
    return food;
  }

  // Steps until the visitor reaches `state` (at most `limit` seconds).
  template <class V>
  void WaitFor(V& visitor, typename V::State state, float limit = 10.f) {
    engine::Ref<V> watched = &visitor;
    for (float t = 0.f; t < limit && watched && watched->_state != state; t += kFrame) Step();
    ASSERT_TRUE(watched) << "the visitor is gone";
    ASSERT_EQ(watched->_state, state);
  }
  // Steps until the object is gone (at most `limit` seconds); false when it is still there.
  bool WaitGone(const engine::Ref<engine::GameObject>& object, float limit = 10.f) {
    for (float t = 0.f; t < limit && object; t += kFrame) Step();
    return !object;
  }

  // A copy of `food` in the visitor's drop zone, as if carried there.
  Food* Offered(const Food* food, const PlaceForDraggable& visitor) {
    return Copy(food, visitor._place.center());
  }
  // A sausage (cooked or not), or a bun with such a sausage, ready to be offered.
  Food* Sausage(StateCookable state, engine::Vec2 at) {
    auto* meat = dynamic_cast<FoodSimpleCookable*>(Copy(sausage, at));
    meat->State(state);
    return meat;
  }

  // A tap on a world point: down, up, and a frame for what it sets off.
  void TapAt(engine::Vec2 world) {
    PressAt(world);
    Step();
    Release();
    Step(2);
  }
  // A tap on the middle of the object's collider.
  void TapOn(const engine::Component& visitor) {
    const engine::GameObject& go = *visitor.gameObject();
    const auto* box = go.GetComponent<engine::BoxCollider2D>();
    TapAt(go.position().xy() + (box ? box->offset : engine::Vec2{0.f, 0.f}));
  }

  static std::vector<float> Scaler() { return LevelStatistic::MoodScaler(); }

  // --- the scene ------------------------------------------------------------------------------

  std::vector<engine::GameObject*> stands;
  HeroesGenerator* generator = nullptr;
  LevelStatistic* statistic = nullptr;
  NPCSpawner* bumSpawner = nullptr;
  NPCSpawner* catSpawner = nullptr;
  BirdSpawner* birdSpawner = nullptr;
  SpiderSpawner* spiderSpawner = nullptr;
  engine::GameObject* perch = nullptr;
  Bum* bumTemplate = nullptr;
  CatClient* catTemplate = nullptr;
  BlueBird* birdTemplate = nullptr;
  Spider* spiderTemplate = nullptr;
  std::map<EventAchievementType, int> achieved;
  engine::AudioClipPtr enter, exit, good, bad, drop, tapped;

 private:
  static AchievementConfig Achievement(EventAchievementType event) {
    AchievementConfig config;
    config.Event = event;
    config.Type = AchievementType::Accumulated;
    config.Levels.push_back({100, AchievementPriceType::Coin, 10});
    return config;
  }

  engine::GameObject* Part(engine::GameObject* parent, const char* name, engine::Vec3 at,
                           bool active = true) {
    engine::GameObject* child = engine::GameObject::Create(name, parent);
    child->localPosition(at);
    child->SetActive(active);
    return child;
  }

  template <class S>
  static S* MakeSpawner(const char* name, NPCType type) {
    S* made = engine::GameObject::Create(name)->AddComponent<S>();
    made->_type = type;
    return made;
  }

  engine::GameObject* VisitorObject(const char* name, bool collider) {
    engine::GameObject* go = engine::GameObject::Create(name, templates);
    go->AddComponent<engine::SpriteRenderer>()->sprite = Picture(1.f, 1.f);
    if (collider) go->AddComponent<engine::BoxCollider2D>()->size = {1.f, 1.f};
    go->AddComponent<engine::Animator>()->controller = "VisitorTest";
    return go;
  }

  void BuildTemplates() {
    auto clip = [](const char* name) {
      return std::make_shared<engine::AudioClip>(engine::AudioClip{name, {}, 30.f});
    };
    enter = clip("visitor_enter");
    exit = clip("visitor_exit");
    good = clip("visitor_good");
    bad = clip("visitor_bad");
    drop = clip("visitor_drop");
    tapped = clip("visitor_tapped");

    engine::GameObject* bum = VisitorObject("Bum", false);
    bumTemplate = bum->AddComponent<Bum>();
    bumTemplate->_size = {2.f, 2.f};
    bumTemplate->_anim = bum->GetComponent<engine::Animator>();
    bumTemplate->_startPosition = Part(bum, "Start", {4.f, 0.f, 0.f});
    bumTemplate->_soundEnter = enter;
    bumTemplate->_soundExit = exit;

    engine::GameObject* cat = VisitorObject("Cat", true);
    catTemplate = cat->AddComponent<CatClient>();
    catTemplate->_size = {2.f, 2.f};
    catTemplate->_anim = cat->GetComponent<engine::Animator>();
    catTemplate->_clickCollider = cat->GetComponent<engine::BoxCollider2D>();
    catTemplate->_startPosition = Part(cat, "Start", {4.f, 0.f, 0.f});
    engine::GameObject* bubble = Part(cat, "Bubble", {1.f, 1.f, 0.f}, false);
    catTemplate->_buble = bubble;
    catTemplate->_bubbleContents = {Part(bubble, "Cafe 0", {}), Part(bubble, "Cafe 1", {})};
    catTemplate->_exsistIngridients = {RestaurantGroup{{IngredientsGroup{{Ingredient::Sausage}}}},
                                       RestaurantGroup{{IngredientsGroup{{Ingredient::Bun, Ingredient::Sausage}}}}};
    catTemplate->_soundEnter = enter;
    catTemplate->_soundExit = exit;
    catTemplate->_soundGood = good;
    catTemplate->_soundBad = bad;

    engine::GameObject* bird = VisitorObject("Bird", true);
    birdTemplate = bird->AddComponent<BlueBird>();
    birdTemplate->_anim = bird->GetComponent<engine::Animator>();
    birdTemplate->_soundEnter = enter;
    birdTemplate->_soundExit = exit;

    engine::GameObject* spider = VisitorObject("Spider", true);
    spiderTemplate = spider->AddComponent<Spider>();
    spiderTemplate->Web = Part(spider, "Web", {0.f, 0.5f, 0.f});
    spiderTemplate->_soundEnter = enter;
    spiderTemplate->_soundExit = exit;
    spiderTemplate->_soundDrop = drop;
    spiderTemplate->_nonActive = tapped;
  }

  void BuildDay() {
    engine::GameObject* counter = engine::GameObject::Create("Counter");
    for (int i = 0; i < 3; ++i)
      stands.push_back(Part(counter, "Stand", {-3.f + 3.f * static_cast<float>(i), -1.f, 0.f}));
    perch = engine::GameObject::Create("Perch");
    perch->localPosition({4.f, 3.f, 0.f});

    bumSpawner = MakeSpawner<NPCSpawner>("Bum Spawner", NPCType::Bum);
    bumSpawner->_mobTemplate = bumTemplate->gameObject();
    catSpawner = MakeSpawner<NPCSpawner>("Cat Spawner", NPCType::Cat);
    catSpawner->_mobTemplate = catTemplate->gameObject();
    birdSpawner = MakeSpawner<BirdSpawner>("Bird Spawner", NPCType::Bird);
    birdSpawner->_blueBird = birdTemplate;
    birdSpawner->_blueBirdPosition = perch;
    spiderSpawner = MakeSpawner<SpiderSpawner>("Spider Spawner", NPCType::Spider);
    spiderSpawner->_spider = spiderTemplate;

    engine::GameObject* day = engine::GameObject::Create("Generator");
    day->SetActive(false);
    generator = day->AddComponent<HeroesGenerator>();
    for (auto* stand : stands) generator->_standPositions.emplace_back(stand);
    generator->_NPCSpanwers = {bumSpawner, catSpawner};
    generator->_bird = birdSpawner;
    generator->_spider = spiderSpawner;
    day->SetActive(true);
    statistic = engine::GameObject::Create("Statistics")->AddComponent<LevelStatistic>();
    statistic->_hg = generator;
  }

  ScratchAssets visitorScratch{"visitor_test"};
};

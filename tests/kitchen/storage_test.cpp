// Ingredient storages: the café's registry of food templates, the storages that give out copies
// under the finger, and the limited ones the player refills for coins.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/events/Handler.h"
#include "data/achievements/AchievementController.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "kitchen/food/FoodSimple.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/storage/Container.h"
#include "kitchen/storage/FoodStorage.h"
#include "kitchen/storage/RechargeableContainer.h"
#include "platform/BoxCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "tutorials/InGameTutorialController.h"
#include "widgets/SpriteBar.h"

namespace {

// A dish made of any ingredients, for the registry's queries.
class StorageTestDish : public Food {
 public:
  // Set by the test after the component exists. Queries receive a copy through Ingredients(), so
  // one class can stand for a dish of any make-up.
  std::vector<Ingredient> list;
  std::vector<Ingredient> Ingredients() const override { return list; }
};

}  // namespace

ENGINE_COMPONENT(StorageTestDish) {}

namespace {

constexpr engine::Vec2 kStorageAt{0.f, 0.f};
constexpr engine::Vec2 kPlateAt{3.f, 0.f};
// No test puts a drop target here, so a copy released at this point is a cancelled one.
constexpr engine::Vec2 kNowhere{-4.f, 3.f};

// 100 pixels at 100 per unit make a square one unit wide, small enough for storages two units
// apart not to overlap.
engine::SpritePtr Square() {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->width = 100;
  sprite->height = 100;
  sprite->pixelsPerUnit = 100.f;
  return sprite;
}

class StorageTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    templates = engine::GameObject::Create("Templates");
    // Inactive, so objects created below it are inactive in the hierarchy. LiveCopies relies on
    // this to leave the templates out.
    templates->SetActive(false);
  }

  // A food template, kept under an inactive holder as scene data is.
  FoodSimple* Template(Ingredient ingredient, FoodType type = FoodType::Base) {
    auto* go = engine::GameObject::Create(std::string(EnumName(ingredient)), templates);
    go->AddComponent<engine::SpriteRenderer>()->sprite = Square();
    go->AddComponent<engine::BoxCollider2D>();
    auto* food = go->AddComponent<FoodSimple>();
    food->_ingredient = ingredient;
    food->_foodType = type;
    return food;
  }

  // Has no sprite or collider, unlike Template: these dishes are only looked up in the registry
  // and never dragged.
  StorageTestDish* Dish(std::vector<Ingredient> list, FoodType type) {
    auto* dish = engine::GameObject::Create("Dish", templates)->AddComponent<StorageTestDish>();
    dish->list = std::move(list);
    dish->_foodType = type;
    return dish;
  }

  // A storage object with its sprite and collider; `build` fills the fields before it wakes.
  template <class T = Container, class Build>
  T* Storage(Food* food, engine::Vec2 at, Build build) {
    auto* go = engine::GameObject::Create("Storage");
    go->SetActive(false);
    go->localPosition({at.x, at.y, 0.f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = Square();
    go->AddComponent<engine::BoxCollider2D>();
    auto* storage = go->AddComponent<T>();
    storage->_foodTemplate = food;
    build(*storage);
    go->SetActive(true);
    return storage;
  }
  template <class T = Container>
  T* Storage(Food* food, engine::Vec2 at = kStorageAt) {
    return Storage<T>(food, at, [](T&) {});
  }

  // A drop target that takes whatever is released over it.
  void Plate(engine::Vec2 at = kPlateAt) {
    // A plate keeps what it takes, and one plate accepts several copies, so taken copies stay in
    // the scene and can be counted.
    auto* go = engine::GameObject::Create("Plate");
    go->localPosition({at.x, at.y, 0.f});
    go->AddComponent<PlaceForDraggable>();
  }

  // Copy objects out in the scene, whole or not (the templates are inactive and not counted).
  static std::vector<engine::GameObject*> LiveCopies() {
    std::vector<engine::GameObject*> copies;
    // Walks the hierarchy with an explicit stack, last entry first, so the result is not in order
    // of creation. Callers use its size, or its first element when there is exactly one.
    std::vector<engine::GameObject*> open = engine::GameObject::Roots();
    while (!open.empty()) {
      engine::GameObject* at = open.back();
      open.pop_back();
      // Skips the object together with everything below it, as its children are never pushed.
      if (!at->activeInHierarchy()) continue;
      // The suffix marks objects made by Instantiate. Those a test creates directly, such as
      // storages and plates, do not carry it.
      if (at->name().ends_with("(Clone)")) copies.push_back(at);
      // Descends into copies too, so a copy attached to another object, for example the storage
      // that gave it out, is found as well.
      open.insert(open.end(), at->children().begin(), at->children().end());
    }
    return copies;
  }

  engine::GameObject* templates = nullptr;
};

// --- the registry ----------------------------------------------------------------------------

using FoodStorageTest = StorageTest;

// At level 1 the cheese of day 1 is unlocked and the tomato of day 2 is not. The egg has no access
// day, which counts as locked rather than as free from the start. The bun needs no entry here
// because the kitchen fixture already offers it.
TEST_F(FoodStorageTest, FirstFrameKeepsOnlyUnlockedTemplates) {
  SetAccessDay(Ingredient::Cheese, 1);
  SetAccessDay(Ingredient::Tomato, 2);
  ApplyConfig();
  SetLevel(1);
  auto* registry = engine::GameObject::Create("FoodStorage")->AddComponent<FoodStorage>();
  Food* bun = Template(Ingredient::Bun);
  Food* tomato = Template(Ingredient::Tomato, FoodType::MeatFilling);
  Food* cheese = Template(Ingredient::Cheese, FoodType::MeatFilling);
  Food* egg = Template(Ingredient::Egg, FoodType::MeatFilling);  // no access day at all
  // Filled after the component is added. This works because the trimming waits for the first
  // frame, as the lookup on the next line confirms.
  registry->_foods = {bun, tomato, cheese, egg};
  ASSERT_EQ(registry->GetIngridient(Ingredient::Tomato), tomato) << "untrimmed before Start";

  Step();

  // Trimming removes entries and keeps the order of the rest, which matters because lookups return
  // the first match.
  ASSERT_EQ(registry->_foods.size(), 2u);
  EXPECT_EQ(registry->_foods[0], bun);
  EXPECT_EQ(registry->_foods[1], cheese);
  EXPECT_EQ(registry->GetIngridient(Ingredient::Tomato), nullptr);
  EXPECT_EQ(registry->GetIngridient(Ingredient::Egg), nullptr);
  EXPECT_EQ(registry->GetFoodCount(FoodType::MeatFilling), 1);
  EXPECT_EQ(registry->GetFoodCount(FoodType::Base), 1);
}

TEST_F(FoodStorageTest, SecondRegistryDestroysItsObject) {
  auto* first = engine::GameObject::Create("FoodStorage")->AddComponent<FoodStorage>();
  // A Ref compares equal to null once its object is destroyed, so the check after the step is
  // valid. A plain pointer would dangle there.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("FoodStorage (2)");
  second->AddComponent<FoodStorage>();
  EXPECT_EQ(FoodStorage::instans(), first);

  Step();
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(FoodStorage::instans(), first);

  // The registered instance must be cleared when its object goes. Otherwise the next registry
  // would take itself for a duplicate and be destroyed.
  engine::Destroy(first->gameObject());
  Step();
  EXPECT_EQ(FoodStorage::instans(), nullptr);
  auto* next = engine::GameObject::Create("FoodStorage")->AddComponent<FoodStorage>();
  EXPECT_EQ(FoodStorage::instans(), next) << "the next scene's registry takes the place";
}

TEST_F(FoodStorageTest, IngredientLookupFindsTheFirstTemplateContainingIt) {
  auto* registry = engine::GameObject::Create("FoodStorage")->AddComponent<FoodStorage>();
  Food* hotDog = Dish({Ingredient::Bun, Ingredient::Sausage}, FoodType::Base);
  Food* burger = Dish({Ingredient::Bun, Ingredient::Cutlet}, FoodType::Base);
  // Both dishes contain a bun, so only their order in the list decides which one is returned for
  // it.
  registry->_foods = {hotDog, burger};
  EXPECT_EQ(registry->GetIngridient(Ingredient::Bun), hotDog);
  EXPECT_EQ(registry->GetIngridient(Ingredient::Cutlet), burger);
  EXPECT_EQ(registry->GetIngridient(Ingredient::Coffee), nullptr);
}

TEST_F(FoodStorageTest, RandomFoodSkipsExcludedIngredientsAndOtherTypes) {
  auto* registry = engine::GameObject::Create("FoodStorage")->AddComponent<FoodStorage>();
  Food* hotDog = Dish({Ingredient::Bun, Ingredient::Sausage}, FoodType::Base);
  Food* tomatoBun = Dish({Ingredient::Bun, Ingredient::Tomato}, FoodType::Base);
  Food* cupcake = Dish({Ingredient::Cupcake}, FoodType::Dessert);
  registry->_foods = {hotDog, tomatoBun, cupcake};

  struct Case {
    FoodType type;
    // A dish is ruled out as soon as it contains one of these. With cheese and sausage listed, the
    // hot dog falls to the sausage alone, and the tomato bun stays because it holds neither.
    std::vector<Ingredient> notDuplicate;
    std::vector<Food*> allowed;  // empty: none qualifies
  };
  const std::vector<Case> cases = {
      {FoodType::Base, {}, {hotDog, tomatoBun}},
      {FoodType::Base, {Ingredient::Tomato}, {hotDog}},
      {FoodType::Base, {Ingredient::Cheese, Ingredient::Sausage}, {tomatoBun}},
      {FoodType::Base, {Ingredient::Bun}, {}},  // every base holds a bun
      {FoodType::Base, {Ingredient::Sausage, Ingredient::Tomato}, {}},
      {FoodType::Dessert, {Ingredient::Sausage}, {cupcake}},
      {FoodType::Drink, {}, {}},
  };
  // A fixed seed makes the draws, and so the counts checked below, the same in each run.
  engine::Random::Seed(11);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    const Case& c = cases[i];
    std::vector<int> picked(c.allowed.size(), 0);
    for (int draw = 0; draw < 400; ++draw) {
      Food* food = registry->GetRandomFood(c.type, c.notDuplicate);
      if (c.allowed.empty()) {
        ASSERT_EQ(food, nullptr);
        continue;
      }
      const auto at = std::find(c.allowed.begin(), c.allowed.end(), food);
      // Has to be fatal: with a dish that is not allowed, the index below would point past the end
      // of `picked`.
      ASSERT_NE(at, c.allowed.end());
      ++picked[static_cast<size_t>(at - c.allowed.begin())];
    }
    // Each allowed dish must reach half of its even share. Two dishes share 400 draws, so each
    // needs more than 400 / 2 / 2 = 100; a single one needs more than 200. With none allowed
    // `picked` is empty, and the loop body with its division by the size is not reached.
    for (int count : picked) EXPECT_GT(count, 400 / static_cast<int>(picked.size()) / 2);
  }
}

TEST_F(FoodStorageTest, NewIngredientsAreThoseOfTheLevelExactly) {
  SetAccessDay(Ingredient::Cheese, 1);
  SetAccessDay(Ingredient::Tomato, 2);
  SetAccessDay(Ingredient::Egg, 2);
  SetAccessDay(Ingredient::Olive, 3);
  ApplyConfig();
  auto* registry = engine::GameObject::Create("FoodStorage")->AddComponent<FoodStorage>();
  const std::vector<std::pair<int, std::vector<Ingredient>>> cases = {
      {0, {Ingredient::Bun, Ingredient::Sausage}},
      {1, {Ingredient::Cheese}},
      {2, {Ingredient::Tomato, Ingredient::Egg}},
      {4, {}},
  };
  for (const auto& [level, expected] : cases) {
    SetLevel(level);
    // The vectors are compared with their order, so tomato must precede egg, as their days were
    // set. Nothing carries over from earlier days: level 4 lies past the last access day and
    // yields an empty list, not the whole assortment.
    EXPECT_EQ(registry->ThisAccessDayForIngridients(), expected) << "level " << level;
  }
}

// --- giving out copies -----------------------------------------------------------------------

using ContainerTest = StorageTest;

TEST_F(ContainerTest, PressGivesOutACopyThatFollowsTheFinger) {
  Food* bun = Template(Ingredient::Bun);
  auto* storage = Storage(bun);
  std::vector<Food*> announced;
  // Collects the copies in order, so the comparison below also fails if one press announces a copy
  // twice.
  storage->EventNewFood.Subscribe(Core::Handler(this, [&](Food* food) { announced.push_back(food); }));
  Step();

  PressAt(kStorageAt);
  Step();
  ASSERT_NE(storage->_food, nullptr);
  Food* copy = storage->_food.get();
  EXPECT_NE(copy, bun);
  EXPECT_EQ(copy->gameObject()->parent(), storage->gameObject());
  EXPECT_EQ(dynamic_cast<FoodSimple*>(copy)->Ingredient(), Ingredient::Bun);
  // The copy exists one frame after the press, but the announcement is checked only after another,
  // to leave time for its delivery.
  Step();
  EXPECT_EQ(announced, std::vector<Food*>{copy});

  // The press was at the storage's centre, so finger and copy coincide from the start and the copy
  // must end up exactly under the new position.
  MoveTo({2.f, 1.5f});
  Step(2);
  EXPECT_NEAR(copy->gameObject()->position().x, 2.f, 1e-3);
  EXPECT_NEAR(copy->gameObject()->position().y, 1.5f, 1e-3);
}

TEST_F(ContainerTest, CopyIsForgottenWhenTakenAndDestroyedWhenNot) {
  auto* storage = Storage(Template(Ingredient::Bun));
  Plate();
  Step();

  DragFromTo(kStorageAt, kPlateAt);
  ASSERT_EQ(LiveCopies().size(), 1u) << "the plate's copy stays";
  EXPECT_EQ(storage->_food, nullptr);
  // Held as a Ref so that it turns null if the copy is destroyed. A count of 1 at the end alone
  // would not show that the survivor is the copy on the plate.
  const engine::Ref<engine::GameObject> taken = LiveCopies()[0];

  DragFromTo(kStorageAt, kNowhere);
  Step();
  EXPECT_EQ(storage->_food, nullptr);
  EXPECT_EQ(LiveCopies().size(), 1u) << "the cancelled copy is destroyed";
  EXPECT_NE(taken, nullptr);
}

TEST_F(ContainerTest, TwoFingersCreateNothing) {
  auto* storage = Storage(Template(Ingredient::Bun));
  int announced = 0;
  storage->EventNewFood.Subscribe(Core::Handler(this, [&](Food*) { ++announced; }));
  Step();

  // The second argument is the number of fingers. The press must be refused before a copy is made,
  // so neither an object nor an announcement may appear.
  PressAt(kStorageAt, 2);
  Step(2);
  EXPECT_EQ(storage->_food, nullptr);
  EXPECT_TRUE(LiveCopies().empty());
  EXPECT_EQ(announced, 0);
}

TEST_F(ContainerTest, AvailabilityFollowsTheAccessDay) {
  struct Case {
    Ingredient ingredient;
    // No entry and day 0 are opposites: without an entry the ingredient is unavailable at any
    // level, with day 0 it is available from the start.
    int day;  // -1: no entry
    bool interactive;
  };
  const Case cases[] = {
      {Ingredient::Olive, -1, false},
      {Ingredient::Tomato, 2, false},
      {Ingredient::Cheese, 1, true},
      {Ingredient::Egg, 0, true},
  };
  for (const Case& c : cases)
    if (c.day >= 0) SetAccessDay(c.ingredient, static_cast<unsigned>(c.day));
  ApplyConfig();
  SetLevel(1);
  std::vector<Container*> storages;
  for (size_t i = 0; i < std::size(cases); ++i)
    storages.push_back(Storage(Template(cases[i].ingredient), {-4.f + 2.f * i, -2.f}));
  Step();

  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(EnumName(c.ingredient)));
    Container* storage = storages[i];
    EXPECT_EQ(storage->Interactive(), c.interactive);
    // The disabled collider is what keeps presses away; the dark tint only shows the state. Both
    // must change together with the flag.
    EXPECT_EQ(storage->GetComponent<engine::BoxCollider2D>()->Enabled(), c.interactive);
    const engine::Color tint = storage->GetComponent<engine::SpriteRenderer>()->color;
    EXPECT_EQ(tint, c.interactive ? engine::Color::White() : engine::Color(0.3f, 0.3f, 0.3f, 1.f));

    PressAt({-4.f + 2.f * i, -2.f});
    Step();
    EXPECT_EQ(LiveCopies().size(), c.interactive ? 1u : 0u);
    Release();
    // There is no plate in this test, so the copy is cancelled on release. Three frames leave time
    // for its removal before the next storage is pressed and the copies are counted again.
    Step(3);
    EXPECT_TRUE(LiveCopies().empty());
  }
}

TEST_F(ContainerTest, EndOfTutorialRecomputesAvailability) {
  auto* storage = Storage(Template(Ingredient::Bun));
  Step();
  storage->Interactive(false);  // as a lesson greys the kitchen
  EXPECT_FALSE(storage->GetComponent<engine::BoxCollider2D>()->Enabled());

  // The event makes the storage work out its availability from the access day again, which
  // overrides the value the lesson set by hand. The bun is unlocked, so collider and tint come
  // back as well.
  InGameTutorialController::EndTutorialTime.Register();
  Step();
  EXPECT_TRUE(storage->Interactive());
  EXPECT_EQ(storage->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
}

// A copy dropped nowhere and a new press on the storage may fall in consecutive frames, before
// the first copy's outcome has arrived: that copy must still be destroyed, and no copy may be
// left lying around.
TEST_F(ContainerTest, QuickSecondPressLeavesNoCopyLyingAround) {
  auto* storage = Storage(Template(Ingredient::Bun));
  Step();
  // The gap decides whether the first copy's outcome arrives before or after the second press.
  // Trying one to three frames covers both orders without relying on the exact delay.
  for (int gap : {1, 2, 3}) {
    SCOPED_TRACE("frames between release and press: " + std::to_string(gap));
    PressAt(kStorageAt);
    Step();
    MoveTo(kNowhere);
    Step(2);
    Release();
    Step(gap);
    PressAt(kStorageAt);
    Step();
    // The second copy is dropped as well, with no plate around, so at the end of a round neither
    // copy may remain and the storage must hold no reference to either.
    Release();
    Step(3);
    EXPECT_TRUE(LiveCopies().empty());
    EXPECT_EQ(storage->_food, nullptr);
  }
  // Repeats a plain press after the quick ones, because a storage stuck waiting for an outcome
  // would also pass the checks for no copies above.
  PressAt(kStorageAt);
  Step();
  EXPECT_EQ(LiveCopies().size(), 1u) << "the storage still gives out";
}

// --- limited stock ---------------------------------------------------------------------------

class RechargeableTest : public StorageTest {
 protected:
  static constexpr int kMaxCount = 3;
  static constexpr float kReloadTime = 2.f;
  static constexpr int kCost = 10;

  // Stops short of building the storage. It reads the record when it starts, so tests that need a
  // certain stock write the record first and then call Build.
  void SetUp() override {
    StorageTest::SetUp();
    SetAccessDay(Ingredient::Cupcake, 0);
    // Each level gets the same entry, so the tests do not depend on the level the fixture starts
    // at.
    for (auto& level : Cafe().Levels)
      level.Rechargeables = {{Ingredient::Cupcake, kMaxCount, kReloadTime, kCost, 5}};
    ApplyConfig();
    cupcake = Template(Ingredient::Cupcake, FoodType::Dessert);
    Plate();
  }

  // The cupcake storage as a café scene holds it: a price label with a text on its first child
  // and a stock bar one unit wide.
  RechargeableContainer* Build() {
    // The callback runs while the object is still inactive. The member `storage` is assigned only
    // after the object has woken, so code in the callback must use `s`.
    storage = Storage<RechargeableContainer>(cupcake, kStorageAt, [&](RechargeableContainer& s) {
      auto* price = engine::GameObject::Create("Price", s.gameObject());
      label = engine::GameObject::Create("Label", price)->AddComponent<engine::TextMesh>();
      auto* bar = engine::GameObject::Create("Bar", s.gameObject());
      auto* fill = engine::GameObject::Create("Fill", bar)->AddComponent<engine::SpriteRenderer>();
      fill->sprite = Square();
      auto* spriteBar = bar->AddComponent<SpriteBar>();
      spriteBar->Bar = fill;
      s._priceUI = price;
      s._bar = spriteBar;
      barFill = fill;
    });
    return storage;
  }

  // Stands for leaving the café: the storage goes, while the player's record stays. Until the next
  // Build, `storage`, `label` and `barFill` point to destroyed objects and must not be used.
  void Leave() {
    engine::Destroy(storage->gameObject());
    Step();
  }

  void Serve() { DragFromTo(kStorageAt, kPlateAt); }
  void Cancel() { DragFromTo(kStorageAt, kNowhere); }
  // The three frames after the release let a cancelled copy disappear, so a copy counted
  // afterwards is one that was wrongly left behind.
  void Tap() {
    PressAt(kStorageAt);
    Step();
    Release();
    Step(3);
  }

  // The café's stored stock of cupcakes; -1 without a record.
  int Stored() {
    // Reads the player's record, not the storage's own count, so a test can compare the two. An
    // empty stock gives 0, which differs from having no record.
    for (const RechargeStatus& r : Record().Recharge)
      if (r.Ingredient == Ingredient::Cupcake) return r.Count;
    return -1;
  }
  // The fill is scaled along x by the share of stock left: 1 when full, 2/3 with two of three
  // cupcakes.
  float BarFill() const { return barFill->gameObject()->localScale().x; }
  bool PriceShown() const { return storage->_priceUI->activeSelf(); }
  engine::Color Tint() const { return storage->GetComponent<engine::SpriteRenderer>()->color; }

  FoodSimple* cupcake = nullptr;
  RechargeableContainer* storage = nullptr;
  engine::TextMesh* label = nullptr;
  engine::SpriteRenderer* barFill = nullptr;
};

using State = RechargeableContainer::State;
// The tint for a storage that is locked, empty or being refilled.
const engine::Color kGrey{0.3f, 0.3f, 0.3f, 1.f};

TEST_F(RechargeableTest, FirstStartCreatesAFullRecordLaterStartsReadIt) {
  Build();
  Step();
  EXPECT_EQ(Stored(), kMaxCount);
  EXPECT_EQ(storage->_count, kMaxCount);
  EXPECT_EQ(storage->_state, State::Work);
  EXPECT_FALSE(PriceShown());
  EXPECT_FLOAT_EQ(BarFill(), 1.f);

  Leave();
  // Replaces the full record written by the first start. Reading 2 afterwards shows that a later
  // start neither refills the stock nor adds a second record.
  Record().Recharge = {{Ingredient::Cupcake, 2}};
  Build();
  Step();
  EXPECT_EQ(storage->_count, 2);
  EXPECT_EQ(Record().Recharge.size(), 1u);
  EXPECT_NEAR(BarFill(), 2.f / 3.f, 1e-5);
}

TEST_F(RechargeableTest, ThreeTakenCopiesEmptyItACancelledOneDoesNotCount) {
  Build();
  Step();
  // Each copy the plate takes lowers the count by one: 3 to 1 after these two, still 1 after the
  // cancelled one, and 0 after the last.
  Serve();
  Serve();
  EXPECT_EQ(storage->_count, 1);
  EXPECT_EQ(Stored(), 1);
  EXPECT_NEAR(BarFill(), 1.f / 3.f, 1e-5);

  Cancel();
  EXPECT_EQ(storage->_count, 1);
  EXPECT_EQ(storage->_state, State::Work);

  Serve();
  EXPECT_EQ(storage->_count, 0);
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(storage->_state, State::Broke);
  EXPECT_TRUE(PriceShown());
  EXPECT_EQ(label->text, "10");
  EXPECT_EQ(Tint(), kGrey);
  EXPECT_EQ(LiveCopies().size(), 3u) << "three copies on the plate";
}

TEST_F(RechargeableTest, BrokeStorageGivesNothingAndRefillsOnlyWhenPaidInFull) {
  Record().Recharge = {{Ingredient::Cupcake, 0}};
  struct Case {
    uint32_t coins;
    State after;
    uint32_t coinsAfter;
  };
  // One coin short, 9 of 10, must change nothing. Exactly 10 is enough and leaves 0.
  for (const Case& c : {Case{kCost - 1, State::Broke, kCost - 1}, Case{kCost, State::Reload, 0}}) {
    SCOPED_TRACE("coins " + std::to_string(c.coins));
    Build();
    Step();
    ASSERT_EQ(storage->_state, State::Broke) << "an empty record starts broke";
    // The second currency is set to 3 so that the comparison below shows it is not touched by the
    // payment.
    Game::Player().Money = {c.coins, 3};
    Tap();
    EXPECT_EQ(storage->_state, c.after);
    EXPECT_EQ(Game::Player().Money, Money(c.coinsAfter, 3));
    EXPECT_TRUE(LiveCopies().empty()) << "a broke storage gives out nothing";
    EXPECT_EQ(PriceShown(), c.after == State::Broke);
    Leave();
    // The paid round leaves a full record behind, because leaving during a refill completes it.
    // Emptying the record again lets each round start broke.
    Record().Recharge = {{Ingredient::Cupcake, 0}};
  }
}

TEST_F(RechargeableTest, RefillTakesReloadTimeThenTheStorageWorksAgain) {
  Record().Recharge = {{Ingredient::Cupcake, 0}};
  // No achievement is configured for the event, so the controller logs that the key is missing.
  // The test uses this message as proof that the refill was reported, after checking that it is
  // absent before the payment.
  engine::GameObject::Create("Achievements")->AddComponent<AchievementController>();
  Build();
  Step();
  EXPECT_FALSE(log.Contains("[SellCake]"));
  Game::Player().Money = {kCost, 0};
  // Done by hand instead of with Tap, whose three extra frames would already count towards the
  // refill that is timed below.
  PressAt(kStorageAt);
  Step();
  Release();
  ASSERT_EQ(storage->_state, State::Reload);
  EXPECT_EQ(Tint(), kGrey);
  Step();
  EXPECT_TRUE(log.Contains("EventAchievement: Not contained key [SellCake]")) << "a refill counts";

  // Half of the 2 s reload. At 60 frames a second one frame fills 1/120 of the bar, so the
  // tolerance of 0.03 allows for the few frames that ran before this wait.
  StepSeconds(kReloadTime / 2.f);
  EXPECT_EQ(storage->_state, State::Reload);
  EXPECT_NEAR(BarFill(), 0.5f, 0.03f);
  Tap();
  EXPECT_TRUE(LiveCopies().empty()) << "presses during the refill do nothing";
  EXPECT_EQ(Game::Player().Money.Coins, 0u);

  // Adds the second half and 0.1 s to spare, so the refill is over whichever frame it ends in.
  StepSeconds(kReloadTime / 2.f + 0.1f);
  EXPECT_EQ(storage->_state, State::Work);
  EXPECT_EQ(storage->_count, kMaxCount);
  EXPECT_EQ(Stored(), kMaxCount);
  EXPECT_EQ(Tint(), engine::Color::White());
  EXPECT_FLOAT_EQ(BarFill(), 1.f);
  EXPECT_FALSE(PriceShown());
  Serve();
  EXPECT_EQ(storage->_count, kMaxCount - 1);
}

TEST_F(RechargeableTest, LeavingDuringTheRefillCompletesItLeavingEmptyKeepsItEmpty) {
  struct Case {
    bool pay;
    State back;
    int count;
  };
  for (const Case& c : {Case{true, State::Work, kMaxCount}, Case{false, State::Broke, 0}}) {
    SCOPED_TRACE(c.pay ? "left while refilling" : "left empty");
    // A stock of one lets a single serving empty the storage.
    Record().Recharge = {{Ingredient::Cupcake, 1}};
    Build();
    Step();
    Serve();
    ASSERT_EQ(storage->_state, State::Broke);
    if (c.pay) {
      // No coins are set in this test, so the fixture's player must own at least kCost; otherwise
      // the storage would stay broke and the assertion below would stop the test.
      Tap();
      // A quarter of the reload time, 0.5 s of 2 s, so the storage is left well before the refill
      // would end by itself.
      StepSeconds(kReloadTime / 4.f);
      ASSERT_EQ(storage->_state, State::Reload);
      EXPECT_EQ(Stored(), 0) << "the record fills when the refill is over";
    }
    Leave();
    // Leaving is what completes the refill: the record goes from 0 to 3 although 1.5 s were still
    // to run. Without payment it stays at 0.
    EXPECT_EQ(Stored(), c.count);

    Build();
    Step();
    EXPECT_EQ(storage->_state, c.back);
    EXPECT_EQ(storage->_count, c.count);
    EXPECT_EQ(PriceShown(), c.back == State::Broke);
    Leave();
  }
}

TEST_F(RechargeableTest, GreyedStorageHasNoStock) {
  // Moves the day from 0, set in SetUp, to 2, which the fixture's starting level has not reached.
  // The storage must then stay out of the stock logic altogether: no price, a grey bar and no
  // record.
  SetAccessDay(Ingredient::Cupcake, 2);
  ApplyConfig();
  Build();
  Step();
  EXPECT_FALSE(storage->Interactive());
  EXPECT_FALSE(PriceShown());
  EXPECT_EQ(barFill->color, kGrey);
  EXPECT_EQ(Stored(), -1) << "no record for a storage that is not unlocked";
}

TEST_F(RechargeableTest, LevelWithoutEntryGivesOutWithoutLimit) {
  // Takes the entries SetUp added out of each level; the configuration has to be applied again for
  // this to count.
  for (auto& level : Cafe().Levels) level.Rechargeables.clear();
  ApplyConfig();
  Build();
  Step();
  // The whole list of warnings is compared, so a second warning or a repeated one fails the test
  // too.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"RechargeableContainer: the level has no Rechargeables entry "
                                     "for Cupcake; the storage gives out without limit"});
  // Four servings, one more than the limit would allow. A storage that still counted would be
  // broke after the third and give out no fourth copy.
  for (int i = 0; i < kMaxCount + 1; ++i) Serve();
  EXPECT_EQ(LiveCopies().size(), static_cast<size_t>(kMaxCount + 1));
  EXPECT_EQ(storage->_state, State::Work);
  EXPECT_FALSE(PriceShown());
  EXPECT_EQ(Stored(), -1);
}

}  // namespace

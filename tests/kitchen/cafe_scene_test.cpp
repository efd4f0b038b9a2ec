// Café 0's kitchen as the game ships it: the real scenes (narrow and wide), prefabs, sprites and
// Game.json, started as the game starts them and played with the pointer.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "day/IngameProcessController.h"
#include "day/TaskWindow.h"
#include "kitchen/TrashCan.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "kitchen/food/FoodSimpleCookable.h"
#include "kitchen/food/FoodWithFilling.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/machines/Mixer.h"
#include "kitchen/plates/CupPlate.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "kitchen/storage/RechargeableContainer.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/headless/Headless.h"
#include "support/RealCafeFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Variant = CafeVariant;

class CafeSceneTest : public RealCafeTest {
 protected:
  // The kitchen is tested on ordinary days: every lesson of café 0 counts as taught (a lesson
  // switches the kitchen off but for its own steps).
  void PrepareCafe(RestaurantData& cafe) override {
    auto& tutorial = Game::Player().Tutorial;
    cafe.TutorialDay = true;
    tutorial.TutorialFood.push_back(Ingredient::Cup);
    tutorial.TutorialFoodType.push_back(FoodType::ExtraFilling);
    tutorial.TutorialFoodType.push_back(FoodType::Dessert);
  }

  // Loads the café and closes its start-of-day window, as the player's tap on Play does, then
  // lets the day's new ingredients fly to their storages (1 s, then 3.5 s each), so the kitchen
  // is in front.
  void Enter(const Variant& variant) {
    Boot(variant);
    StepSeconds(1.f);
    if (auto* start = engine::FindObjectOfType<TaskWindow>()) start->Play();
    StepSeconds(1.f + 3.5f * static_cast<float>(NewToday()) + 0.5f);
  }
  static int NewToday() {
    const auto& days = Game::Config().Restaurants.at(0).FoodAccessDays;
    const int level = Game::Player().Restaurants.at(0).Level;
    return static_cast<int>(std::count_if(days.begin(), days.end(), [level](const FoodAccessDay& d) {
      return static_cast<int>(d.Day) == level && level > 0;
    }));
  }

  static void MaxUpgrades(RestaurantData& cafe) {
    for (const auto& item : Game::Config().Restaurants.at(0).Upgrades)
      cafe.Levels.Set(item.UpgradeItem(), static_cast<int>(item.Levels.size()) - 1);
  }

  static float Value(const std::optional<UpgradeLevelConfig>& level, const char* key) {
    float value = 0.f;
    EXPECT_TRUE(level && level->TryGetValue(key, value)) << key;
    return value;
  }
};

class BothVariants : public CafeSceneTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(BothVariants, LoadWithoutAnErrorOrWarningLine) {
  Enter(GetParam());
  EXPECT_NE(engine::GameObject::Find("Kitchen/Food Storage"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Day Screen"), nullptr);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), IsEmpty());
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());
}

// At the narrowest screen of the variant, with every station in service, everything the
// kitchen draws is on screen, and no two places to drop on or storages to press share a point.
TEST_P(BothVariants, EveryStationFitsOnScreenApartFromTheOthers) {
  prepare = [](RestaurantData& cafe) {
    cafe.Level = 49;
    MaxUpgrades(cafe);
  };
  Enter(GetParam());
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const float top = camera->orthographicSize, side = top * camera->aspect();

  engine::GameObject* kitchen = Object("Kitchen");
  ASSERT_NE(kitchen, nullptr);
  const auto sprites = kitchen->GetComponentsInChildren<engine::SpriteRenderer>();
  ASSERT_GT(sprites.size(), 30u);
  for (const engine::SpriteRenderer* sprite : sprites) {
    const engine::WorldRect bounds = sprite->Bounds();
    const std::string where = sprite->gameObject()->path();
    EXPECT_GE(bounds.min().x, -side) << where;
    EXPECT_LE(bounds.max().x, side) << where;
    EXPECT_GE(bounds.min().y, -top) << where;
    EXPECT_LE(bounds.max().y, top) << where;
  }

  struct Area {
    std::string what;
    Rect rect;
  };
  std::vector<Area> drops, presses;
  for (const PlaceForDraggable* place : kitchen->GetComponentsInChildren<PlaceForDraggable>())
    drops.push_back({place->gameObject()->path(), place->_place});
  for (const Container* storage : kitchen->GetComponentsInChildren<Container>()) {
    const auto* box = storage->gameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr) << storage->gameObject()->path();
    const engine::Vec3 scale = storage->gameObject()->lossyScale();
    presses.push_back({storage->gameObject()->path(),
                       Rect::Centered(PressPoint(*storage->gameObject()),
                                      {box->size.x * scale.x, box->size.y * scale.y})});
  }
  EXPECT_EQ(drops.size(), 4u + 4u + 1u);  // plates, griddle units, trash can
  EXPECT_EQ(presses.size(), 8u);
  for (const auto* list : {&drops, &presses})
    for (std::size_t i = 0; i < list->size(); ++i)
      for (std::size_t j = i + 1; j < list->size(); ++j) {
        const Rect& a = (*list)[i].rect;
        const Rect& b = (*list)[j].rect;
        const bool apart = a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
        EXPECT_TRUE(apart) << (*list)[i].what << " and " << (*list)[j].what;
      }
}

INSTANTIATE_TEST_SUITE_P(Cafe0, BothVariants, ::testing::Values(kWide, kNarrow));

// Each storage gives out its own ingredient, and is greyed (tinted, collider off) until the
// café's level reaches the ingredient's access day.
class StoragesAtLevel : public CafeSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoragesAtLevel, GiveOutTheirIngredientAndAreGreyedUntilItsAccessDay) {
  const int level = GetParam();
  prepare = [level](RestaurantData& cafe) { cafe.Level = level; };
  Enter(kWide);
  struct Case {
    const char* storage;
    Ingredient ingredient;
  };
  const Case cases[] = {{"Bun", Ingredient::Bun},         {"Sausage", Ingredient::Sausage},
                        {"Cutlet", Ingredient::Cutlet},   {"Tomato", Ingredient::Tomato},
                        {"Cheese", Ingredient::Cheese},   {"Salad", Ingredient::Salad},
                        {"Cheesecake", Ingredient::Cheesecake}, {"Cupcake", Ingredient::Cupcake}};
  const auto& days = Game::Config().Restaurants.at(0).FoodAccessDays;
  int unlocked = 0;
  for (const Case& c : cases) {
    auto* storage = Get<Container>(std::string("Kitchen/Storages/") + c.storage);
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->Ingridient(), c.ingredient) << c.storage;
    const auto day = std::find_if(days.begin(), days.end(),
                                  [&](const FoodAccessDay& d) { return d.Food == c.ingredient; });
    ASSERT_NE(day, days.end()) << c.storage;
    const bool open = static_cast<int>(day->Day) <= level;
    unlocked += open;
    EXPECT_EQ(storage->Interactive(), open) << c.storage;
    EXPECT_EQ(storage->gameObject()->GetComponent<engine::BoxCollider2D>()->Enabled(), open)
        << c.storage;
    const engine::Color tint = storage->gameObject()->GetComponent<engine::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(tint.r, open ? 1.f : 0.3f) << c.storage;
  }
  EXPECT_GE(unlocked, 2);  // the bun and the sausage from the first day on
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cafe0, StoragesAtLevel, ::testing::Values(0, 3, 9, 15));

// The rows of units: the scene holds as many as the highest level asks for; units beyond the
// level's "CountUnits" are hidden (the cup holders also wait for the cup's access day).
class UnitRows : public CafeSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnitRows, UnitsBeyondCountUnitsAreHidden) {
  const bool upgraded = GetParam();
  if (upgraded) {
    prepare = [](RestaurantData& cafe) {
      cafe.Level = 20;
      MaxUpgrades(cafe);
    };
  }
  Enter(kWide);
  struct Row {
    const char* group;
    const char* item;
    const char* unit;  // unit i is the object "<group>/<unit> <i>"
    bool needsCup;
  };
  const Row rows[] = {{"Kitchen/Plates", "Plate", "Plate", false},
                      {"Kitchen/Griddle", "Griddle", "Griddle", false},
                      {"Kitchen/Coffee Machines", "CoffeeMachine", "Coffee Machine", false},
                      {"Kitchen/Cup Holders", "Mixer", "Holder", true}};
  const RestaurantData& cafe = Game::Player().Restaurants.at(0);
  unsigned cupDay = 0;
  for (const auto& d : Game::Config().Restaurants.at(0).FoodAccessDays)
    if (d.Food == Ingredient::Cup) cupDay = d.Day;
  ASSERT_GT(cupDay, 0u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    engine::GameObject* group = Object(row.group);
    ASSERT_NE(group, nullptr);
    const UpgradeConfig* item = nullptr;
    for (const auto& u : Game::Config().Restaurants.at(0).Upgrades)
      if (u.UpgradeItem() == row.item) item = &u;
    ASSERT_NE(item, nullptr);
    int most = 0;
    for (const auto& level : item->Levels)
      most = std::max(most, static_cast<int>(Value(level, "CountUnits")));
    EXPECT_EQ(static_cast<int>(group->children().size()), most);

    int stored = -1;
    ASSERT_TRUE(cafe.Levels.TryGetValue(row.item, stored));
    const bool cupLocked = row.needsCup && cafe.Level < static_cast<int>(cupDay);
    const int inService = cupLocked ? 0 : static_cast<int>(Value(item->Levels.at(stored), "CountUnits"));
    if (upgraded) {
      EXPECT_EQ(inService, most);
    }
    for (int i = 0; i < most; ++i) {
      engine::GameObject* unit =
          Object(std::string(row.group) + "/" + row.unit + " " + std::to_string(i + 1));
      ASSERT_NE(unit, nullptr);
      EXPECT_EQ(unit->activeSelf(), i < inService) << unit->path();
    }
  }
  EXPECT_EQ(Object("Kitchen/Mixer")->activeSelf(), upgraded);
}

INSTANTIATE_TEST_SUITE_P(Cafe0, UnitRows, ::testing::Bool());

// Each dessert's limited storage opens, full, on its access day: the level's configuration has
// its stock (without one the storage would warn and give out without limit).
class DessertStocks : public CafeSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(DessertStocks, StartFullOnTheirAccessDay) {
  const int level = GetParam();
  prepare = [level](RestaurantData& cafe) { cafe.Level = level; };
  Enter(kWide);
  const ConfigLevel config = IngameProcessController::CurrentRestaurantLevelConfig();
  const auto& days = Game::Config().Restaurants.at(0).FoodAccessDays;
  for (const char* name : {"Cheesecake", "Cupcake"}) {
    auto* storage = Get<RechargeableContainer>(std::string("Kitchen/Storages/") + name);
    ASSERT_NE(storage, nullptr);
    const auto day = std::find_if(days.begin(), days.end(), [&](const FoodAccessDay& d) {
      return d.Food == storage->Ingridient();
    });
    ASSERT_NE(day, days.end()) << name;
    const bool open = static_cast<int>(day->Day) <= level;
    EXPECT_EQ(storage->Interactive(), open) << name;
    if (!open) continue;
    const auto stock = std::find_if(
        config.Rechargeables.begin(), config.Rechargeables.end(),
        [&](const ConfigRechargeable& r) { return r.Type == storage->Ingridient(); });
    ASSERT_NE(stock, config.Rechargeables.end()) << name;
    EXPECT_EQ(storage->_state, RechargeableContainer::State::Work) << name;
    EXPECT_GT(storage->_count, 0) << name;
    EXPECT_EQ(storage->_count, stock->MaxCount) << name;
  }
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());
}

// Around the cheesecake's day (9) and the cupcake's (15), the last configured level and beyond.
INSTANTIATE_TEST_SUITE_P(Cafe0, DessertStocks, ::testing::Values(8, 9, 14, 15, 49, 60));

// A new player's first hot dog, with the pointer: a bun from its storage onto a plate, a
// sausage onto the griddle until it is cooked, the sausage onto the bun; then the hot dog goes
// into the trash can, which charges the level's bin cost.
TEST_F(CafeSceneTest, AHotDogIsMadeOnAPlateAndThrownAway) {
  Enter(kWide);
  auto* plate = Get<Plate>("Kitchen/Plates/Plate 1");
  auto* griddle = Get<Griddle>("Kitchen/Griddle/Griddle 1");
  auto* trash = Get<TrashCan>("Kitchen/Trash Can");
  engine::GameObject* buns = Object("Kitchen/Storages/Bun");
  engine::GameObject* sausages = Object("Kitchen/Storages/Sausage");
  ASSERT_TRUE(plate && griddle && trash && buns && sausages);

  Drag(PressPoint(*buns), DropPoint(*plate));
  ASSERT_EQ(plate->_state, Plate::State::Busy);
  engine::Ref<FoodWithFilling> hotDog = plate->_food;
  ASSERT_TRUE(hotDog);
  EXPECT_THAT(hotDog->Ingredients(), ElementsAre(Ingredient::Bun));

  auto* steam = Get<engine::ParticleSystem>("Kitchen/Griddle Steam");
  ASSERT_NE(steam, nullptr);
  EXPECT_FALSE(steam->isPlaying());
  Drag(PressPoint(*sausages), DropPoint(*griddle));
  ASSERT_EQ(griddle->_state, Griddle::State::Work);
  EXPECT_TRUE(steam->isPlaying()) << "the griddle steams while it cooks";
  engine::Ref<Food> sausage = griddle->_food;
  auto* cookable = dynamic_cast<FoodSimpleCookable*>(sausage.get());
  ASSERT_NE(cookable, nullptr);
  StepSeconds(Value(griddle->_curentLevel, "TimeCooking") + 0.1f);
  ASSERT_EQ(cookable->State(), StateCookable::Сooked);
  EXPECT_EQ(griddle->_state, Griddle::State::Burn);

  Drag(PressPoint(*sausage->gameObject()), DropPoint(*plate));
  EXPECT_EQ(griddle->_state, Griddle::State::Free);
  EXPECT_FALSE(steam->isPlaying());
  EXPECT_THAT(hotDog->Ingredients(), ElementsAre(Ingredient::Bun, Ingredient::Sausage));
  EXPECT_EQ(plate->_food.get(), hotDog.get());

  const uint32_t coins = Game::Player().Money.Coins;
  const int binCost = IngameProcessController::CurrentRestaurantLevelConfig().BinCost;
  ASSERT_GT(binCost, 0);
  ASSERT_GE(coins, static_cast<uint32_t>(binCost));
  Drag(PressPoint(*hotDog->gameObject()), DropPoint(*trash));
  EXPECT_FALSE(hotDog);
  EXPECT_FALSE(sausage);
  EXPECT_EQ(plate->_state, Plate::State::Free);
  EXPECT_EQ(Game::Player().Money.Coins, coins - static_cast<uint32_t>(binCost));
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), IsEmpty());
}

// A sausage left on the griddle burns; while the player carries it, the trash can's arrow points
// at the can, and it goes when the sausage is thrown away.
TEST_F(CafeSceneTest, BurntFoodIsCarriedToTheTrashCanUnderItsArrow) {
  Enter(kWide);
  auto* griddle = Get<Griddle>("Kitchen/Griddle/Griddle 1");  // the one unit of a new kitchen
  auto* trash = Get<TrashCan>("Kitchen/Trash Can");
  engine::GameObject* sausages = Object("Kitchen/Storages/Sausage");
  ASSERT_TRUE(griddle && trash && sausages);

  Drag(PressPoint(*sausages), DropPoint(*griddle));
  engine::Ref<Food> sausage = griddle->_food;
  ASSERT_TRUE(sausage);
  StepSeconds(Value(griddle->_curentLevel, "TimeCooking") + Value(griddle->_curentLevel, "TimeBurn") + 0.2f);
  ASSERT_EQ(dynamic_cast<ICookable*>(sausage.get())->State(), StateCookable::Burnt);
  ASSERT_TRUE(trash->_pointer);
  EXPECT_FALSE(trash->_pointer->activeSelf());

  const engine::Vec2 from = PressPoint(*sausage->gameObject());
  Press(from);
  MoveTo(from, DropPoint(*trash));
  EXPECT_TRUE(trash->_pointer->activeSelf());
  // The arrow stands above the can, on screen.
  const engine::Vec2 arrow = trash->_pointer->GetComponentInChildren<engine::SpriteRenderer>()->Bounds().center;
  EXPECT_GT(arrow.y, trash->gameObject()->position().y + 0.5f);
  Drop();
  EXPECT_FALSE(sausage);
  EXPECT_FALSE(trash->_pointer->activeSelf());
  EXPECT_EQ(griddle->_state, Griddle::State::Free);
}

// The drinks, once the café offers them: a tap on the coffee machine pours a cup (the stream
// shows while it brews, the coffee rises to the template's level); a tap on the mixer fills a cup
// in the first holder. Both cups go to the trash can.
TEST_F(CafeSceneTest, TheMachinesMakeDrinksThatCanBeCarriedAway) {
  prepare = [](RestaurantData& cafe) { cafe.Level = 7; };
  Enter(kWide);
  auto* coffee = Get<CoffeeMachine>("Kitchen/Coffee Machines/Coffee Machine 1");
  auto* mixer = Get<Mixer>("Kitchen/Mixer");
  auto* trash = Get<TrashCan>("Kitchen/Trash Can");
  ASSERT_TRUE(coffee && mixer && trash);
  ASSERT_TRUE(mixer->Interactive);

  const auto tap = [this](const engine::GameObject& machine) {
    Press(PressPoint(machine));
    engine::headless::Pointer::Release();
    Step();
  };
  tap(*coffee->gameObject());
  ASSERT_EQ(coffee->_state, CoffeeMachine::State::Work);
  engine::Ref<Food> cup = coffee->_coffee;
  ASSERT_TRUE(cup);
  EXPECT_EQ(cup->Ingredients(), std::vector<Ingredient>{Ingredient::Coffee});
  ASSERT_TRUE(coffee->_pouring);
  EXPECT_TRUE(coffee->_pouring->activeSelf());
  const float level = cup->gameObject()->children().at(0)->localPosition().y;
  EXPECT_LT(level, 0.f);  // the coffee starts low in the glass

  tap(*mixer->gameObject());
  EXPECT_EQ(mixer->_state, Mixer::State::Work);
  StepSeconds(std::max(Value(coffee->_curentLevel, "TimeCooking"), Value(mixer->_curentLevel, "TimeCooking")) + 0.2f);

  EXPECT_EQ(coffee->_state, CoffeeMachine::State::Full);
  EXPECT_FALSE(coffee->_pouring->activeSelf());
  EXPECT_GT(cup->gameObject()->children().at(0)->localPosition().y, 0.2f);
  auto* holder = Get<CupPlate>("Kitchen/Cup Holders/Holder 1/Cup Holder");
  ASSERT_NE(holder, nullptr);
  engine::Ref<Food> drink = holder->_cup;
  ASSERT_TRUE(drink);
  EXPECT_EQ(drink->Ingredients(), std::vector<Ingredient>{Ingredient::Cup});

  for (engine::Ref<Food>* carried : {&cup, &drink}) {
    Drag(PressPoint(*(*carried)->gameObject()), DropPoint(*trash));
    EXPECT_FALSE(*carried);
  }
  EXPECT_EQ(coffee->_state, CoffeeMachine::State::Free);
  EXPECT_TRUE(holder->IsFree());
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), IsEmpty());
}

}  // namespace

// Café 0's kitchen as its upgrade levels make it look, in both variants of its scene: every
// station, crate and dessert case shows the picture of its item's level, and the room's
// decoration grows with the BackgroundView item.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "day/TaskWindow.h"
#include "platform/SpriteRenderer.h"
#include "support/RealCafeFixture.h"

namespace {

// Checks that station pictures and room decoration follow the item levels a café scene starts
// with. A table pairs each object path with the item that governs it and the stem of its sprite
// name. AllAt stores a `prepare` callback that writes the levels, so it is called before Boot. The
// expected names are then built from the level read back from the player's data, because an item
// with few levels may hold a lower one than the test asked for.
struct Look {
  const char* path;  // under the scene's roots
  const char* item;
  const char* picture;  // "kitchen/<picture>_<level + 1>"
};

const Look kLooks[] = {
    {"Kitchen/Griddle/Griddle 1", "Griddle", "griddle_unit"},
    {"Kitchen/Griddle/Griddle 1/View/Front", "Griddle", "griddle_front"},
    {"Kitchen/Coffee Machines/Coffee Machine 1", "CoffeeMachine", "coffee_machine"},
    {"Kitchen/Mixer", "Mixer", "mixer"},
    {"Kitchen/Cup Holders/Holder 1/Cup Holder/Base", "MixerCup", "cup_holder"},
    {"Kitchen/Plates/Plate 1", "PlateView", "plate"},
    {"Kitchen/Storages/Bun", "Bun", "storage_bun"},
    {"Kitchen/Storages/Tomato", "Tomato", "storage_tomato"},
    {"Kitchen/Storages/Cheese", "Cheese", "storage_cheese"},
    {"Kitchen/Storages/Salad", "Salad", "storage_salad"},
    {"Kitchen/Storages/Cheesecake", "BackgroundView", "display_cheesecake"},
    {"Kitchen/Storages/Cupcake", "BackgroundView", "display_cupcake"},
};

class KitchenLooksTest : public RealCafeTest, public ::testing::WithParamInterface<CafeVariant> {
 protected:
  // Every item at `level`, or its last level when it has fewer.
  void AllAt(int level) {
    // Captured by value, as the callback outlives this call. Levels count from zero, so an item
    // with two of them asked for level 3 gets min(3, 1) = 1.
    prepare = [level](RestaurantData& cafe) {
      cafe.Level = 20;
      for (const auto& item : Game::Config().Restaurants.at(0).Upgrades)
        cafe.Levels.Set(item.UpgradeItem(), std::min(level, item.Count() - 1));
    };
  }
  static int LevelOf(const char* item) { return Game::Player().Restaurants.at(0).Levels.Get(item, -1); }
};

TEST_P(KitchenLooksTest, EveryItemShowsThePictureOfItsLevel) {
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    // The framework has already run SetUp once before the body; running it again after the reset
    // gives each level a fresh start.
    engine::Reset();
    SetUp();
    AllAt(level);
    Boot(GetParam());
    for (const Look& look : kLooks) {
      SCOPED_TRACE(look.path);
      auto* renderer = Get<engine::SpriteRenderer>(look.path);
      ASSERT_NE(renderer, nullptr);
      ASSERT_NE(renderer->sprite, nullptr);
      EXPECT_EQ(renderer->sprite->name,
                "kitchen/" + std::string(look.picture) + "_" + std::to_string(LevelOf(look.item) + 1));
    }
    // Level 0 shows none of these four, level 1 the plant and the menu card, level 2 and above
    // also the lamp and the bunting.
    const int decor = LevelOf("BackgroundView");
    EXPECT_EQ(Object("Room/Decor/Plant")->activeSelf(), decor >= 1);
    EXPECT_EQ(Object("Room/Decor/Menu Card")->activeSelf(), decor >= 1);
    EXPECT_EQ(Object("Room/Decor/Lamp Left")->activeSelf(), decor >= 2);
    EXPECT_EQ(Object("Room/Decor/Bunting Right")->activeSelf(), decor >= 2);
    EXPECT_FALSE(Object("Room/Decor/Banner Burnt")->activeSelf()) << "no achievement is complete";
    EXPECT_THAT(log.Texts(engine::LogLevel::Error), ::testing::IsEmpty());
  }
}

TEST_P(KitchenLooksTest, TheNewKitchenHasOneGriddleUnitAndOneCoffeeMachine) {
  AllAt(0);
  // The init capture copies the callback AllAt has just stored. Calling `prepare` itself from
  // inside would make the new callback call itself without end.
  prepare = [base = prepare](RestaurantData& cafe) {
    base(cafe);
    cafe.TutorialDay = true;  // an ordinary day, whose start sets the stations up
  };
  Boot(GetParam());
  StepSeconds(1.f);
  auto* start = engine::FindObjectOfType<TaskWindow>();
  ASSERT_NE(start, nullptr);
  start->Play();
  StepSeconds(1.5f);
  EXPECT_TRUE(Object("Kitchen/Griddle/Griddle 1")->activeSelf());
  EXPECT_FALSE(Object("Kitchen/Griddle/Griddle 2")->activeSelf());
  EXPECT_FALSE(Object("Kitchen/Coffee Machines/Coffee Machine 2")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cafe0, KitchenLooksTest, ::testing::Values(kWide, kNarrow));

}  // namespace

// The price of each ingredient of an order, in the café being played.
#include "hero_fixture.h"

namespace {

// Asks for ingredient prices through a static call, so no customer is seated; the upgrade items,
// the limited-storage entries and the current café decide the result.
class HeroPriceTest : public HeroTest {};

TEST_F(HeroPriceTest, EachIngredientCostsWhatItsTableSays) {
  struct Case {
    const char* what;
    Ingredient ingredient;
    int cafe;
    int price;
  };
  using I = Ingredient;
  // The fraction is cut off, not rounded: 12.7 gives 12.
  SetUpgrade("MixerCup", {{"Cost", 12.7f}});
  // The item exists but has no Cost, which leads to the default of 10, just as a missing item
  // does.
  SetUpgrade("Olive", {{"CountUnits", 1}});
  // The last number is the price. Cupcake is listed twice to show that the first entry wins, 25
  // and not 99.
  Level().Rechargeables = {{I::Donut, 5, 10.f, 50, 7}, {I::Cupcake, 5, 10.f, 50, 25},
                           {I::Cupcake, 5, 10.f, 50, 99}};
  // Coffee is 10 times 3 to the power of the café number, so café 4 gives 10 x 81 = 810.
  const Case cases[] = {
      {"meat is free", I::Sausage, 0, 0},
      {"eggs too", I::Egg, 0, 0},
      {"", I::Cutlet, 0, 0},
      {"", I::Bacon, 0, 0},
      {"coffee in café 0", I::Coffee, 0, 10},
      {"coffee in café 2: 10 x 3^2", I::Coffee, 2, 90},
      {"coffee in café 4", I::Coffee, 4, 810},
      {"a dessert: the first limited-storage entry's price", I::Cupcake, 0, 25},
      {"another", I::Donut, 0, 7},
      {"a dessert without a storage entry", I::Cheesecake, 0, 10},
      {"a cup: integer part of MixerCup's Cost", I::GeekCup, 0, 12},
      {"", I::Cup, 0, 12},
      {"", I::CircleBase, 0, 30},
      {"", I::StarBase, 0, 30},
      {"", I::BiscuitWhite, 0, 135},
      {"", I::BiscuitBlack, 0, 135},
      {"", I::NoodleBlack, 0, 10},
      {"", I::Corn, 0, 10},
      {"", I::Box, 0, 405},
      {"", I::Pita, 0, 1215},
      {"an ingredient of its own upgrade item", I::Tomato, 0, 3},
      {"", I::Bun, 0, 5},
      {"its item without a Cost", I::Olive, 0, 10},
      {"its item not configured", I::Kiwi, 0, 10},
      {"not an ingredient", static_cast<I>(99), 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.ingredient) << " " << c.what);
    // Set for each row, because the coffee rows change the café and the later rows expect 0.
    PlayCafe(c.cafe);
    EXPECT_EQ(Hero::GetCurrentFoodCost(c.ingredient), c.price);
  }
}

TEST_F(HeroPriceTest, ACupWithoutTheMixerCupItemCostsTen) {
  // With no item set up the price falls back to 10 and the lookup leaves a log line.
  EXPECT_EQ(Hero::GetCurrentFoodCost(Ingredient::MexicanCup), 10);
  EXPECT_TRUE(log.Contains("MixerCup: level not find in config."));
}

}  // namespace

// Whether a served food is what was ordered: the two comparisons, and the ingredient lists they
// compare.
#include <gtest/gtest.h>

#include "kitchen/food/FoodBox.h"
#include "kitchen/food_fixture.h"

namespace {

using I = Ingredient;

class FoodMatchingTest : public FoodTest {
 protected:
  // A base of `ingredients[0]` carrying the others, in order.
  FoodWithFilling* Stack(const std::vector<I>& ingredients, std::vector<I> ignoreOrder = {}) {
    // The first ingredient becomes the base itself, so the list must not be empty. The callback
    // captures the parameter by reference and moves from it, so it has to run before this method
    // returns, and once at most.
    auto* base = MakeBase<FoodWithFilling>(
        "Base", ingredients.front(), {FoodType::ExtraFilling}, {},
        [&](FoodWithFilling& b) { b._ignoreOrder = std::move(ignoreOrder); });
    // Starts at 1 because element 0 is already the base. The check inside is an EXPECT, since the
    // fatal ASSERT macros cannot be used in a function that returns a value.
    for (std::size_t i = 1; i < ingredients.size(); ++i)
      EXPECT_TRUE(base->TryAddFilling(Filling(ingredients[i], FoodType::ExtraFilling), true));
    return base;
  }
};

TEST_F(FoodMatchingTest, FoodEqualComparesInOrderOrAsSortedLists) {
  struct Case {
    std::vector<I> a, b;
    bool ignoreOrder;
    bool equal;
  };
  // Lists of different length are unequal in either mode. Repeats count: Tomato, Tomato does not
  // match Tomato, Sausage even in any order. The last case shows that the base is sorted along
  // with its fillings, so a Tomato base carrying Bun and Tomato matches a Bun base carrying two
  // Tomatoes.
  const Case cases[] = {
      {{I::Bun, I::Sausage, I::Tomato}, {I::Bun, I::Tomato, I::Sausage}, true, true},
      {{I::Bun, I::Sausage, I::Tomato}, {I::Bun, I::Tomato, I::Sausage}, false, false},
      {{I::Bun, I::Sausage, I::Tomato}, {I::Bun, I::Sausage, I::Tomato}, false, true},
      {{I::Bun, I::Sausage}, {I::Bun, I::Sausage, I::Tomato}, true, false},
      {{I::Bun, I::Sausage}, {I::Bun, I::Sausage, I::Tomato}, false, false},
      {{I::Bun, I::Tomato, I::Tomato}, {I::Bun, I::Tomato, I::Sausage}, true, false},
      {{I::Bun, I::Tomato, I::Tomato}, {I::Tomato, I::Bun, I::Tomato}, true, true},
  };
  for (const Case& c : cases) {
    FoodWithFilling* a = Stack(c.a);
    FoodWithFilling* b = Stack(c.b);
    SCOPED_TRACE(::testing::PrintToString(a->Ingredients()) + " vs " +
                 ::testing::PrintToString(b->Ingredients()) +
                 (c.ignoreOrder ? " in any order" : " in order"));
    EXPECT_EQ(Food::Equal(*a, *b, c.ignoreOrder), c.equal);
    // The same pair is compared the other way round, so the result must not depend on which food
    // is the left one.
    EXPECT_EQ(Food::Equal(*b, *a, c.ignoreOrder), c.equal);
  }
}

TEST_F(FoodMatchingTest, ASimpleFoodMatchesABaseWithoutFillingsOfItsIngredient) {
  FoodWithFilling* bun = Bun();
  EXPECT_EQ(bun->Ingredients(), std::vector<I>{I::Bun});
  FoodSimple* loose = Filling(I::Bun, FoodType::Base);
  // Both foods list just Bun, so they match although their classes differ. With a Tomato on the
  // base the lengths differ, and ignoring the order cannot make up for that.
  EXPECT_TRUE(Food::Equal(*bun, *loose, false));
  EXPECT_FALSE(Food::Equal(*Stack({I::Bun, I::Tomato}), *loose, true));

  // The box is built with Bun as its base ingredient, but its list holds the value of ingridient
  // instead, and Bun does not appear in it.
  FoodBox* box =
      MakeBase<FoodBox>("Box", I::Bun, {}, {}, [](FoodBox& b) { b.ingridient = I::Box; });
  EXPECT_EQ(box->Ingredients(), std::vector<I>{I::Box}) << "a box is its own ingredient";
}

TEST_F(FoodMatchingTest, FillingsEqualLetsEachBaseListTheIngredientsThatMayStandAnywhere) {
  struct Case {
    std::vector<I> a, b;
    std::vector<I> ignoreA, ignoreB;
    bool equal;
  };
  // In the first case both sides reduce to Bun, Sausage once Tomato and Cheese are set aside, so
  // they match. In the fifth both also reduce to Bun, Sausage, but two Tomatoes against one make
  // them unequal. In the last, Sausage, Cutlet against Cutlet, Sausage remains and fails.
  const Case cases[] = {
      {{I::Bun, I::Sausage, I::Tomato, I::Cheese},
       {I::Bun, I::Cheese, I::Sausage, I::Tomato},
       {I::Tomato, I::Cheese},
       {I::Tomato, I::Cheese},
       true},
      {{I::Bun, I::Tomato, I::Sausage},
       {I::Bun, I::Sausage, I::Tomato},
       {I::Cheese},
       {I::Cheese},
       false},
      {{I::Bun, I::Tomato, I::Sausage},
       {I::Bun, I::Sausage, I::Tomato},
       {I::Tomato},
       {I::Tomato},
       true},
      // Each side drops only the ingredients of its own list.
      {{I::Bun, I::Tomato, I::Sausage}, {I::Bun, I::Sausage, I::Tomato}, {I::Tomato}, {}, false},
      // The listed ones still count.
      {{I::Bun, I::Sausage, I::Tomato, I::Tomato},
       {I::Bun, I::Tomato, I::Sausage},
       {I::Tomato},
       {I::Tomato},
       false},
      // The others keep their sequence.
      {{I::Bun, I::Sausage, I::Cutlet, I::Tomato},
       {I::Bun, I::Cutlet, I::Tomato, I::Sausage},
       {I::Tomato},
       {I::Tomato},
       false},
  };
  for (const Case& c : cases) {
    FoodWithFilling* a = Stack(c.a, c.ignoreA);
    FoodWithFilling* b = Stack(c.b, c.ignoreB);
    SCOPED_TRACE(::testing::PrintToString(c.a) + " vs " + ::testing::PrintToString(c.b));
    // There is no order flag here: the lists of free ingredients come from the two bases
    // themselves, which is why they are given to Stack.
    EXPECT_EQ(FoodWithFilling::Equal(*a, *b), c.equal);
  }
}

}  // namespace

// Serving a customer: which foods it takes, what a refusal costs, and the dishes that follow.
#include <functional>

#include "hero_fixture.h"
#include "kitchen/food/FoodCookableBase.h"

namespace {

class HeroServingTest : public HeroTest {
 protected:
  // An order of one burger: bun, sausage, tomato, in that sequence.
  Hero* BurgerCustomer(float x) {
    storage->_foods = {bun, sausage, tomato};
    // The two numbers are equal for each filling type, so the order gets exactly one meat and one
    // extra. With a wider range its length could change from run to run.
    bun->_optionsFillingsPropertis = {{FoodType::MeatFilling, 1, 1}, {FoodType::ExtraFilling, 1, 1}};
    Hero* hero = Seated(x);
    // This is an EXPECT because gtest's fatal assertions return void and cannot be used in a
    // function that returns a pointer.
    EXPECT_EQ(IngredientsOf(hero->Order()[0].get()),
              (std::vector<Ingredient>{Ingredient::Bun, Ingredient::Sausage, Ingredient::Tomato}));
    return hero;
  }

  Hero* CoffeeCustomer(float x = 2.f) {
    storage->_foods = {coffee};
    return Seated(x);
  }
};

TEST_F(HeroServingTest, ACorrectDishDraggedOntoTheCustomerIsTakenAndRestoresAQuarter) {
  // Equal bounds fix the starting mood at 0.5, and they are set before the customer is made. The
  // quarter it regains gives 0.75; the tolerance at the check leaves room for the patience lost
  // during the drag.
  Level().Client.StartMoodMin = Level().Client.StartMoodMax = 0.5f;
  Hero* hero = CoffeeCustomer();
  engine::Ref<Food> served = Copy(hero->Order()[0].get(), {-4.f, 2.f});
  engine::Ref<Food> shown = hero->Order()[0];
  std::string outcome;
  // Both handlers write the same string, so a cancel that followed the accept would overwrite it
  // and fail the check.
  Draggable::EventDragAccept.Subscribe(served.get(), Core::Handler(this, [&] { outcome = "accept"; }));
  Draggable::EventDragCancel.Subscribe(served.get(), Core::Handler(this, [&] { outcome = "cancel"; }));

  DragFromTo({-4.f, 2.f}, {2.f, -0.5f});
  EXPECT_EQ(outcome, "accept");
  EXPECT_FALSE(served) << "the served food is destroyed";
  EXPECT_FALSE(shown) << "so is the dish in the bubble";
  EXPECT_TRUE(hero->Order().empty());
  EXPECT_EQ(hero->_state, Hero::HeroState::Pay);
  EXPECT_NEAR(hero->Mood(), 0.75f, 0.01f);
  EXPECT_EQ(Plays(ok), 1);
  EXPECT_EQ(Plays(startPay), 1);
  EXPECT_EQ(Plays(notOk), 0);
}

TEST_F(HeroServingTest, CafesZeroAndFourWantTheOrderedSequenceExceptWhatTheBaseLetsMove) {
  struct Case {
    int cafe;
    std::vector<Ingredient> ignoreOrder;
    std::vector<Ingredient> served;
    bool taken;
  };
  using I = Ingredient;
  // The served lists leave out the bun, which the order holds first. With sausage and tomato
  // ordered, swapping them is refused in cafés 0 and 4 and taken in 1 and 3. An ingredient in
  // ignoreOrder may change places but must still be there: tomato alone is refused.
  const Case cases[] = {
      {0, {}, {I::Sausage, I::Tomato}, true},
      {0, {}, {I::Tomato, I::Sausage}, false},
      {4, {}, {I::Tomato, I::Sausage}, false},
      {1, {}, {I::Tomato, I::Sausage}, true},
      {3, {}, {I::Tomato, I::Sausage}, true},
      {0, {I::Tomato}, {I::Tomato, I::Sausage}, true},
      {4, {I::Tomato}, {I::Tomato, I::Sausage}, true},
      {0, {I::Tomato}, {I::Tomato}, false},
      {1, {}, {I::Sausage, I::Cheese}, false},
      {2, {}, {I::Sausage}, false},
  };
  float x = -6.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "café " << c.cafe << ", case " << (&c - cases));
    PlayCafe(c.cafe);
    bun->_ignoreOrder = c.ignoreOrder;
    Hero* hero = BurgerCustomer(x);
    x += 3.f;
    EXPECT_EQ(hero->TryTake(Burger(c.served, SpotOf(hero))), c.taken);
    // The mood is 1 when the customer sits down and no frame passes before this check, so the
    // quarter won or lost shows exactly, as 1.25 or 0.75. The reward may lift the mood above 1.
    EXPECT_FLOAT_EQ(hero->Mood(), c.taken ? 1.25f : 0.75f);
    EXPECT_EQ(hero->_state, c.taken ? Hero::HeroState::Pay : Hero::HeroState::Wait);
    hero->SetState(Hero::HeroState::Exit);
  }
}

TEST_F(HeroServingTest, AWrongDishGarbageOrARawBaseCostsAQuarterAndIsLeftWithItsHolder) {
  FoodCookableBase* pita =
      FoodTemplate<FoodCookableBase>("Pita", Ingredient::Pita, FoodType::Base, 1.f, 0.5f);
  pita->_raw = pita->_cooked = pita->_burnt = Picture(1.f, 0.5f);
  pita->EnableCookableState = StateCookable::Сooked;

  struct Case {
    const char* what;
    std::vector<engine::Ref<Food>> menu;
    std::function<Food*(Hero*)> serve;
  };
  const Case cases[] = {
      {"a wrong dish", {coffee}, [&](Hero* h) { return Copy(cupcake, SpotOf(h)); }},
      {"garbage",
       {coffee},
       [&](Hero* h) {
         // A copy of the ordered dish has the right ingredients, so only the garbage mark can
         // cause the refusal. The raw case below is built the same way.
         Food* spoilt = Copy(h->Order()[0].get(), SpotOf(h));
         spoilt->SetGarbage();
         return spoilt;
       }},
      {"a raw cookable base",
       {pita},
       [&](Hero* h) {
         Food* raw = Copy(h->Order()[0].get(), SpotOf(h));
         dynamic_cast<FoodCookableBase*>(raw)->State(StateCookable::Raw);
         return raw;
       }},
  };
  float x = -6.f;
  int refusals = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    storage->_foods = c.menu;
    Hero* hero = Seated(x);
    x += 3.f;
    engine::Ref<Food> served = c.serve(hero);
    EXPECT_FALSE(hero->TryTake(served.get()));
    EXPECT_FLOAT_EQ(hero->Mood(), 0.75f);
    EXPECT_EQ(hero->Order().size(), 1u);
    Step();
    EXPECT_TRUE(served) << "the refused food is not destroyed";
    EXPECT_EQ(Plays(notOk), ++refusals);
    EXPECT_EQ(Plays(ok), 0);
    hero->SetState(Hero::HeroState::Exit);
  }
}

TEST_F(HeroServingTest, DropsWithTwoFingersOutsideTheZoneOrOnAPayingCustomerCostNothing) {
  Hero* hero = CoffeeCustomer();
  // The pointer is borrowed from the bubble and is valid only until the order is served; the last
  // drop therefore copies the coffee template instead.
  const Food* shown = hero->Order()[0].get();

  // The dish is the right one and lands inside the zone, so the second finger is the only ground
  // for refusing it.
  PressAt({-5.f, 3.f}, /*touches=*/2);
  Step();
  EXPECT_FALSE(hero->TryTake(Copy(shown, SpotOf(hero))));
  Release();
  Step();
  EXPECT_FALSE(hero->TryTake(Copy(shown, {2.f, 1.f}))) << "above the zone";
  EXPECT_FALSE(hero->TryTake(Copy(shown, {2.8f, -1.f}))) << "beside the zone";
  EXPECT_GT(hero->Mood(), 0.99f) << "two frames of drain, no penalty";

  ASSERT_EQ(ServeAll(hero), 1);
  const float paying = hero->Mood();
  EXPECT_FALSE(hero->TryTake(Copy(coffee, SpotOf(hero))));
  EXPECT_FLOAT_EQ(hero->Mood(), paying);
  Step();
  EXPECT_EQ(Plays(notOk), 0);
}

TEST_F(HeroServingTest, ABurgerOfFourIngredientsCountsForTheBigBurgerAchievement) {
  storage->_foods = {bun, sausage, tomato, cheese};
  for (int fillings : {2, 3}) {
    SCOPED_TRACE(fillings);
    log.Clear();
    // One meat and fillings - 1 extras go on the bun: 2 gives three ingredients and no
    // achievement, 3 gives four.
    bun->_optionsFillingsPropertis = {{FoodType::MeatFilling, 1, 1},
                                      {FoodType::ExtraFilling, fillings - 1, fillings - 1}};
    Hero* hero = Seated(fillings == 2 ? -2.f : 2.f);
    EXPECT_TRUE(hero->TryTake(Copy(hero->Order()[0].get(), SpotOf(hero))));
    // The log line about the unknown key serves as the evidence that the achievement's event was
    // raised, which is why the log is cleared for each case.
    EXPECT_EQ(log.Contains("EventAchievement: Not contained key [BigBurger]"), fillings == 3);
  }
}

}  // namespace

// What a customer orders, how its dishes are made and how the bubble shows them.
#include <algorithm>
#include <set>

#include "hero_fixture.h"

namespace {

using engine::Vec3;

// Holds the helpers that fix the order size, list the kinds in the bubble and serve a dish. Stock,
// recipe, chances and order size are set before a customer is seated, because its first dishes are
// already chosen when Seated() returns.
class HeroOrderTest : public HeroTest {
 protected:
  // Sets the minimum and maximum to the same number for ordinary and VIP customers alike, so the
  // size drawn between them has one possible outcome and the tests can state exact counts.
  void OrderSize(int size) {
    for (ConfigHero* c : {&Level().Client, &Level().Vip}) c->MinOrderSize = c->MaxOrderSize = size;
  }

  std::vector<FoodType> Kinds(const Hero* hero) const {
    std::vector<FoodType> kinds;
    for (const auto& dish : hero->Order()) kinds.push_back(dish->FoodType());
    return kinds;
  }

  // Counts the logged messages that begin with "ValRand:". Searching backwards from position 0 can
  // match at the start of the text alone, so a message with the word further in is not counted.
  int ValRandLines() const {
    int lines = 0;
    for (const auto& text : log.Texts(engine::LogLevel::Message))
      if (text.rfind("ValRand:", 0) == 0) ++lines;
    return lines;
  }

  // Serves the first dish shown and returns its kind.
  FoodType ServeFirst(Hero* hero) {
    // The kind is read before serving, because taking the dish changes the order and index 0 may
    // then hold another dish or none.
    const FoodType kind = hero->Order()[0]->FoodType();
    // The customer is offered a copy placed at its spot, so the dish in the bubble is not itself
    // handed over.
    EXPECT_TRUE(hero->TryTake(Copy(hero->Order()[0].get(), SpotOf(hero))));
    Step();
    return kind;
  }
};

TEST_F(HeroOrderTest, AnOrdinaryCustomerOrdersEachKindAtMostOnceWhateverItsOrderSize) {
  OrderSize(5);
  Hero* hero = Seated();
  ASSERT_EQ(hero->Order().size(), 2u);
  // Five positions less the two dishes shown leave three, although only one more kind can still be
  // ordered.
  EXPECT_EQ(hero->_countPositionInOrder, 3);
  // One line per dish chosen: two now and three once the third kind has come. The positions that
  // no kind can fill add no line.
  EXPECT_EQ(ValRandLines(), 2);

  std::multiset<FoodType> served;
  // The state, not the order size, ends the loop: the customer stops waiting after three dishes
  // with positions still unfilled. The check on five dishes keeps an endless refill from hanging
  // the test.
  while (hero->_state == Hero::HeroState::Wait) {
    ASSERT_LE(hero->Order().size(), 2u);
    ASSERT_LT(served.size(), 5u);
    served.insert(ServeFirst(hero));
  }
  // A multiset keeps duplicates, so a kind served twice would show up here, where a set would hide
  // it.
  EXPECT_EQ(served, (std::multiset<FoodType>{FoodType::Drink, FoodType::Base, FoodType::Dessert}));
  EXPECT_EQ(hero->_state, Hero::HeroState::Pay);
  EXPECT_EQ(ValRandLines(), 3);
}

TEST_F(HeroOrderTest, AVipMayOrderOneKindAgainAndItsBubbleIsRefilledToTwo) {
  // With coffee as the whole stock, a second dish in the bubble can only be a repeat of the first.
  storage->_foods = {coffee};
  OrderSize(5);
  Hero* vip = Seated(2.f, /*vip=*/true);
  EXPECT_EQ(Kinds(vip), (std::vector<FoodType>{FoodType::Drink, FoodType::Drink}));
  EXPECT_EQ(vip->_countPositionInOrder, 3);

  ServeFirst(vip);
  EXPECT_EQ(vip->Order().size(), 2u) << "one new dish joins the one left";
  // The refill uses one position: 5 ordered less 2 shown left 3, and the new dish brings that to
  // 2.
  EXPECT_EQ(vip->_countPositionInOrder, 2);
  int served = 1;
  // The cap of 8 lies above the expected 5, so a bubble that kept refilling would fail the count
  // below instead of looping for good.
  while (vip->_state == Hero::HeroState::Wait && served < 8) {
    ASSERT_LE(vip->Order().size(), 2u);
    ServeFirst(vip);
    ++served;
  }
  EXPECT_EQ(served, 5);
  // Five coffees at 10 each; dishes that joined later are paid for like the first two.
  EXPECT_EQ(vip->_payCoinsCount, 50);

  // The same stock and order size give an ordinary customer a single coffee, and it goes on to pay
  // after that one dish.
  Hero* ordinary = Seated(-2.f);
  EXPECT_EQ(Kinds(ordinary), (std::vector<FoodType>{FoodType::Drink}));
  ServeFirst(ordinary);
  EXPECT_EQ(ordinary->_state, Hero::HeroState::Pay);
}

TEST_F(HeroOrderTest, ABaseGetsTheFillingsOfItsRecipeByTheTwoChances) {
  // One recipe with its two chances. The chances are 0 or 1, so each roll has a certain result and
  // the number of fillings can be stated exactly.
  struct Case {
    const char* what;
    std::vector<OptionsFillingProperti> recipe;
    float firstF, secondF;
    size_t fillings;
  };
  // The digits in these names are the least and greatest count of the entry: extra02 may add none,
  // one or two extras, and meat11 adds exactly one meat.
  const OptionsFillingProperti extra01{FoodType::ExtraFilling, 0, 1};
  const OptionsFillingProperti extra02{FoodType::ExtraFilling, 0, 2};
  const OptionsFillingProperti meat01{FoodType::MeatFilling, 0, 1};
  const OptionsFillingProperti meat11{FoodType::MeatFilling, 1, 1};
  const OptionsFillingProperti powdering01{FoodType::Powdering, 0, 1};
  // A roll made for one entry counts for the next. With {meat01, extra01} and chances 0 and 1, the
  // meat rolls FirstF and fails, then the extra rolls SecondF and is added. Powdering is not in
  // stock and makes no roll, so the extra after it still gets FirstF.
  const Case cases[] = {
      {"FirstF 1 always adds the optional filling", {extra01}, 1.f, 0.f, 1},
      {"FirstF 0 never does", {extra01}, 0.f, 1.f, 0},
      {"the second slot rolls SecondF", {extra02}, 1.f, 0.f, 1},
      {"both slots succeed", {extra02}, 1.f, 1.f, 2},
      {"a failed first roll ends the entry's slots", {extra02}, 0.f, 1.f, 0},
      {"the next entry starts again, rolling SecondF", {meat01, extra01}, 0.f, 1.f, 1},
      {"MinCount is always made", {meat11}, 0.f, 0.f, 1},
      {"a kind the café lacks uses no slot", {powdering01, extra01}, 1.f, 0.f, 1},
  };
  storage->_foods = {bun, sausage, tomato, cheese};
  float x = -6.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bun->_optionsFillingsPropertis = c.recipe;
    Level().Client.FirstF = c.firstF;
    Level().Client.SecondF = c.secondF;
    Hero* hero = Seated(x);
    // The places run from -6 in steps of 2, so each case seats its customer at a place of its own.
    x += 2.f;
    ASSERT_EQ(hero->Order().size(), 1u);
    const auto* dish = dynamic_cast<const FoodWithFilling*>(hero->Order()[0].get());
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->Fillings().size(), c.fillings);
    EXPECT_FALSE(dish->Interactive());
    for (const FoodSimple* filling : dish->Fillings()) EXPECT_FALSE(filling->Interactive());
    // Either extra may be picked, so the price is worked out from what the dish holds: 5 for the
    // bun, 3 for tomato, 2 for cheese and nothing for the sausage. Bun with both extras gives 10.
    int price = 5;
    for (Ingredient i : dish->Ingredients())
      price += i == Ingredient::Tomato ? 3 : i == Ingredient::Cheese ? 2 : 0;
    EXPECT_EQ(hero->_payCoinsCount, price);
    hero->SetState(Hero::HeroState::Exit);
  }
}

TEST_F(HeroOrderTest, AFillingWhosePlaceDoesNotMatterDoesNotUseUpItsSlot) {
  storage->_foods = {bun, tomato, cheese};
  // The recipe allows one extra at most, yet both are expected: as the bun ignores the order of
  // tomato and cheese, adding one leaves the slot open for the other.
  bun->_optionsFillingsPropertis = {{FoodType::ExtraFilling, 0, 1}};
  bun->_ignoreOrder = {Ingredient::Tomato, Ingredient::Cheese};
  Hero* hero = Seated();
  std::vector<Ingredient> ingredients = IngredientsOf(hero->Order()[0].get());
  // The two extras may come in either order, so the list is sorted by enum value before it is
  // compared.
  std::sort(ingredients.begin(), ingredients.end());
  EXPECT_EQ(ingredients,
            (std::vector<Ingredient>{Ingredient::Bun, Ingredient::Tomato, Ingredient::Cheese}));
  EXPECT_EQ(hero->_payCoinsCount, 10);
}

TEST_F(HeroOrderTest, TheHintPeriodChoosesTheFirstBatch) {
  // The hint and the café together choose the batch: the same TutoralDay hint gives a base and a
  // drink in café 0 but a base alone in café 2.
  struct Case {
    TutorialType hint;
    int cafe;
    std::vector<FoodType> kinds;
    int left;
  };
  const Case cases[] = {
      {TutorialType::TutoralDay, 0, {FoodType::Base, FoodType::Drink}, 0},
      {TutorialType::TutoralDay, 2, {FoodType::Base}, 0},
      {TutorialType::ExtraFilling, 0, {FoodType::Base}, 0},
      {TutorialType::Powdering, 0, {FoodType::Base}, 0},
      {TutorialType::Dessert, 0, {FoodType::Dessert}, 0},
  };
  // An order of three would leave positions open after one or two dishes. The expected 0 shows
  // that the hinted batch is the whole order.
  OrderSize(3);
  float x = -6.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hint " << static_cast<int>(c.hint) << " café " << c.cafe);
    PlayCafe(c.cafe);
    InGameTutorialController::Type(c.hint);
    Hero* hero = Seated(x);
    x += 2.f;
    EXPECT_EQ(Kinds(hero), c.kinds);
    EXPECT_EQ(hero->_countPositionInOrder, c.left);
    hero->SetState(Hero::HeroState::Exit);
  }
}

TEST_F(HeroOrderTest, TheExtraFillingLessonAddsAnExtraFillingToTheOrderedBase) {
  storage->_foods = {bun, sausage, tomato};
  // The recipe has no entry for extras, so the tomato can come from the lesson alone. The sausage
  // is the required one; with FirstF at 0 the optional second meat fails.
  bun->_optionsFillingsPropertis = {{FoodType::MeatFilling, 1, 1}, {FoodType::MeatFilling, 0, 1}};
  Level().Client.FirstF = 0.f;
  InGameTutorialController::Type(TutorialType::ExtraFilling);
  Hero* hero = Seated();
  EXPECT_EQ(IngredientsOf(hero->Order()[0].get()),
            (std::vector<Ingredient>{Ingredient::Bun, Ingredient::Sausage, Ingredient::Tomato}));
}

TEST_F(HeroOrderTest, TheMixerLessonShowsACupThatPaysNothing) {
  // The cup is a copy of the coffee under another ingredient, added beside the ordinary stock. The
  // lesson must pick it out although other dishes could be ordered.
  FoodSimple* cup = Copy(coffee, {0.f, 0.f})->GetComponent<FoodSimple>();
  cup->_ingredient = Ingredient::Cup;
  storage->_foods.push_back(cup);
  SetUpgrade("MixerCup", {{"Cost", 20}});
  InGameTutorialController::Type(TutorialType::Mixer);
  Hero* hero = Seated();
  ASSERT_EQ(hero->Order().size(), 1u);
  const engine::GameObject* shown = hero->Order()[0]->gameObject();
  EXPECT_EQ(IngredientsOf(hero->Order()[0].get()), (std::vector<Ingredient>{Ingredient::Cup}));
  EXPECT_EQ(shown->parent(), hero->_viewPlace.get());
  EXPECT_EQ(shown->localPosition(), (Vec3{0.f, 0.f, 0.f}));
  // The cup has a fixed scale of 0.9 at the bubble's origin; fitting the coffee picture to a
  // single slot would give 0.75.
  EXPECT_NEAR(shown->localScale().x, 0.9f, 1e-6f);
  EXPECT_EQ(hero->_payCoinsCount, 0);
  EXPECT_EQ(hero->_countPositionInOrder, 0);
}

TEST_F(HeroOrderTest, TheBubbleCentresEachPictureInItsSlotAndShrinksItToFit) {
  storage->_foods = {bun, sausage, coffee};
  OrderSize(2);
  for (bool vip : {false, true}) {
    SCOPED_TRACE(vip ? "VIP" : "ordinary");
    Hero* hero = Seated(vip ? 2.f : -2.f, vip);
    ASSERT_EQ(hero->Order().size(), 2u);
    // Only the upper slot depends on the customer: a VIP's is lower and shorter, 1 high instead of
    // 1.22. The lower slot is the same for both.
    const float upperY = vip ? 0.54f : 0.66f;
    const float upperH = vip ? 1.f : 1.22f;
    for (size_t i = 0; i < 2; ++i) {
      const Food* dish = hero->Order()[i].get();
      const Vec3 at = dish->gameObject()->localPosition();
      const float slotY = i == 0 ? upperY : -0.66f;
      const float slotH = i == 0 ? upperH : 1.22f;
      EXPECT_EQ(dish->gameObject()->parent(), hero->_viewPlace.get());
      // Either dish may land in either slot, so the expectation follows the kind. The bun's
      // picture is 0.85 high and fits both slots unshrunk; its middle lies (0.55 - 0.3) / 2 =
      // 0.125 above the pivot.
      if (dish->FoodType() == FoodType::Base) {
        // The bun's picture (bottom -0.3, top of its lid 0.55) is centred, not its pivot.
        EXPECT_NEAR(at.y, slotY - 0.125f, 1e-4f);
        EXPECT_NEAR(dish->gameObject()->localScale().x, 1.f, 1e-6f);
      } else {
        EXPECT_NEAR(at.y, slotY, 1e-6f);
        // A picture 2 units high shrinks to 0.61 in a slot of 1.22 and to 0.5 in the VIP's upper
        // slot of 1.
        EXPECT_NEAR(dish->gameObject()->localScale().x, slotH / 2.f, 1e-6f) << "2 units high";
      }
      EXPECT_NEAR(at.x, 0.f, 1e-6f);
    }
    hero->SetState(Hero::HeroState::Exit);
  }

  storage->_foods = {coffee};
  OrderSize(1);
  const Food* single = Seated(0.f)->Order()[0].get();
  EXPECT_EQ(single->gameObject()->localPosition(), (Vec3{0.f, 0.f, 0.f}));
  // A lone dish gets the middle of the bubble and a slot 1.5 high, hence 1.5 / 2 = 0.75.
  EXPECT_NEAR(single->gameObject()->localScale().y, 0.75f, 1e-6f);
}

// The bubble is scaled (0.7 in the café) and pops up from nothing as the customer sits: the
// dishes are measured in the bubble's own units all the same, every picture of a tall burger
// counted (its lid's pivot sits low, so the lid reaches far above it), and they fit their slots
// on the first layout and after a dish is served.
TEST_F(HeroOrderTest, ATallOrderFitsItsSlotsWhateverTheBubblesScale) {
  // Least and greatest counts are equal, so no chance is involved: one sausage and two extras are
  // certain, which makes the burger tall.
  bun->_optionsFillingsPropertis = {{FoodType::MeatFilling, 1, 1}, {FoodType::ExtraFilling, 2, 2}};
  // The sprite is copied before its pivot is changed, so others that share the original keep
  // theirs.
  auto lid = std::make_shared<engine::Sprite>(*bun->_top->sprite);
  lid->pivotY = 0.1f;
  bun->_top->sprite = lid;
  storage->_foods = {bun, sausage, tomato, cheese, coffee};
  OrderSize(2);
  // Arriving and sitting are separate steps here so that the bubble can be shrunk to nothing
  // before the dishes are laid out. A layout that divided by the bubble's scale would break at 0.
  Hero* hero = Arrive();
  engine::GameObject* bubble = hero->_viewPlace.get();
  bubble->localScale({0.f, 0.f, 1.f});  // popping up
  Seat(hero);
  ASSERT_EQ(hero->Order().size(), 2u);
  // The scale must be above zero before measuring, since a world point cannot be turned back into
  // the units of a bubble with no size.
  bubble->localScale({0.7f, 0.7f, 1.f});
  // What a dish's pictures cover in the bubble's units, from the world rectangles drawn.
  const auto inBubble = [&](const Food& dish) {
    Rect box{};
    // The first rectangle replaces the empty box. A union with the empty one would stretch the
    // result to the origin.
    bool first = true;
    for (const auto* render : dish.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
      const engine::WorldRect world = render->Bounds();
      const Vec3 low = bubble->InverseTransformPoint({world.min().x, world.min().y, 0.f});
      const Vec3 high = bubble->InverseTransformPoint({world.max().x, world.max().y, 0.f});
      const Rect one{low.x, low.y, high.x - low.x, high.y - low.y};
      box = first ? one : Rect::Union(box, one);
      first = false;
    }
    return box;
  };
  const auto expectInSlots = [&](const char* when) {
    // The slots are listed by number of dishes: index 1 holds the pair for two dishes and index 0
    // the single slot for one.
    const std::vector<Rect> slots = hero->OrderPositions()[hero->Order().size() - 1];
    for (size_t i = 0; i < hero->Order().size(); ++i) {
      const Rect seen = inBubble(*hero->Order()[i]);
      const Rect& slot = slots[i];
      EXPECT_GE(seen.x, slot.x - 1e-4f) << when << ", dish " << i;
      EXPECT_LE(seen.xMax(), slot.xMax() + 1e-4f) << when << ", dish " << i;
      EXPECT_GE(seen.y, slot.y - 1e-4f) << when << ", dish " << i;
      EXPECT_LE(seen.yMax(), slot.yMax() + 1e-4f) << when << ", dish " << i;
      // A dish must touch its slot in height or width, or be at full size; one shrunk further than
      // needed meets none of the three.
      EXPECT_TRUE(std::abs(seen.height - slot.height) < 1e-3f || std::abs(seen.width - slot.width) < 1e-3f ||
                  std::abs(hero->Order()[i]->gameObject()->localScale().x - 1.f) < 1e-6f)
          << when << ", dish " << i << ": shrunk only as far as the slot asks";
      EXPECT_NEAR(seen.center().x, slot.center().x, 1e-4f) << when << ", dish " << i;
      EXPECT_NEAR(seen.center().y, slot.center().y, 1e-4f) << when << ", dish " << i;
    }
  };
  expectInSlots("two dishes");
  const auto burger = std::find_if(hero->Order().begin(), hero->Order().end(),
                                   [](const auto& dish) { return dish->FoodType() == FoodType::Base; });
  ASSERT_NE(burger, hero->Order().end());
  EXPECT_EQ((*burger)->Ingredients().size(), 4u) << "a bun, a sausage and two extras";
  const auto drink = std::find_if(hero->Order().begin(), hero->Order().end(),
                                  [](const auto& dish) { return dish->FoodType() == FoodType::Drink; });
  ASSERT_NE(drink, hero->Order().end());
  // The drink is served so that the burger stays and moves to the single slot. With an order of
  // two nothing refills the bubble.
  EXPECT_TRUE(hero->TryTake(Copy(drink->get(), SpotOf(hero))));
  Step();
  ASSERT_EQ(hero->Order().size(), 1u);
  expectInSlots("the burger alone");
}

TEST_F(HeroOrderTest, WithNothingToOrderTheCustomerWaitsUntilItsPatienceIsGone) {
  // Fillings are not ordered by themselves, so this stock offers nothing to choose from.
  storage->_foods = {sausage, tomato};
  Level().Client.HeroWaitTime = 2.f;
  Hero* hero = Seated();
  EXPECT_TRUE(hero->Order().empty());
  EXPECT_TRUE(hero->_activeTypes.empty());
  // Slightly more than the patience of 2 seconds, so the wait has surely run out despite the
  // length of single steps.
  StepSeconds(2.1f);
  EXPECT_EQ(hero->_state, Hero::HeroState::Exit);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Expel"), 1);
}

}  // namespace

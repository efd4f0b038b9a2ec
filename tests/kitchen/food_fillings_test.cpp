// Putting fillings on bases: the base form's stacking, and the rules of each kind of base.
#include <gtest/gtest.h>

#include "kitchen/food/FooFeelingViewType.h"
#include "kitchen/food/FoodBiscuitBase.h"
#include "kitchen/food/FoodBox.h"
#include "kitchen/food/FoodPita.h"
#include "kitchen/food/WrapperFood.h"
#include "kitchen/food_fixture.h"

namespace {

using engine::Vec3;

// Allows 1e-5 per axis because stacked positions are sums of float offsets. Values that are
// assigned whole, such as a zero local position, are compared exactly elsewhere.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class FoodFillingsTest : public FoodTest {
 protected:
  enum class Form { Plain, Cookable, Box, Wrapper, Biscuit };

  // Hands back the common base type, so a single table of cases can drive the different kinds
  // through the same TryAddFilling call.
  FoodWithFilling* MakeForm(Form form) {
    // Used by the plain, cookable and box forms. The wrapper gets an empty list, and the biscuit
    // sets its own roles.
    const std::vector<FoodType> options{FoodType::MeatFilling, FoodType::ExtraFilling,
                                        FoodType::Interlayer};
    switch (form) {
      case Form::Plain:
        return MakeBase<FoodWithFilling>("Plain", Ingredient::Bun, options);
      case Form::Cookable:
        return MakeBase<FoodCookableBase>("Cookable", Ingredient::Pita, options);
      case Form::Box:
        return MakeBase<FoodBox>("Box", Ingredient::Box, options);
      case Form::Wrapper:
        return MakeBase<WrapperFood>("Wrapper", Ingredient::Bun, {});
      case Form::Biscuit:
        return Biscuit(StateCookable::Raw);
    }
    return nullptr;
  }

  // Builds a biscuit with separate nodes for its two roles: one under the content anchor for the
  // interlayer, one directly under the biscuit for the powdering.
  FoodBiscuitBase* Biscuit(StateCookable state) {
    return MakeBase<FoodBiscuitBase>(
        "Biscuit", Ingredient::BiscuitWhite, {FoodType::Interlayer, FoodType::Powdering}, {},
        [state](FoodBiscuitBase& b) {
          // Written to the field while the object is still inactive, so the biscuit wakes already
          // in this state.
          b._stateCookable = state;
          b._offsetFillingTransform = engine::GameObject::Create("Layer", b._placeContent.get());
          b._additionalOffsetFilling = engine::GameObject::Create("Powder", b.gameObject());
          // At the default 100 pixels per unit this picture is 3 x 2 units, larger than the 2 x 1
          // base picture, which makes the later collider change visible.
          b._rawFull = Sprite("BiscuitRawFull", 300, 200);
          b._cookedFull = Sprite("BiscuitCookedFull", 300, 200);
        });
  }

  // True when the refused filling was left exactly as it was.
  static void ExpectUntouched(FoodSimple* filling, Vec3 at) {
    // Filling and Sausage create their objects without a parent, so a null parent means the
    // refused food was not attached.
    EXPECT_EQ(filling->gameObject()->parent(), nullptr);
    EXPECT_TRUE(filling->Interactive());
    ExpectNear(filling->gameObject()->position(), at);
  }
};

// Runs the same two additions on an interactive base and on one that is not. The second kind
// spreads its stack by one and a half steps instead of one.
TEST_F(FoodFillingsTest, ThePlainFormStacksEachFillingAboveTheLastAndRaisesTheTop) {
  struct Case {
    bool interactive;
    float spacing;
  };
  for (const Case c : {Case{true, 1.f}, Case{false, 1.5f}}) {
    SCOPED_TRACE(c.interactive ? "interactive base" : "base shown in an order");
    FoodWithFilling* bun = Bun({1.f, 2.f, 0.f});
    bun->Interactive(c.interactive);
    // The base stands at (1, 2, 0) and the content anchor 0.1 above it, so the first filling
    // belongs at (1, 2.1, 0).
    const Vec3 anchor = Vec3{1.f, 2.f, 0.f} + kContent;

    FoodSimple* tomato = Filling(Ingredient::Tomato, FoodType::ExtraFilling, {5.f, 5.f, 0.f});
    // The layer, the scale and the seeds' order of 7 are set to values the base must replace. Left
    // at defaults, they would not show whether it did.
    tomato->GetComponent<engine::SpriteRenderer>()->sortingLayerName = "MachinesSecond";
    tomato->gameObject()->localScale({2.f, 2.f, 2.f});
    auto* seeds = engine::GameObject::Create("Seeds", tomato->gameObject());
    auto* seedsRender = seeds->AddComponent<engine::SpriteRenderer>();
    seedsRender->sortingOrder = 7;
    FoodSimple* cheese = Filling(Ingredient::Cheese, FoodType::ExtraFilling, {-3.f, 0.f, 0.f});

    ASSERT_TRUE(bun->TryAddFilling(tomato, false));
    ExpectNear(tomato->gameObject()->position(), anchor);
    // With a step of 0.2 the top rises to y 2.3 on the interactive base and to 2.4 on the other.
    // After the cheese it stands at 2.5 and 2.7.
    ExpectNear(bun->_top->gameObject()->position(), anchor + kStep * c.spacing);
    EXPECT_EQ(bun->_top->sortingOrder, 2);

    ASSERT_TRUE(bun->TryAddFilling(cheese, false));
    ExpectNear(cheese->gameObject()->position(), anchor + kStep * c.spacing);
    ExpectNear(bun->_top->gameObject()->position(), anchor + kStep * (2.f * c.spacing));
    // The n-th filling is drawn at order n and the top one above it, so two fillings put the top
    // at 3.
    EXPECT_EQ(bun->_top->sortingOrder, 3);

    EXPECT_EQ(tomato->gameObject()->parent(), bun->gameObject());
    EXPECT_EQ(tomato->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Food");
    EXPECT_EQ(tomato->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
    EXPECT_EQ(seedsRender->sortingOrder, 1) << "descendants take the filling's order";
    EXPECT_EQ(cheese->GetComponent<engine::SpriteRenderer>()->sortingOrder, 2);
    // The cheese was not on MachinesSecond and keeps its layer, while the tomato was moved from
    // there to Food.
    EXPECT_EQ(cheese->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    EXPECT_EQ(tomato->gameObject()->localScale(), (Vec3{1.f, 1.f, 1.f}));
    EXPECT_FALSE(tomato->Interactive());
    EXPECT_FALSE(tomato->GetComponent<engine::BoxCollider2D>()->Enabled());
    EXPECT_EQ(bun->Fillings(), (std::vector<FoodSimple*>{tomato, cheese}));
    // The base's own ingredient comes first, followed by the fillings in the order they were
    // added.
    EXPECT_EQ(bun->Ingredients(),
              (std::vector<Ingredient>{Ingredient::Bun, Ingredient::Tomato, Ingredient::Cheese}));
  }
}

TEST_F(FoodFillingsTest, ATopThatStaysStillOnlyMovesUpInDrawingOrder) {
  FoodWithFilling* bun =
      MakeBase<FoodWithFilling>("Bun", Ingredient::Bun, {FoodType::ExtraFilling}, {},
                                [](FoodWithFilling& b) { b.moveTop = false; });
  ASSERT_TRUE(bun->TryAddFilling(Filling(Ingredient::Tomato, FoodType::ExtraFilling), false));
  ExpectNear(bun->_top->gameObject()->localPosition(), kTop);
  EXPECT_EQ(bun->_top->sortingOrder, 2);
  // The height is measured from the content anchor to the top, plus one step for the filling: 0.5
  // - 0.1 + 0.2 = 0.6.
  EXPECT_NEAR(bun->Wight(), kTop.y - kContent.y + kStep.y, 1e-5f);
}

// Puts on one filling that must be accepted, then offers a second. The cookable base, box and
// wrapper refuse a repeated ingredient, the plain base allows it, and the biscuit goes by role:
// chocolate is refused after jam because both are interlayers.
TEST_F(FoodFillingsTest, EachKindOfBaseHasItsOwnRuleForASecondFillingOfAKind) {
  struct Case {
    const char* name;
    Form form;
    Ingredient second;
    FoodType secondType;
    bool accepted;
  };
  const Case cases[] = {
      {"plain base, same ingredient", Form::Plain, Ingredient::Tomato, FoodType::ExtraFilling,
       true},
      {"plain base, role it does not take", Form::Plain, Ingredient::Chocolate, FoodType::Powdering,
       false},
      {"cookable base, same ingredient", Form::Cookable, Ingredient::Tomato, FoodType::ExtraFilling,
       false},
      {"cookable base, another ingredient", Form::Cookable, Ingredient::Cheese,
       FoodType::ExtraFilling, true},
      {"box, same ingredient", Form::Box, Ingredient::Tomato, FoodType::ExtraFilling, false},
      {"box, another ingredient", Form::Box, Ingredient::Cheese, FoodType::ExtraFilling, true},
      {"wrapper, same ingredient", Form::Wrapper, Ingredient::Tomato, FoodType::ExtraFilling,
       false},
      {"wrapper, another ingredient of any role", Form::Wrapper, Ingredient::Cheese,
       FoodType::Garbage, true},
      {"biscuit, same role", Form::Biscuit, Ingredient::Chocolate, FoodType::Interlayer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoodWithFilling* base = MakeForm(c.form);
    // The biscuit does not list ExtraFilling, and a raw one takes an interlayer, so it needs a
    // different first filling for the setup to succeed.
    const FoodType firstType =
        c.form == Form::Biscuit ? FoodType::Interlayer : FoodType::ExtraFilling;
    const Ingredient first = c.form == Form::Biscuit ? Ingredient::Jam : Ingredient::Tomato;
    ASSERT_TRUE(base->TryAddFilling(Filling(first, firstType), false));

    // Placed away from the origin, so a refusal that still moved the filling would be noticed.
    FoodSimple* second = Filling(c.second, c.secondType, {4.f, 4.f, 0.f});
    EXPECT_EQ(base->TryAddFilling(second, false), c.accepted);
    EXPECT_EQ(base->Fillings().size(), c.accepted ? 2u : 1u);
    if (!c.accepted) ExpectUntouched(second, {4.f, 4.f, 0.f});
  }
}

// The condition here lies in the filling's state, not the bun's. A raw or burnt sausage is refused
// although its role is on the bun's list, and passing ignoreState lets the raw one through.
TEST_F(FoodFillingsTest, ACookableFillingGoesOnABunOnlyCookedUnlessStateIsIgnored) {
  struct Case {
    StateCookable state;
    bool ignoreState;
    bool accepted;
  };
  const Case cases[] = {
      {StateCookable::Raw, false, false},
      {StateCookable::Сooked, false, true},
      {StateCookable::Burnt, false, false},
      {StateCookable::Raw, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.state)) + (c.ignoreState ? ", state ignored" : ""));
    FoodWithFilling* bun = Bun();
    FoodSimpleCookable* sausage = Sausage(c.state, {3.f, 0.f, 0.f});
    EXPECT_EQ(bun->TryAddFilling(sausage, c.ignoreState), c.accepted);
    if (!c.accepted) ExpectUntouched(sausage, {3.f, 0.f, 0.f});
  }
}

// Here the state of the base decides. EnableCookableState names the state in which it accepts
// fillings, and ignoreState lifts that condition.
TEST_F(FoodFillingsTest, ACookableBaseTakesFillingsFromAPlateOnlyInItsEnabledState) {
  struct Case {
    StateCookable state;
    bool ignoreState;
    bool accepted;
  };
  const Case cases[] = {
      {StateCookable::Сooked, false, true},
      {StateCookable::Raw, false, false},
      {StateCookable::Raw, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.state)) + (c.ignoreState ? ", state ignored" : ""));
    auto* pita = MakeBase<FoodCookableBase>("Pita", Ingredient::Pita, {FoodType::ExtraFilling}, {},
                                            [&](FoodCookableBase& p) {
                                              p.EnableCookableState = StateCookable::Сooked;
                                              p._stateCookable = c.state;
                                            });
    EXPECT_EQ(
        pita->TryAddFilling(Filling(Ingredient::Onion, FoodType::ExtraFilling), c.ignoreState),
        c.accepted);
  }
}

// The role decides which state the biscuit must be in: raw for an interlayer, cooked for a
// powdering. A burnt one refuses both.
TEST_F(FoodFillingsTest, ABiscuitTakesAnInterlayerRawAndAPowderingCookedAndNothingBurnt) {
  struct Case {
    StateCookable state;
    FoodType type;
    bool ignoreState;
    bool accepted;
  };
  // The last two rows separate the conditions. ignoreState lets an interlayer onto a cooked
  // biscuit, but it does not admit ExtraFilling, a role missing from the biscuit's options.
  const Case cases[] = {
      {StateCookable::Raw, FoodType::Interlayer, false, true},
      {StateCookable::Raw, FoodType::Powdering, false, false},
      {StateCookable::Сooked, FoodType::Powdering, false, true},
      {StateCookable::Сooked, FoodType::Interlayer, false, false},
      {StateCookable::Burnt, FoodType::Interlayer, false, false},
      {StateCookable::Burnt, FoodType::Powdering, false, false},
      {StateCookable::Сooked, FoodType::Interlayer, true, true},
      {StateCookable::Raw, FoodType::ExtraFilling, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.state)) + " biscuit, " + std::string(EnumName(c.type)) +
                 (c.ignoreState ? ", state ignored" : ""));
    FoodBiscuitBase* biscuit = Biscuit(c.state);
    // The ingredient stays the same throughout, so the outcome depends on role, state and flag
    // alone.
    FoodSimple* filling = Filling(Ingredient::Jam, c.type, {2.f, 2.f, 0.f});
    EXPECT_EQ(biscuit->TryAddFilling(filling, c.ignoreState), c.accepted);
    if (!c.accepted) ExpectUntouched(filling, {2.f, 2.f, 0.f});
  }
}

TEST_F(FoodFillingsTest, ABiscuitPutsEachRoleInItsNodeAndRefitsItsCollider) {
  FoodBiscuitBase* biscuit = Biscuit(StateCookable::Raw);
  auto* box = biscuit->GetComponent<engine::BoxCollider2D>();
  // The base picture covers y -0.5 to 0.5 and the top, centred at 0.5, covers 0.25 to 0.75.
  // Together they are 2 wide and 1.25 high.
  EXPECT_EQ(box->size, (engine::Vec2{2.f, 1.25f}))
      << "fitted to its sprites (top included) when it woke";

  FoodSimple* jam = Filling(Ingredient::Jam, FoodType::Interlayer, {3.f, 3.f, 0.f});
  // A biscuit leaves the filling's drawing order alone, unlike the plain form, which would
  // renumber it to 1.
  jam->GetComponent<engine::SpriteRenderer>()->sortingOrder = 4;
  ASSERT_TRUE(biscuit->TryAddFilling(jam, false));
  EXPECT_EQ(jam->gameObject()->parent(), biscuit->_offsetFillingTransform.get());
  EXPECT_EQ(jam->gameObject()->localPosition(), (Vec3{0.f, 0.f, 0.f}));
  EXPECT_EQ(jam->GetComponent<engine::SpriteRenderer>()->sortingOrder, 4);
  EXPECT_FALSE(jam->Interactive());
  EXPECT_EQ(biscuit->_selfRender->sprite, biscuit->_rawFull);
  // The filled picture is 300 x 200 pixels, or 3 x 2 units. It encloses both the top and the jam,
  // so it alone sets the new size.
  EXPECT_EQ(box->size, (engine::Vec2{3.f, 2.f}));

  // Goes through State() rather than the field, as the picture has to follow the change. It must
  // also come before the powdering, which a raw biscuit refuses.
  biscuit->State(StateCookable::Сooked);
  EXPECT_EQ(biscuit->_selfRender->sprite, biscuit->_cookedFull);
  FoodSimple* sugar = Filling(Ingredient::Chocolate, FoodType::Powdering);
  ASSERT_TRUE(biscuit->TryAddFilling(sugar, false));
  EXPECT_EQ(sugar->gameObject()->parent(), biscuit->_additionalOffsetFilling.get());
  EXPECT_EQ(
      biscuit->Ingredients(),
      (std::vector<Ingredient>{Ingredient::BiscuitWhite, Ingredient::Jam, Ingredient::Chocolate}));

  biscuit->State(StateCookable::Burnt);
  // The fillings are counted after a step has run, once their removal has taken effect.
  Step();
  EXPECT_EQ(biscuit->Fillings().size(), 0u) << "burning cleared the view of both nodes";
  EXPECT_EQ(biscuit->FoodType(), FoodType::Garbage);
}

// Adds the sauce in the middle of the sequence on purpose. It goes to its own node and must not
// use up a place, so the fillings after it still follow the sausage without a gap.
TEST_F(FoodFillingsTest, APitaKeepsAnUnusualSauceApartAndItsStackContiguous) {
  FoodPita* pita = MakeBase<FoodPita>(
      "Pita", Ingredient::Pita, {FoodType::MeatFilling, FoodType::ExtraFilling}, {},
      [](FoodPita& p) {
        p.unusualFillingType = {Ingredient::Sauce};
        p.unusualFillingPosition = engine::GameObject::Create("SaucePlace", p.gameObject());
        // Layer and position differ from the fixture's defaults, so the checks below can tell that
        // the pita took them from its top.
        p._top->sortingLayerName = "FoodFirstLine";
        p._top->gameObject()->localPosition({0.f, 0.7f, 0.f});
      });
  // Not set in the configuration above: the pita records its top's local position when it wakes.
  EXPECT_EQ(pita->stateFrontPosition, (Vec3{0.f, 0.7f, 0.f}));

  FoodSimpleCookable* sausage = Sausage(StateCookable::Сooked);
  FoodSimple* sauce = Filling(Ingredient::Sauce, FoodType::ExtraFilling);
  FoodSimple* tomato = Filling(Ingredient::Tomato, FoodType::ExtraFilling);
  FoodSimple* onion = Filling(Ingredient::Onion, FoodType::ExtraFilling);
  for (FoodSimple* filling : std::vector<FoodSimple*>{sausage, sauce, tomato, onion})
    ASSERT_TRUE(pita->TryAddFilling(filling, false)) << EnumName(filling->_ingredient);

  EXPECT_EQ(sauce->gameObject()->parent(), pita->unusualFillingPosition.get());
  EXPECT_EQ(sauce->gameObject()->localPosition(), (Vec3{0.f, 0.f, 0.f}));
  EXPECT_EQ(sauce->GetComponent<engine::SpriteRenderer>()->sortingOrder, 12);
  ExpectNear(sausage->gameObject()->localPosition(), kContent);
  // The tomato is the third addition but the second in the stack, at y 0.1 + 0.2 = 0.3. The onion
  // follows at 0.5.
  ExpectNear(tomato->gameObject()->localPosition(), kContent + kStep);
  ExpectNear(onion->gameObject()->localPosition(), kContent + kStep * 2.f);
  for (FoodSimple* filling : std::vector<FoodSimple*>{sausage, sauce, tomato, onion})
    EXPECT_EQ(filling->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "FoodFirstLine");
  ExpectNear(pita->_top->gameObject()->localPosition(), {0.f, 0.7f, 0.f});

  FoodSimple* moreSauce = Filling(Ingredient::Sauce, FoodType::ExtraFilling, {1.f, 1.f, 0.f});
  // Lying outside the stack does not exempt the sauce from the rule against repeating an
  // ingredient.
  EXPECT_FALSE(pita->TryAddFilling(moreSauce, false));
  ExpectUntouched(moreSauce, {1.f, 1.f, 0.f});
}

// With staticOrder set, a filling is accepted when the number already placed equals the first
// position of its role in the options, here meat at 0 and extra at 1.
TEST_F(FoodFillingsTest, APitaInStaticOrderTakesEachRoleAtItsFirstPlaceInTheRecipe) {
  FoodPita* pita =
      MakeBase<FoodPita>("Pita", Ingredient::Pita, {FoodType::MeatFilling, FoodType::ExtraFilling},
                         {}, [](FoodPita& p) { p.staticOrder = true; });
  EXPECT_FALSE(pita->TryAddFilling(Filling(Ingredient::Tomato, FoodType::ExtraFilling), false));
  EXPECT_TRUE(pita->TryAddFilling(Sausage(StateCookable::Сooked), false));
  EXPECT_TRUE(pita->TryAddFilling(Filling(Ingredient::Tomato, FoodType::ExtraFilling), false));
  // The onion's role first appears at position 1, but two fillings are already on, so it is
  // refused although it is a new ingredient.
  EXPECT_FALSE(pita->TryAddFilling(Filling(Ingredient::Onion, FoodType::ExtraFilling), false));
  // Powdering has no place in this recipe at all.
  EXPECT_FALSE(pita->TryAddFilling(Filling(Ingredient::Cheese, FoodType::Powdering), false));
}

// Fills a three-place recipe from start to end, checking at each stage who is refused, where the
// filling lands and at what order it is drawn.
TEST_F(FoodFillingsTest, ABoxInStaticOrderFollowsItsRecipeAndDrawsFillingsInItsOwnOrder) {
  FoodBox* box = MakeBase<FoodBox>(
      "Box", Ingredient::Bun, {FoodType::MeatFilling, FoodType::ExtraFilling, FoodType::Powdering},
      {}, [](FoodBox& b) {
        b.staticOrder = true;
        // Differs from the base ingredient Bun, so the sprite choice and the ingredient list below
        // reveal which of the two the box uses.
        b.ingridient = Ingredient::Box;
        b._orderPowderings = {Ingredient::Cheese, Ingredient::Tomato};
      });
  EXPECT_EQ(box->stateFrontPosition, kTop);

  EXPECT_FALSE(box->TryAddFilling(Filling(Ingredient::Tomato, FoodType::ExtraFilling), false))
      << "the first place is the meat's";
  FoodSimpleCookable* sausage = Sausage(StateCookable::Сooked);
  ASSERT_TRUE(box->TryAddFilling(sausage, true));
  ExpectNear(sausage->gameObject()->localPosition(), kContent);
  EXPECT_EQ(sausage->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
  // The top keeps its place here, though the plain form would have raised it by a step.
  ExpectNear(box->_top->gameObject()->localPosition(), kTop);
  EXPECT_EQ(box->_top->sortingOrder, 2);

  FoodSimple* tomato = Filling(Ingredient::Tomato, FoodType::ExtraFilling);
  auto* view = tomato->gameObject()->AddComponent<FooFeelingViewType>();
  // Two rows that differ by ingredient. The box must pick the second, matching ingridient, and a
  // filling with such a picture sits at the local origin instead of being stacked.
  view->_listView = {{Ingredient::Bun, StateCookable::Raw, Sprite("TomatoOnBun")},
                     {Ingredient::Box, StateCookable::Raw, Sprite("TomatoInBox")}};
  ASSERT_TRUE(box->TryAddFilling(tomato, false));
  EXPECT_EQ(tomato->gameObject()->localPosition(), (Vec3{0.f, 0.f, 0.f}));
  // The order comes from the place in _orderPowderings: tomato is second there and gets 3, while
  // cheese is first and gets 2, although it is added later.
  EXPECT_EQ(tomato->GetComponent<engine::SpriteRenderer>()->sortingOrder, 3);
  EXPECT_EQ(tomato->GetComponent<engine::SpriteRenderer>()->sprite, view->_listView[1].sprite);
  // The top stays at 2 after the second filling, where stacking would have made it 3.
  EXPECT_EQ(box->_top->sortingOrder, 2);
  ExpectNear(box->_top->gameObject()->localPosition(), kTop);

  FoodSimple* cheese = Filling(Ingredient::Cheese, FoodType::Powdering);
  ASSERT_TRUE(box->TryAddFilling(cheese, false));
  EXPECT_EQ(cheese->GetComponent<engine::SpriteRenderer>()->sortingOrder, 2);

  // Three options and three fillings leave no place, even for a role that the recipe lists.
  EXPECT_FALSE(box->TryAddFilling(Filling(Ingredient::Onion, FoodType::MeatFilling), false))
      << "the box is full";
  EXPECT_EQ(box->Ingredients(), (std::vector<Ingredient>{Ingredient::Box, Ingredient::Sausage,
                                                         Ingredient::Tomato, Ingredient::Cheese}));
}

TEST_F(FoodFillingsTest, AFillingMissingFromTheBoxsDrawingOrderGoesUnderTheListedOnes) {
  FoodBox* box = MakeBase<FoodBox>("Box", Ingredient::Box, {FoodType::ExtraFilling}, {},
                                   [](FoodBox& b) { b._orderPowderings = {Ingredient::Cheese}; });
  ASSERT_TRUE(box->TryAddFilling(Filling(Ingredient::Tomato, FoodType::ExtraFilling), false));
  // Checked on the second filling, because plain stacking would give it order 2. Being absent from
  // the list, it gets 1, below the 2 that a first listed ingredient receives.
  FoodSimple* onion = Filling(Ingredient::Onion, FoodType::ExtraFilling);
  ASSERT_TRUE(box->TryAddFilling(onion, false));
  EXPECT_EQ(onion->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
}

// A wrapper has no list of roles and ignores the cooking state. It hangs fillings under the
// content anchor, not under its own object as the plain form does.
TEST_F(FoodFillingsTest, AWrapperCollectsAnyFillingUnderItsAnchorRaisingItsOrders) {
  WrapperFood* wrapper = MakeBase<WrapperFood>("Wrapper", Ingredient::Bun, {}, {2.f, 0.f, 0.f});
  FoodSimpleCookable* sausage = Sausage(StateCookable::Raw);
  FoodSimple* tomato = Filling(Ingredient::Tomato, FoodType::Garbage);
  tomato->GetComponent<engine::SpriteRenderer>()->sortingOrder = 3;

  ASSERT_TRUE(wrapper->TryAddFilling(sausage, false)) << "no state condition";
  ASSERT_TRUE(wrapper->TryAddFilling(tomato, false)) << "no role condition";
  EXPECT_EQ(tomato->gameObject()->parent(), wrapper->_placeContent.get());
  // One step above the sausage: 0.1 + 0.2 puts the tomato at (2, 0.3, 0).
  ExpectNear(tomato->gameObject()->position(), Vec3{2.f, 0.f, 0.f} + kContent + kStep);
  // The wrapper adds the filling's place to the order it came with, so the second filling goes
  // from 3 to 3 + 2 = 5. Replacing the order would have given 2.
  EXPECT_EQ(tomato->GetComponent<engine::SpriteRenderer>()->sortingOrder, 5);
  EXPECT_EQ(sausage->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
  EXPECT_FALSE(tomato->Interactive());
  EXPECT_EQ(wrapper->FoodSimple(), (std::vector<FoodSimple*>{sausage, tomato}));
}

}  // namespace

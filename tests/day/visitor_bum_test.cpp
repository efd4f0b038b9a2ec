// The bum: he walks onto his spot from its side, stays there until he is given something he eats
// (however long that takes), refuses everything else without cost, and walks off when fed.
#include <functional>
#include <string>
#include <vector>

#include "day/visitor_fixture.h"

namespace {

// Each test brings a bum through the generator, with BringBum choosing the stand, and steps frames
// while his state goes from Enter to Wait and, once fed, to Exit. Food reaches him through a
// direct TryTake or a simulated drag. The outcome shows in his state, in a Ref to the food that
// turns empty when it is eaten, and in the mood scaler, sound counts and achievement counts. Those
// last three are shared by the whole test, so loops compare against earlier counts and remove one
// bum before bringing the next.
class BumTest : public VisitorTest {};

TEST_F(BumTest, WalksInFromTheSideOfHisSpotAndWaitsThereForEver) {
  struct Case {
    int stand;
    float startX;  // local, where his walk begins
  };
  for (const Case& c : {Case{0, -4.f}, Case{2, 4.f}}) {
    SCOPED_TRACE(c.stand);
    // Plays counts over the whole test, so the second bum is measured against the count the first
    // one left.
    const int entered = Plays(enter);
    Bum* bum = BringBum(c.stand);
    ASSERT_NE(bum, nullptr);
    Step();  // his first frame
    EXPECT_EQ(bum->_state, Bum::State::Enter);
    EXPECT_FLOAT_EQ(bum->gameObject()->localPosition().x, c.startX);
    EXPECT_EQ(bum->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "MoveHeroes");
    // The walk takes about 3 s, so the sound is due near 1.5 s: 1.4 s is just short of it, and the
    // further 0.2 s passes it.
    StepSeconds(1.4f);
    EXPECT_EQ(Plays(enter), entered) << "not before half of the walk";
    StepSeconds(0.2f);
    EXPECT_EQ(Plays(enter), entered + 1);
    WaitFor(*bum, Bum::State::Wait);
    EXPECT_NEAR(bum->gameObject()->localPosition().x, 0.f, 1e-5f);
    EXPECT_TRUE(bum->_anim->GetBool("Wait"));

    StepSeconds(90.f);
    EXPECT_EQ(bum->_state, Bum::State::Wait);
    EXPECT_EQ(bum->gameObject()->parent(), stands[static_cast<std::size_t>(c.stand)]);
    // Entry 0 is halved even when he stands on stand 2: his MoodChange of 0.5 reaches every spot,
    // not just his own.
    EXPECT_EQ(Scaler()[0], 0.5f) << "his effect lasts as long as he does";
    engine::Destroy(bum->gameObject());
    Step(3);
  }
}

TEST_F(BumTest, TakesDrinksDessertsAndCookedMeatOnly) {
  struct Case {
    std::string what;
    // A function rather than a ready food, because the drop point is known only once that case's
    // bum has sat down.
    std::function<Food*(engine::Vec2)> make;
    bool eaten;
  };
  const std::vector<Case> cases = {
      {"a coffee", [this](engine::Vec2 at) { return Copy(coffee, at); }, true},
      {"a cupcake", [this](engine::Vec2 at) { return Copy(cupcake, at); }, true},
      {"a cooked sausage", [this](engine::Vec2 at) { return Sausage(StateCookable::Сooked, at); }, true},
      {"a bun with a cooked sausage", [this](engine::Vec2 at) { return Burger({Ingredient::Sausage}, at); }, true},
      {"a plain bun", [this](engine::Vec2 at) { return Copy(bun, at); }, false},
      {"a bun with a tomato", [this](engine::Vec2 at) { return Burger({Ingredient::Tomato}, at); }, false},
      {"a raw sausage", [this](engine::Vec2 at) { return Sausage(StateCookable::Raw, at); }, false},
      {"a burnt sausage", [this](engine::Vec2 at) { return Sausage(StateCookable::Burnt, at); }, false},
      {"a cooked sausage a spider spoilt",
       [this](engine::Vec2 at) {
         // The meat stays in the cooked state, so this case shows that SetGarbage alone is enough
         // for a refusal.
         Food* meat = Sausage(StateCookable::Сooked, at);
         meat->SetGarbage();
         return meat;
       },
       false},
      {"a tomato", [this](engine::Vec2 at) { return Copy(tomato, at); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bum* bum = BringBum();
    ASSERT_NE(bum, nullptr);
    WaitFor(*bum, Bum::State::Wait);
    Step();
    // A Ref, since a raw pointer could not tell afterwards whether the food was destroyed.
    engine::Ref<Food> food = c.make(bum->_place.center());
    const int expels = achieved[EventAchievementType::BumExpel];
    const int exits = Plays(exit);
    EXPECT_EQ(bum->TryTake(food.get()), c.eaten);
    Step(2);
    if (c.eaten) {
      EXPECT_FALSE(food) << "eaten";
      EXPECT_EQ(bum->_state, Bum::State::Exit);
      // He leaves his stand's children as the exit begins, so the stand is empty while he is still
      // walking away.
      EXPECT_EQ(bum->gameObject()->parent(), nullptr) << "his spot is free at once";
      EXPECT_TRUE(stands[1]->childCount() == 0);
      EXPECT_EQ(Plays(exit), exits + 1);
      EXPECT_EQ(achieved[EventAchievementType::BumExpel], expels + 1);
      EXPECT_EQ(Scaler(), std::vector<float>(3, 1.f));
    } else {
      EXPECT_TRUE(food) << "given back";
      EXPECT_EQ(bum->_state, Bum::State::Wait);
      EXPECT_EQ(achieved[EventAchievementType::BumExpel], expels);
      EXPECT_EQ(Scaler(), std::vector<float>(3, 0.5f));
      engine::Destroy(food->gameObject());
      // A refused bum would wait without end, so the test removes him to free stand 1 for the next
      // case.
      engine::Destroy(bum->gameObject());
    }
    engine::Ref<engine::GameObject> gone = bum->gameObject();
    ASSERT_TRUE(WaitGone(gone, 5.f)) << "walks off in 3 s";
    Step();
    achieved.clear();
  }
}

TEST_F(BumTest, RefusesFoodWhileHeWalksInAndOutsideHisZone) {
  Bum* bum = BringBum();
  Step(10);
  ASSERT_EQ(bum->_state, Bum::State::Enter);
  EXPECT_FALSE(bum->TryTake(Offered(coffee, *bum)));
  WaitFor(*bum, Bum::State::Wait);
  // The zone is 2 units wide and reaches 1 unit from its centre, so a cup 3 units to the right
  // lies 2 units outside.
  EXPECT_FALSE(bum->TryTake(Copy(coffee, bum->_place.center() + engine::Vec2{3.f, 0.f})));
  EXPECT_EQ(bum->_state, Bum::State::Wait);
  // The same bum takes the same kind of food here, which pins the two refusals on his state and on
  // the distance.
  EXPECT_TRUE(bum->TryTake(Offered(coffee, *bum)));
}

// Dropped on him with the pointer, as a player does: the coffee leaves the hand and he walks off.
TEST_F(BumTest, ACoffeeDroppedOnHimWithThePointerSendsHimAway) {
  Bum* bum = BringBum();
  WaitFor(*bum, Bum::State::Wait);
  engine::Ref<Food> cup = Copy(coffee, {-6.f, -3.f});
  DragFromTo({-6.f, -3.f}, bum->_place.center(), 5, 3);
  EXPECT_FALSE(cup);
  EXPECT_EQ(bum->_state, Bum::State::Exit);
  const engine::Vec3 leaving = bum->gameObject()->position();
  StepSeconds(1.5f);
  EXPECT_GT(bum->gameObject()->position().x, leaving.x) << "off to the side he came from";
}

}  // namespace

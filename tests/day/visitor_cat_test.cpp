// The cat: it sits on its spot for one stay drawn from its level, shows in a bubble what it would
// like (by itself only at its first visit in a café), takes that dish once, cooked, and then
// stays a whole stay longer; everything else is refused with its bad sound.
#include <string>
#include <vector>

#include "day/visitor_fixture.h"

namespace {

// Each test seats a cat through the generator and follows two values: _timeWait, the stay drawn
// from the level entry, and _waitTime, the part of it still left. Dishes go straight to TryTake at
// the centre of the cat's zone; success clears _notFeed and lengthens _waitTime, while a refusal
// leaves the dish to the test. The bubble also depends on CatTutorial in the café's record, which
// outlives a single cat, so the order of visits within a test matters. Level or café changes must
// come before the cat is brought.
class CatTest : public VisitorTest {
 protected:
  CatClient* SeatedCat(int stand = 1) {
    CatClient* cat = BringCat(stand);
    // EXPECT and an early return, because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_NE(cat, nullptr);
    if (cat == nullptr) return nullptr;
    WaitFor(*cat, CatClient::State::Wait);
    return cat;
  }
  static bool BubbleShown(const CatClient& cat) { return cat._buble->activeSelf(); }
};

TEST_F(CatTest, StaysOneStayDrawnFromItsLevelThenWalksOff) {
  EntryOf(NPCType::Cat).StartLeftTime = 6.f;
  EntryOf(NPCType::Cat).EndLeftTime = 9.f;
  // Applied before BringCat, since the cat draws its stay from the level by its first frame.
  ApplyConfig();
  CatClient* cat = BringCat();
  Step();
  EXPECT_GE(cat->_timeWait, 6.f);
  EXPECT_LE(cat->_timeWait, 9.f);
  EXPECT_FALSE(cat->_clickCollider->Enabled()) << "no taps while it walks";
  WaitFor(*cat, CatClient::State::Wait);
  EXPECT_TRUE(cat->_clickCollider->Enabled());
  EXPECT_TRUE(cat->_anim->GetBool("Wait"));
  EXPECT_EQ(cat->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Heroes");
  const float stay = cat->_timeWait;
  // The checks bracket the end of the stay by 0.1 s on each side: a stay of 7 s is tested at 6.9 s
  // and at 7.1 s.
  StepSeconds(stay - 0.1f);
  EXPECT_EQ(cat->_state, CatClient::State::Wait);
  StepSeconds(0.2f);
  EXPECT_EQ(cat->_state, CatClient::State::Exit);
  EXPECT_EQ(stands[1]->childCount(), 0) << "its spot is free";
  EXPECT_FALSE(cat->_clickCollider->Enabled());
  engine::Ref<engine::GameObject> gone = cat->gameObject();
  EXPECT_TRUE(WaitGone(gone, 3.5f));
}

TEST_F(CatTest, FedAtTheLastSecondItStaysOneMoreWholeStay) {
  CatClient* cat = SeatedCat();
  StepSeconds(9.5f);
  ASSERT_EQ(cat->_state, CatClient::State::Wait);
  const float left = cat->_waitTime;
  ASSERT_LT(left, 1.f);
  EXPECT_TRUE(cat->TryTake(Sausage(StateCookable::Сooked, cat->_place.center())));
  // The new stay is added to what was left, not put in its place: with 0.5 s left it becomes 10.5
  // s.
  EXPECT_FLOAT_EQ(cat->_waitTime, left + 10.f);
  EXPECT_FALSE(cat->_notFeed);
  EXPECT_EQ(Plays(good), 1);
  Step();
  EXPECT_EQ(achieved[EventAchievementType::FeedCat], 1);
  // With 0.5 s left at feeding, this looks at about 10.3 s, before the end at 10.5 s; the next 0.3
  // s goes past it.
  StepSeconds(left + 9.8f);
  EXPECT_EQ(cat->_state, CatClient::State::Wait);
  StepSeconds(0.3f);
  EXPECT_EQ(cat->_state, CatClient::State::Exit);
}

TEST_F(CatTest, TakesOnlyACookedDishOfItsCafeAndOnlyOnce) {
  struct Case {
    std::string what;
    std::function<Food*(engine::Vec2)> make;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"a raw sausage", [this](engine::Vec2 at) { return Sausage(StateCookable::Raw, at); }, false},
      {"a burnt sausage", [this](engine::Vec2 at) { return Sausage(StateCookable::Burnt, at); }, false},
      {"a bun with a cooked sausage (another café's dish)",
       [this](engine::Vec2 at) { return Burger({Ingredient::Sausage}, at); }, false},
      {"a coffee", [this](engine::Vec2 at) { return Copy(coffee, at); }, false},
      {"a cooked sausage", [this](engine::Vec2 at) { return Sausage(StateCookable::Сooked, at); }, true},
      {"a second cooked sausage", [this](engine::Vec2 at) { return Sausage(StateCookable::Сooked, at); },
       false},
  };
  // One cat serves all the cases, so their order counts: four refusals while hungry, the one meal,
  // then a fifth refusal because it has eaten.
  CatClient* cat = SeatedCat();
  // Set before the first dish, so that the bubble checks are about refusals and not about the
  // showing at a first visit.
  Record().CatTutorial = true;
  int refusals = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Read before TryTake, which clears _notFeed when the dish is accepted.
    const bool fedBefore = !cat->_notFeed;
    engine::Ref<Food> food = c.make(cat->_place.center());
    EXPECT_EQ(cat->TryTake(food.get()), c.taken);
    Step();
    EXPECT_EQ(static_cast<bool>(food), !c.taken);
    if (!c.taken) {
      ++refusals;
      EXPECT_EQ(Plays(bad), refusals);
      // Refused before it was fed, the cat shows what it wants; afterwards the bubble stays hidden.
      EXPECT_EQ(BubbleShown(*cat), !fedBefore);
      engine::Destroy(food->gameObject());
    } else {
      EXPECT_FALSE(BubbleShown(*cat)) << "fed, it hides the bubble";
    }
  }
  EXPECT_EQ(achieved[EventAchievementType::FeedCat], 1);
}

TEST_F(CatTest, InAnotherCafeItWantsThatCafesDishAndShowsItsPicture) {
  PlayCafe(1);
  CatClient* cat = SeatedCat();
  // activeSelf is the picture's own flag, so the choice of picture can be checked whether or not
  // the bubble around it is showing.
  EXPECT_FALSE(cat->_bubbleContents[0]->activeSelf());
  EXPECT_TRUE(cat->_bubbleContents[1]->activeSelf());
  // A sausage alone suits café 0 but not café 1; refusing it does not use up the cat's one meal,
  // so the bun is still taken.
  EXPECT_FALSE(cat->TryTake(Sausage(StateCookable::Сooked, cat->_place.center())));
  EXPECT_TRUE(cat->TryTake(Burger({Ingredient::Sausage}, cat->_place.center())));
}

TEST_F(CatTest, ItsBubbleShowsByItselfOnlyAtItsFirstVisitInACafe) {
  ASSERT_FALSE(Record().CatTutorial);
  CatClient* first = SeatedCat();
  Step();
  EXPECT_TRUE(BubbleShown(*first));
  EXPECT_TRUE(Record().CatTutorial);
  // The first cat must be off stand 1 before the second is sent there; CatTutorial stays true in
  // the record.
  engine::Destroy(first->gameObject());
  Step(2);

  CatClient* second = SeatedCat();
  Step();
  EXPECT_FALSE(BubbleShown(*second));
  second->TryTake(Copy(coffee, second->_place.center()));
  EXPECT_TRUE(BubbleShown(*second)) << "a refusal shows it";
}

TEST_F(CatTest, ATapOnTheSittingCatChangesNothing) {
  CatClient* cat = SeatedCat();
  Step();
  const float left = cat->_waitTime;
  TapOn(*cat);
  EXPECT_EQ(cat->_state, CatClient::State::Wait);
  // TapAt steps three frames, about 0.05 s, so a loss under 0.1 s is just time passing.
  EXPECT_GT(cat->_waitTime, left - 0.1f) << "its stay runs on as before";
  EXPECT_TRUE(cat->_notFeed);
}

}  // namespace

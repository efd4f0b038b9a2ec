// A customer's arrival at its spot and its leaving: the walks, the states and their channels.
#include "hero_fixture.h"

namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

std::string LayerOf(const Hero* hero) {
  return hero->GetComponent<engine::SpriteRenderer>()->sortingLayerName;
}

class HeroWalkTest : public HeroTest {};

TEST_F(HeroWalkTest, WalksInFromItsSideOverThreeSecondsThenSitsDown) {
  // The balance is set before the customer's first frame, because that frame copies the settings
  // into the customer.
  BalansData& balance = Game::Player().AdaptiveBalansPrersonal(0);
  balance.delta = 0.5f;
  balance.pow = 2;
  Hero* hero = Arrive(2.f);
  Step();  // first frame: settings copied, the walk begins

  EXPECT_FLOAT_EQ(hero->_heroWaitTime, 25.f) << "HeroWaitTime x Sceler";
  EXPECT_EQ(hero->_state, Hero::HeroState::Enter);
  // The customer moves within its spot: local x = 6 under a spot at 2 is world x = 8, and the walk
  // ends at local zero.
  ExpectNear(hero->gameObject()->localPosition(), {6.f, 0.f, 0.f});
  // z is 0 during the walk and becomes 1 on sitting down; the sign of x gives the way the customer
  // faces, 1 for left.
  ExpectNear(hero->gameObject()->localScale(), {1.f, 1.f, 0.f});
  EXPECT_EQ(LayerOf(hero), "MoveHeroes");
  EXPECT_EQ(hero->_table->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "MoveHeroes")
      << "hidden renderers follow too";
  EXPECT_FALSE(hero->_clickCollider->Enabled());
  EXPECT_FALSE(hero->_anima->GetBool("Wait"));
  Step();
  EXPECT_EQ(heard, (Heard{"StartMoveToSpot"}));

  Step(88);  // 1.5 s into the walk
  // At sixty frames a second the walk covers 6 / 180 = 0.033 per frame, so the tolerance allows
  // for a difference of one frame.
  EXPECT_NEAR(hero->gameObject()->localPosition().x, 3.f, 0.05f);
  Step(80);  // 2.8 s
  EXPECT_EQ(hero->_state, Hero::HeroState::Enter);
  EXPECT_EQ(heard, (Heard{"StartMoveToSpot"}));
  EXPECT_GT(hero->gameObject()->localPosition().x, 0.f);

  Step(16);  // 3.07 s
  EXPECT_EQ(hero->_state, Hero::HeroState::Wait);
  ExpectNear(hero->gameObject()->localPosition(), {0.f, 0.f, 0.f});
  ExpectNear(hero->gameObject()->localScale(), {1.f, 1.f, 1.f});
  EXPECT_EQ(LayerOf(hero), "Heroes");
  EXPECT_TRUE(hero->_clickCollider->Enabled());
  EXPECT_TRUE(hero->_table->activeSelf());
  EXPECT_TRUE(hero->_anima->GetBool("Wait"));
  EXPECT_EQ(heard, (Heard{"StartMoveToSpot", "MoveToSpot"}));
  EXPECT_FALSE(hero->_glow->activeSelf());
  EXPECT_FALSE(hero->_vip->activeSelf());
}

TEST_F(HeroWalkTest, TheStartTakesTheSideOfTheSpotAndTheCustomerFacesItsWay) {
  Hero* right = Arrive(2.f);
  Hero* left = Arrive(-2.f, /*vip=*/true);
  Step();

  ExpectNear(right->gameObject()->localPosition(), {6.f, 0.f, 0.f});
  EXPECT_FLOAT_EQ(right->gameObject()->localScale().x, 1.f) << "walking left";
  ExpectNear(left->gameObject()->localPosition(), {-6.f, 0.f, 0.f});
  EXPECT_FLOAT_EQ(left->gameObject()->localScale().x, -1.f) << "walking right";
  // The left customer's mirrored start must stay its own: written to the shared template, it would
  // change where later customers begin.
  ExpectNear(customer->_startPosition->localPosition(), {6.f, 0.f, 0.f});  // the template's
  EXPECT_TRUE(left->_glow->activeSelf());
  EXPECT_TRUE(left->_vip->activeSelf());

  // Leaving, each walks back out to its own side.
  Seat(left);
  left->SetState(Hero::HeroState::Exit);
  EXPECT_FLOAT_EQ(left->gameObject()->localScale().x, 1.f) << "walking left";
  // This is a little longer than the three-second walk. The -8 checked next is the spot's -2 plus
  // the mirrored start of -6, in world space.
  StepSeconds(3.2f);
  ExpectNear(left->gameObject()->position(), {-8.f, -1.f, 0.f});
}

TEST_F(HeroWalkTest, APaidCustomerFreesItsSpotAndWalksOut) {
  Hero* hero = Seated(2.f);
  // The spot is fetched before the customer leaves, since the customer's parent is null
  // afterwards.
  engine::GameObject* spot = hero->gameObject()->parent();
  ASSERT_EQ(bars->childCount(), 1);
  ASSERT_EQ(ServeAll(hero), 1);
  EXPECT_TRUE(hero->_coin->activeSelf());
  Tap(hero);

  EXPECT_EQ(hero->_state, Hero::HeroState::Exit);
  EXPECT_EQ(hero->gameObject()->parent(), nullptr);
  EXPECT_EQ(spot->childCount(), 0) << "the spot is free while it walks away";
  EXPECT_EQ(LayerOf(hero), "MoveHeroes");
  EXPECT_FALSE(hero->_table->activeSelf());
  EXPECT_FALSE(hero->_coin->activeSelf());
  EXPECT_FALSE(hero->_clickCollider->Enabled());
  EXPECT_EQ(bars->childCount(), 0) << "the live bar is destroyed";
  EXPECT_TRUE(barTemplate != nullptr && barTemplate->childCount() == 2) << "not the template";
  EXPECT_FLOAT_EQ(hero->gameObject()->localScale().x, -1.f) << "walking right";
  EXPECT_EQ(heard, (Heard{"StartMoveToSpot", "MoveToSpot", "StartPay", "Pay", "Exit",
                          "StartMoveOut"}));

  // The two checks stand either side of the walk's end: at 2.8 s it is still going, at 3.1 s its
  // three seconds are over.
  StepSeconds(2.8f);
  EXPECT_EQ(heard.back(), "StartMoveOut");
  StepSeconds(0.3f);
  EXPECT_EQ(heard.back(), "MoveOut");
  ExpectNear(hero->gameObject()->position(), {8.f, -1.f, 0.f});
  // The mirrored x scale of the way out is undone once the walk ends.
  ExpectNear(hero->gameObject()->localScale(), {1.f, 1.f, 1.f});
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Exit"), 1);
}

TEST_F(HeroWalkTest, AFoodDroppedOnAWalkingCustomerIsRefusedWithoutCost) {
  Hero* hero = Arrive(2.f);
  // Thirty frames are half a second of the three-second walk, so the food lands on the spot while
  // its customer is still on the way.
  Step(30);
  EXPECT_FALSE(hero->TryTake(Copy(coffee, {2.f, -1.f})));
  Step();
  EXPECT_EQ(Plays(notOk), 0);
  Seat(hero);
  // A penalty taken during the walk would leave 0.75 here.
  EXPECT_FLOAT_EQ(hero->Mood(), 1.f);
}

}  // namespace

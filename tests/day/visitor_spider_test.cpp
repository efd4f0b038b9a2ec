// The spider: it comes down on its thread over the station where food has just settled, hangs
// there for its time, and drops onto the food, which it spoils, unless it is tapped away while it
// hangs. Its effect is on the scaler entry of its station kind, from the moment it hangs until
// it is destroyed; at most one spider hangs over or sits on a station of each kind.
#include <vector>

#include "day/visitor_fixture.h"

namespace {

class SpiderTest : public VisitorTest {};

TEST_F(SpiderTest, TappedWhileItHangsItGoesAndTheFoodIsSafe) {
  engine::GameObject* plate = Station(-1.f);
  engine::Ref<Food> food = FoodOn(plate, bun);
  Spider* spider = BringSpider(plate, 0);
  ASSERT_NE(spider, nullptr);
  Step();
  EXPECT_EQ(spider->gameObject()->position(), engine::Vec3(-1.f, Spider::kStartHeight, 0.f));
  EXPECT_FLOAT_EQ(spider->TimeWait, 3.f);
  StepSeconds(1.5f);  // on its way down, in sight
  TapOn(*spider);
  EXPECT_EQ(Plays(tapped), 1) << "every tap makes its sound";
  EXPECT_TRUE(spider->gameObject()) << "but it is only sent away while it hangs";
  WaitFor(*spider, Spider::State::Wait, 1.6f);
  const engine::Vec3 hanging = spider->gameObject()->position();
  EXPECT_NEAR(hanging.y, Spider::kHangHeight, 1e-4f);
  EXPECT_NEAR(hanging.z, -1.f, 1e-4f);
  Step();
  EXPECT_EQ(Scaler(), (std::vector<float>{0.5f, 1.f, 1.f}));

  engine::Ref<engine::GameObject> gone = spider->gameObject();
  TapOn(*spider);
  EXPECT_FALSE(gone);
  EXPECT_EQ(Plays(exit), 1);
  EXPECT_EQ(achieved[EventAchievementType::SpiderExpel], 1);
  Step();
  EXPECT_EQ(Scaler(), std::vector<float>(3, 1.f));
  EXPECT_EQ(food->FoodType(), FoodType::Base);
  EXPECT_FALSE(spiderSpawner->_mobs[0]) << "the next food may bring another";
}

TEST_F(SpiderTest, NotTappedItDropsOntoTheFoodAndSpoilsIt) {
  engine::GameObject* griddle = Station(2.f);
  engine::Ref<Food> food = FoodOn(griddle, sausage);
  Spider* spider = BringSpider(griddle, 1);
  engine::Ref<engine::GameObject> thread = spider->Web;
  WaitFor(*spider, Spider::State::Wait);
  StepSeconds(2.9f);
  EXPECT_EQ(spider->_state, Spider::State::Wait);
  StepSeconds(0.2f);
  EXPECT_EQ(spider->_state, Spider::State::MoveDown);
  EXPECT_EQ(Plays(drop), 1);
  WaitFor(*spider, Spider::State::OnFood, 0.6f);
  EXPECT_FALSE(thread);
  EXPECT_EQ(spider->gameObject()->parent(), food->gameObject());
  EXPECT_EQ(spider->gameObject()->localPosition(), engine::Vec3(0.f, 0.f, 0.f));
  EXPECT_EQ(food->FoodType(), FoodType::Garbage);
  EXPECT_FALSE(spider->GetComponent<engine::BoxCollider2D>()->Enabled());
  EXPECT_EQ(Scaler(), (std::vector<float>{1.f, 0.5f, 1.f}));

  // It can no longer be tapped away; it goes with the food.
  spider->GetComponent<engine::BoxCollider2D>()->Enabled(true);
  TapOn(*spider);
  EXPECT_TRUE(spider->gameObject());
  EXPECT_EQ(achieved[EventAchievementType::SpiderExpel], 0);
  engine::Destroy(food->gameObject());  // the bin takes it
  Step(2);
  EXPECT_FALSE(spiderSpawner->_mobs[1]);
  EXPECT_EQ(Scaler(), std::vector<float>(3, 1.f));
}

// The food it came for was served (or binned) before it landed: it waits on the empty station
// and spoils the next food put there.
TEST_F(SpiderTest, OverAStationLeftEmptyItWaitsForTheNextFood) {
  engine::GameObject* plate = Station(0.f);
  engine::Ref<Food> first = FoodOn(plate, bun);
  Spider* spider = BringSpider(plate, 0);
  WaitFor(*spider, Spider::State::Wait);
  engine::Destroy(first);
  WaitFor(*spider, Spider::State::OnSpot, 4.f);
  EXPECT_TRUE(log.Contains("Spider: nothing to spoil on /Place; it waits there for the next food."));
  EXPECT_EQ(spider->gameObject()->parent(), plate);
  EXPECT_EQ(Scaler()[0], 0.5f) << "still there, still felt";
  TapOn(*spider);
  EXPECT_TRUE(spider->gameObject()) << "a tap on the station only makes it hiss";

  StepSeconds(2.f);
  Food* next = FoodOn(plate, bun);
  EXPECT_EQ(BringSpider(plate, 0), spider) << "no second spider for the same kind";
  Step(2);
  EXPECT_EQ(spider->_state, Spider::State::OnFood);
  EXPECT_EQ(spider->gameObject()->parent(), next->gameObject());
  EXPECT_EQ(next->FoodType(), FoodType::Garbage);
}

TEST_F(SpiderTest, OneSpiderPerStationKind) {
  engine::GameObject* plate1 = Station(-2.f, "Plate 1");
  engine::GameObject* plate2 = Station(0.f, "Plate 2");
  engine::GameObject* machine = Station(2.f, "Coffee");
  FoodOn(plate1, bun);
  Spider* onPlates = BringSpider(plate1, 0);
  ASSERT_NE(onPlates, nullptr);
  FoodOn(plate2, bun);
  EXPECT_EQ(BringSpider(plate2, 0), onPlates) << "a second one for the plates is refused";
  EXPECT_EQ(spiderSpawner->_count, 2) << "the refused try still counts";
  FoodOn(machine, coffee);
  Spider* onMachine = BringSpider(machine, 2);
  ASSERT_NE(onMachine, nullptr);
  EXPECT_NE(onMachine, onPlates);
  EXPECT_EQ(engine::FindObjectsOfType<Spider>().size(), 2u);
  WaitFor(*onMachine, Spider::State::Wait);
  Step();
  EXPECT_EQ(Scaler(), (std::vector<float>{0.5f, 1.f, 0.5f}));
}

}  // namespace

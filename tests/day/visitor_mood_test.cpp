// The special visitors' effect on the customers' patience: each one's factor multiplies the
// per-spot scaler from the moment it starts to wait and is taken back when it leaves, whichever
// way it leaves; several visitors multiply; a customer's patience drains by it.
#include <functional>
#include <string>
#include <vector>

#include "day/visitor_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

class VisitorMoodTest : public VisitorTest {};

// Pointwise hands over each pair as (actual, expected), so the expected value is element 1 and
// builds the FloatEq that element 0 must meet. FloatEq allows 4 ULPs, which leaves room for
// rounding in the products.
MATCHER(FloatNear4Ulps, "") { return ::testing::Matches(FloatEq(std::get<1>(arg)))(std::get<0>(arg)); }

TEST_F(VisitorMoodTest, EachVisitorAppliesItsFactorWhileThereAndTakesItBackAsItLeaves) {
  struct Case {
    std::string what;
    NPCType type;
    float factor;
    // Brings the visitor and steps until its effect has begun; returns its object.
    std::function<engine::GameObject*()> bring;
    // Makes it leave.
    std::function<void(engine::GameObject*)> dismiss;
    // The scaler expected once bring returns, one value per entry. A spider changes one entry, so
    // 0.6 over the griddle (index 1) reads {1, 0.6, 1}, while the bum, cat and bird change all
    // three.
    std::vector<float> whileThere;
  };
  engine::GameObject* plate = Station(-1.f, "Plate");
  engine::GameObject* griddle = Station(1.f, "Griddle");
  // The cases share one scene and run in this order, so each must leave the scaler at 1 or the
  // next one's expected values no longer hold.
  const std::vector<Case> cases = {
      {"the bum, fed a coffee", NPCType::Bum, 0.7f,
       [this] {
         Bum* bum = BringBum();
         WaitFor(*bum, Bum::State::Wait);
         Step();
         return bum->gameObject();
       },
       [this](engine::GameObject* go) {
         Bum* bum = go->GetComponent<Bum>();
         EXPECT_TRUE(bum->TryTake(Offered(coffee, *bum)));
       },
       {0.7f, 0.7f, 0.7f}},
      {"the cat, its stay over", NPCType::Cat, 1.3f,
       [this] {
         CatClient* cat = BringCat(0);
         WaitFor(*cat, CatClient::State::Wait);
         Step();
         return cat->gameObject();
       },
       [](engine::GameObject*) {},
       {1.3f, 1.3f, 1.3f}},
      {"the bird, tapped away", NPCType::Bird, 0.5f,
       [this] {
         BlueBird* bird = BringBird();
         WaitFor(*bird, BlueBird::State::Wait);
         Step();
         return bird->gameObject();
       },
       [this](engine::GameObject* go) { TapOn(*go->GetComponent<BlueBird>()); },
       {0.5f, 0.5f, 0.5f}},
      {"a spider over the griddle, tapped away while it hangs", NPCType::Spider, 0.6f,
       [this, griddle] {
         FoodOn(griddle, sausage);
         Spider* spider = BringSpider(griddle, 1);
         WaitFor(*spider, Spider::State::Wait);
         Step();
         return spider->gameObject();
       },
       [this](engine::GameObject* go) { TapOn(*go->GetComponent<Spider>()); },
       {1.f, 0.6f, 1.f}},
      {"a spider on a plate's food, binned with it", NPCType::Spider, 0.75f,
       [this, plate] {
         FoodOn(plate, bun);
         Spider* spider = BringSpider(plate, 0);
         // Waiting for OnFood takes the spider past its hang, where its effect begins, so no extra
         // Step is needed. Being on the food also makes the food its parent, which dismiss
         // destroys.
         WaitFor(*spider, Spider::State::OnFood, 10.f);
         return spider->gameObject();
       },
       [](engine::GameObject* go) { engine::Destroy(go->parent()); },
       {0.75f, 1.f, 1.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The factor must be in the configuration before bring creates the visitor.
    EntryOf(c.type).MoodChange = c.factor;
    ApplyConfig();
    // A Ref turns false once its object is destroyed, so WaitGone can watch for the end where a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> visitor = c.bring();
    ASSERT_TRUE(visitor);
    EXPECT_THAT(Scaler(), Pointwise(FloatNear4Ulps(), c.whileThere));
    c.dismiss(visitor.get());
    // The cat's dismiss does nothing, so this wait must also cover the rest of its stay.
    ASSERT_TRUE(WaitGone(visitor, 40.f));
    Step(2);
    EXPECT_THAT(Scaler(), ElementsAre(FloatEq(1.f), FloatEq(1.f), FloatEq(1.f)));
  }
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ::testing::IsEmpty());
}

TEST_F(VisitorMoodTest, TheBumAndTheCatTogetherCancelOutUntilTheBumLeaves) {
  Bum* bum = BringBum(0);
  CatClient* cat = BringCat(2);
  WaitFor(*cat, CatClient::State::Wait);
  WaitFor(*bum, Bum::State::Wait);
  Step();
  // Exact comparison works because 0.5, 2 and their product 1 have exact float forms. A scaler of
  // 1 would also fit two visitors without effect; the 2 left after the bum goes rules that out.
  EXPECT_EQ(Scaler(), std::vector<float>(3, 1.f)) << "0.5 x 2";
  ASSERT_TRUE(bum->TryTake(Offered(cupcake, *bum)));
  Step(2);
  EXPECT_EQ(Scaler(), std::vector<float>(3, 2.f));
}

// Only the customers the scaler entry belongs to lose patience faster, and only while the visitor
// is there.
TEST_F(VisitorMoodTest, ACustomerDrainsFasterWhileTheBirdSits) {
  Hero* near = Seated(-3.f, false, 0);
  const float start = near->_timeWait;
  StepSeconds(2.f);
  const float calm = start - near->_timeWait;
  BlueBird* bird = BringBird();
  WaitFor(*bird, BlueBird::State::Wait);
  Step();
  // Measured afresh after the bird has settled, so the drain during its approach stays out of the
  // comparison. If calm is 4, the next two seconds must take 8, give or take 0.2.
  const float before = near->_timeWait;
  StepSeconds(2.f);
  EXPECT_NEAR(before - near->_timeWait, calm * 2.f, calm * 0.05f) << "factor 0.5: twice as fast";
}

}  // namespace

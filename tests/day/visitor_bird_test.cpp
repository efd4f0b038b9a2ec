// The bird: its spawner sends one at a time, held off at the start of the day and after each
// visit, counting every try it allows; the bird flies to its perch, sits out its stay or flies off
// at a tap, and tells its spawner when it has gone.
#include <vector>

#include "day/visitor_fixture.h"

namespace {

class BirdTest : public VisitorTest {};

TEST_F(BirdTest, FliesToItsPerchSitsOutItsStayAndFliesOff) {
  BlueBird* bird = BringBird();
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ(bird->gameObject()->parent(), nullptr);
  EXPECT_EQ(bird->gameObject()->position(), BlueBird::kEntryPoint);
  Step();
  EXPECT_FLOAT_EQ(bird->_waitTime, 8.f);
  WaitFor(*bird, BlueBird::State::Wait, 3.2f);
  const engine::Vec3 seat = bird->gameObject()->position();
  EXPECT_NEAR(seat.x, 4.f, 1e-4f);
  EXPECT_NEAR(seat.y, 3.f, 1e-4f);
  EXPECT_NEAR(seat.z, -1.f, 1e-4f);
  EXPECT_TRUE(bird->_anim->GetBool("Wait"));
  EXPECT_EQ(Plays(enter), 1);

  StepSeconds(7.9f);
  EXPECT_EQ(bird->_state, BlueBird::State::Wait);
  StepSeconds(0.2f);
  EXPECT_EQ(bird->_state, BlueBird::State::Exit);
  EXPECT_FALSE(bird->_anim->GetBool("Wait"));
  engine::Ref<engine::GameObject> gone = bird->gameObject();
  StepSeconds(1.5f);
  EXPECT_GT(gone->position().y, seat.y) << "up and away";
  ASSERT_TRUE(WaitGone(gone, 2.f));
  EXPECT_TRUE(birdSpawner->IsSpawn()) << "gone: the next bird is held off";
}

TEST_F(BirdTest, ATapWhileItSitsSendsItOffAndOnlyThen) {
  BlueBird* bird = BringBird();
  Step(30);
  ASSERT_EQ(bird->_state, BlueBird::State::Enter);
  TapOn(*bird);
  EXPECT_EQ(bird->_state, BlueBird::State::Enter) << "a tap while it flies in does nothing";
  WaitFor(*bird, BlueBird::State::Wait);
  Step();
  ASSERT_EQ(Scaler()[1], 0.5f);
  TapOn(*bird);
  EXPECT_EQ(bird->_state, BlueBird::State::Exit);
  EXPECT_GT(bird->_waitTime, 7.f) << "it left long before its stay was up";
  Step();
  EXPECT_EQ(Scaler(), std::vector<float>(3, 1.f));
}

// The generator tries the bird once a second while customers wait: a bird with MaxCount 3 that
// sits for several seconds uses its appearances up on its first visit.
TEST_F(BirdTest, OneBirdAtATimeAndEveryTryCounts) {
  EntryOf(NPCType::Bird).MaxCount = 3;
  ApplyConfig();
  engine::GameObject* other = engine::GameObject::Create("Another Bird Spawner");
  other->SetActive(false);
  auto* spawner = other->AddComponent<BirdSpawner>();
  spawner->_type = NPCType::Bird;
  spawner->_blueBird = birdTemplate;
  spawner->_blueBirdPosition = perch;
  other->SetActive(true);
  Step();  // its first frame: the level read, the hold-off begun
  spawner->StopAllRoutines();
  spawner->IsSpawn(false);

  ASSERT_TRUE(generator->TrySpawn(spawner));
  engine::Ref<BlueBird> bird = spawner->_mob;
  for (int second = 0; second < 5; ++second) {
    StepSeconds(1.f);
    EXPECT_FALSE(generator->TrySpawn(spawner)) << "second " << second;
  }
  EXPECT_EQ(spawner->_count, 3);
  ASSERT_TRUE(WaitGone(bird->gameObject(), 20.f));
  spawner->StopAllRoutines();  // no hold-off: only the count stands in the way
  spawner->IsSpawn(false);
  EXPECT_FALSE(generator->TrySpawn(spawner)) << "no second visit that day";
}

}  // namespace

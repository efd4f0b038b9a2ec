// Particle systems: emission, playing and stopping, the live list, and what a frame draws.
#include <gmock/gmock.h>

#include "anim_fixture.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/RenderQueue.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/anim/ParticleSystem.h"

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;
using ::testing::ElementsAre;

namespace {

class ParticlesTest : public anim_test::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    // The draw test reads RenderQueue::Submitted() after a step, so collecting has to be on before
    // any frame runs. It is switched through a static call, so TearDown switches it off again for
    // the tests that follow.
    engine::RenderQueue::Collect(true);
  }
  void TearDown() override {
    engine::RenderQueue::Collect(false);
    AnimTest::TearDown();
  }
  // A looping system of long-lived particles that makes `rate` per second.
  ParticleSystem* Make(float rate, const char* name = "Sparks", GameObject* parent = nullptr) {
    // Lives of 100 s outlast these tests, so a particle count equals the number emitted unless a
    // test shortens the lifetime. Zero speed keeps particles where they were put. The fields are
    // set after AddComponent, so they must be in place before the first step emits.
    auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    system->emissionRate = rate;
    system->startLifetime = {100.f, 100.f};
    system->startSpeed = {0.f, 0.f};
    return system;
  }
};

TEST_F(ParticlesTest, EmissionCountsFollowTheRateAndTheBurst) {
  ParticleSystem* system = Make(10.f);
  system->burstCount = 4;
  struct Count {
    int frames;
    int particles;
  };
  // The burst comes with the first step; then one particle per tenth of a second.
  const Count counts[] = {{1, 4}, {5, 4}, {6, 5}, {60, 14}, {90, 19}};
  // The frame numbers are totals from the start, so each row steps only the difference. One
  // particle falls due every 6 frames: 4 + 1 at frame 6, 4 + 10 at frame 60 and 4 + 15 at frame
  // 90.
  int done = 0;
  for (const Count& c : counts) {
    Step(c.frames - done);
    done = c.frames;
    EXPECT_EQ(system->particleCount(), c.particles) << "after " << c.frames << " frames";
  }
  EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticlesTest, TheCountDoesNotDependOnHowTheTimeIsCut) {
  ParticleSystem* whole = Make(7.f, "Whole");
  ParticleSystem* pieces = Make(7.f, "Pieces");
  whole->Simulate(2.f);
  // The third argument restarts the system, so it is true for the first piece only; otherwise each
  // call would throw away the time before it. A piece of 0.05 s is worth 0.35 of a particle, so
  // the fraction must carry over from call to call to reach 7 * 2 = 14.
  for (int i = 0; i < 40; ++i) pieces->Simulate(0.05f, true, i == 0);
  EXPECT_EQ(whole->particleCount(), 14);
  EXPECT_EQ(pieces->particleCount(), 14);
}

TEST_F(ParticlesTest, StartValuesComeFromTheirRangesAndRepeatWithTheSeed) {
  // Seeds first, then makes a fresh system whose particles come from the burst alone, as the rate
  // is 0. The particles are copied out before the system is destroyed, and the last Step lets it
  // go before the next run seeds again.
  auto run = [this] {
    engine::Random::Seed(42);
    ParticleSystem* system = Make(0.f);
    system->burstCount = 50;
    system->startLifetime = {1.f, 2.f};
    system->startSpeed = {2.f, 3.f};
    system->startSize = {0.1f, 0.3f};
    system->startColor = {1.f, 0.f, 0.f, 1.f};
    system->startColor2 = {0.f, 0.f, 1.f, 0.5f};
    system->emitAngle = {80.f, 100.f};
    Step();
    std::vector<Particle> particles = system->GetParticles();
    engine::Destroy(system->gameObject());
    Step();
    return particles;
  };
  const std::vector<Particle> first = run();
  ASSERT_EQ(first.size(), 50u);
  for (const Particle& p : first) {
    EXPECT_GE(p.startLifetime, 1.f);
    EXPECT_LE(p.startLifetime, 2.f);
    EXPECT_EQ(p.remainingLifetime, p.startLifetime);  // born in this step: not aged yet
    EXPECT_GE(p.velocity.Length(), 2.f - 1e-4f);
    EXPECT_LE(p.velocity.Length(), 3.f + 1e-4f);
    EXPECT_GT(p.velocity.y, 0.98f * p.velocity.Length());  // within 10 degrees of straight up
    EXPECT_GE(p.size, 0.1f);
    EXPECT_LE(p.size, 0.3f);
    EXPECT_NEAR(p.color.r + p.color.b, 1.f, 1e-5f);  // one share blends the two colours
    // With a share of 0.4 towards the second colour, red is 0.6, blue is 0.4 and alpha is 1 - 0.5
    // * 0.4 = 0.8. Separate shares per channel would break this relation.
    EXPECT_NEAR(p.color.a, 1.f - 0.5f * p.color.b, 1e-5f);
  }
  // Guards against one value being drawn for the whole burst, which would still pass the range
  // checks above.
  EXPECT_NE(first.front().startLifetime, first.back().startLifetime);
  const std::vector<Particle> again = run();
  ASSERT_EQ(again.size(), first.size());
  // The comparison is exact, because the same seed must give the same draws in the same order.
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].startLifetime, first[i].startLifetime);
    EXPECT_EQ(again[i].velocity, first[i].velocity);
    EXPECT_EQ(again[i].color, first[i].color);
  }
}

TEST_F(ParticlesTest, NoMoreThanMaxParticlesLiveAtOnce) {
  ParticleSystem* system = Make(1000.f);
  system->maxParticles = 20;
  Step(60);
  EXPECT_EQ(system->particleCount(), 20);
  // The limit holds for written lists as well as for emission: 30 are handed in and 20 are kept.
  // They are given some remaining life so that they count as living particles.
  std::vector<Particle> many(30);
  for (Particle& p : many) p.remainingLifetime = 1.f;
  system->SetParticles(many);
  EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(ParticlesTest, ALoopingSystemBurstsEveryCycleAndAOneShotStopsAfterItsCycle) {
  ParticleSystem* loop = Make(0.f, "Loop");
  loop->duration = 0.5f;
  loop->burstCount = 3;
  // At 10 per second for half a second it makes five particles. The last is born at 0.5 s and is
  // gone by 0.75 s, well before the check at 1.1 s.
  ParticleSystem* once = Make(10.f, "Once");
  once->looping = false;
  once->duration = 0.5f;
  once->startLifetime = {0.25f, 0.25f};
  Step(66);  // 1.1 s: cycles begin at 0, 0.5 and 1.0
  EXPECT_EQ(loop->particleCount(), 9);
  EXPECT_FALSE(once->isEmitting());
  EXPECT_FALSE(once->isPlaying());  // its five particles have died too
  EXPECT_EQ(once->particleCount(), 0);
}

TEST_F(ParticlesTest, StopEndsTheEmissionAndClearEndsTheParticles) {
  ParticleSystem* system = Make(10.f);
  system->startLifetime = {1.f, 1.f};
  Step(30);
  ASSERT_EQ(system->particleCount(), 5);

  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 5);  // they play out
  // The five were born at 0.1 to 0.5 s and live for one second. After 89 frames, about 1.483 s,
  // the one from 0.4 s is dead while the one from 0.5 s has until 1.5 s. Two more frames take it
  // past that.
  Step(59);
  EXPECT_EQ(system->particleCount(), 1);  // the one born last lives its second out
  Step(2);
  EXPECT_EQ(system->particleCount(), 0);

  system->Play();
  Step(30);
  EXPECT_EQ(system->particleCount(), 5);  // a new cycle
  // Clear empties the list but leaves the system playing, while a plain Stop does the reverse. The
  // Stop below asks for both, and the 30 frames after it show that nothing more is emitted.
  system->Clear();
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_TRUE(system->isPlaying());
  system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  Step(30);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticlesTest, WrittenParticlesMoveOnFromWhatWasWritten) {
  ParticleSystem* system = Make(0.f);
  system->gravity = {0.f, -6.f};
  // Emit adds the particles at once, so they can be read and rewritten before any frame runs.
  system->Emit(3);
  std::vector<Particle> particles = system->GetParticles();
  ASSERT_EQ(particles.size(), 3u);
  particles[0].position = {1.f, 2.f, 0.f};
  particles[0].velocity = {60.f, 0.f, 0.f};
  particles[0].color = {0.f, 1.f, 0.f, 0.25f};
  particles[0].size = 0.5f;
  particles[1].remainingLifetime = 0.01f;  // dies in the next step
  particles[2].remainingLifetime = 2.f;
  system->SetParticles(particles);
  Step();
  particles = system->GetParticles();
  ASSERT_EQ(particles.size(), 2u);
  // Gravity changes the velocity first and the new velocity then moves the particle: -6 / 60 =
  // -0.1, so y drops by 0.1 / 60 in the same frame. Moving first would leave y at 2.
  EXPECT_NEAR(particles[0].velocity.y, -0.1f, 1e-6f);
  EXPECT_NEAR(particles[0].position.x, 2.f, 1e-5f);
  EXPECT_NEAR(particles[0].position.y, 2.f - 0.1f / 60.f, 1e-6f);
  EXPECT_EQ(particles[0].color, (engine::Color{0.f, 1.f, 0.f, 0.25f}));
  EXPECT_FLOAT_EQ(particles[0].size, 0.5f);
  // The dead particle is removed and the order of the rest is kept, so the one written at index 2
  // is now at index 1.
  EXPECT_NEAR(particles[1].remainingLifetime, 2.f - 1.f / 60.f, 1e-6f);
}

TEST_F(ParticlesTest, UnscaledSystemsPlayWhileGameTimeIsStoppedAndSimulateHoldsASystem) {
  ParticleSystem* game = Make(10.f, "Game");
  ParticleSystem* real = Make(10.f, "Real");
  real->useUnscaledTime = true;
  engine::Time::timeScale(0.f);
  Step(60);
  EXPECT_EQ(game->particleCount(), 0);
  EXPECT_EQ(real->particleCount(), 10);

  engine::Time::timeScale(1.f);
  // The last argument is false, so the half second is added to the system's own time without a
  // restart. That time was still 0, since no game time had passed, and 0.5 s at 10 per second
  // gives five particles.
  game->Simulate(0.5f, true, false);  // by hand, as an effect that follows real time does
  EXPECT_EQ(game->particleCount(), 5);
  EXPECT_NEAR(game->time(), 0.5f, 1e-5f);
  Step(60);
  EXPECT_EQ(game->particleCount(), 5);  // held: the frames leave it alone
  // Play releases the hold that Simulate left and keeps the five particles, so half a second of
  // frames brings the count to ten.
  game->Play();
  Step(30);
  EXPECT_EQ(game->particleCount(), 10);
}

TEST_F(ParticlesTest, ActivationRestartsAPlayOnAwakeSystemAndCallsReachChildren) {
  ParticleSystem* parent = Make(10.f, "Fireworks");
  ParticleSystem* child = Make(10.f, "Trail", parent->gameObject());
  ParticleSystem* idle = Make(10.f, "Idle");
  idle->playOnAwake = false;
  // The flag was changed after the component was added, so the object is switched off and on to go
  // through activation again with playOnAwake false.
  idle->gameObject()->SetActive(false);
  idle->gameObject()->SetActive(true);
  Step(30);
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_EQ(idle->particleCount(), 0);

  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
  // Stop and Clear reach the children by default; passing false limits the call to this system, so
  // the child stays stopped.
  parent->Play(false);
  EXPECT_FALSE(child->isPlaying());

  parent->gameObject()->SetActive(false);
  EXPECT_EQ(parent->particleCount(), 0);
  // Activating the parent activates the child's object too. The child therefore starts by its own
  // playOnAwake, although Stop had ended it and Play(false) had passed it over.
  parent->gameObject()->SetActive(true);
  EXPECT_TRUE(child->isPlaying());
  Step(30);
  EXPECT_EQ(child->particleCount(), 5);
}

TEST_F(ParticlesTest, EachParticleIsDrawnOnTheSystemsLayer) {
  services_test::WriteFile(scratch / "config/SortingLayers.json",
                           R"({"layers": ["Default", "Food", "Effects"]})");
  services_test::WriteFile(scratch / "sprites/manifest.json",
                           R"({"fx_confetti": {"w": 200, "h": 100}})");
  ParticleSystem* system = Make(0.f);
  system->sortingLayerName = "Effects";
  system->sortingOrder = 3;
  system->sprite = engine::Resources::LoadSprite("fx_confetti");
  system->gameObject()->localPosition({1.f, 2.f, 4.f});
  system->Emit(2);
  std::vector<Particle> particles = system->GetParticles();
  // Particle positions are relative to the object: (1, 2) + (0.5, -0.5) gives the drawn (1.5,
  // 1.5). The object's z of 4 becomes the depth, and the layer number 2 is the place of "Effects"
  // in the list, counted from 0.
  particles[0].position = {0.5f, -0.5f, 0.f};
  particles[0].size = 0.4f;
  particles[0].color = {1.f, 0.f, 0.f, 0.5f};
  system->SetParticles(particles);
  ParticleSystem* plain = Make(0.f, "Plain");
  plain->Emit(1);
  Step();

  // Filtering by sprite leaves out the particle of the Plain system, which is submitted in the
  // same frame.
  std::vector<const engine::DrawCommand*> drawn;
  for (const engine::DrawCommand& c : engine::RenderQueue::Submitted())
    if (c.sprite == system->sprite) drawn.push_back(&c);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0]->kind, engine::DrawKind::Sprite);
  EXPECT_EQ(drawn[0]->layer, 2);
  EXPECT_EQ(drawn[0]->order, 3);
  EXPECT_FLOAT_EQ(drawn[0]->depth, 4.f);
  EXPECT_EQ(drawn[0]->position, (engine::Vec2{1.5f, 1.5f}));
  // The particle's size is the drawn height, and the width follows from the sprite: 0.4 * 200 /
  // 100 = 0.8.
  EXPECT_EQ(drawn[0]->size, (engine::Vec2{0.8f, 0.4f}));  // keeps the sprite's 2:1
  EXPECT_EQ(drawn[0]->color, (engine::Color{1.f, 0.f, 0.f, 0.5f}));
  // Without a sprite a particle is drawn as a plain rectangle. The sum counts those commands, as
  // each true adds one.
  int squares = 0;
  for (const engine::DrawCommand& c : engine::RenderQueue::Submitted())
    squares += c.kind == engine::DrawKind::Rect && c.sprite == nullptr;
  EXPECT_EQ(squares, 1);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ElementsAre());
}

}  // namespace

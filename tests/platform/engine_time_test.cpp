// Frame time through the fixture's fixed steps.
#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/HeadlessFixture.h"

using engine::Time;

namespace {

class TimeTest : public HeadlessTest {};

TEST_F(TimeTest, FixtureStepsExactSixtiethsOfASecond) {
  EXPECT_EQ(Time::frameCount(), 0);
  Step();
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 60.f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.f / 60.f);
  StepSeconds(1.f);
  // The second adds 60 frames to the one above: 61 in all, hence 61/60 seconds.
  EXPECT_EQ(Time::frameCount(), 61);
  EXPECT_FLOAT_EQ(Time::time(), 61.f / 60.f);
  StepSeconds(0.05f);  // 3 frames
  EXPECT_EQ(Time::frameCount(), 64);
}

// The first 30 frames give 0.5 s and the 30 frozen ones add nothing, while unscaled time counts
// all 60 and reaches 1 s. A negative scale is stored as 0 and logged.
TEST_F(TimeTest, TimeScaleScalesGameTimeOnlyAndZeroFreezesIt) {
  Step(30);
  Time::timeScale(0.f);
  Step(30);
  EXPECT_EQ(Time::deltaTime(), 0.f);
  EXPECT_FLOAT_EQ(Time::time(), 0.5f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.f);
  Time::timeScale(2.f);
  Step();
  EXPECT_FLOAT_EQ(Time::deltaTime(), 2.f / 60.f);
  Time::timeScale(-1.f);
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_EQ(log.Count("Time.timeScale: -1.000000 is not allowed; using 0"), 1);
}

TEST_F(TimeTest, ResetStartsTimeAfresh) {
  // A changed scale and ten frames move all three values off their defaults, so the checks after
  // Reset() can't pass by accident.
  Time::timeScale(0.5f);
  Step(10);
  engine::Reset();
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0.f);
  EXPECT_EQ(Time::timeScale(), 1.f);
}

}  // namespace

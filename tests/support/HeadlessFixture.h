#pragma once
// The headless test fixture: every test starts from a fresh runtime (engine::Reset, which runs
// every service's reset hook), with preferences in memory, the log echo muted and the test's own
// log capture; it ends by resetting again, so that OnDestroy of the test's objects runs while the
// test still exists.
//
//   class PlateTest : public HeadlessTest {};
//   TEST_F(PlateTest, ...) {
//     auto* go = engine::GameObject::Create("Plate");
//     Step();                 // one frame of exactly 1/60 s
//     StepSeconds(2.f);       // frames until 2 s of unscaled time have passed
//     EXPECT_TRUE(log.Contains("..."));
//   }
#include <gtest/gtest.h>

#include "platform/Log.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs frames of exactly Time::kHeadlessStep.
  void Step(int frames = 1);
  // Runs frames until `seconds` of unscaled time have passed.
  void StepSeconds(float seconds);

  engine::LogCapture log;
};

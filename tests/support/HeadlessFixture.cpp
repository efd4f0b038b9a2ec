/*
 * Mutes the log before resetting and clears the capture last, so a test sees none of the set-up's
 * own messages; stepping is forwarded to the headless runner.
 */
#include "support/HeadlessFixture.h"

#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/headless/Headless.h"

void HeadlessTest::SetUp() {
  engine::Log::EchoToStderr(false);
  engine::Reset();
  engine::Prefs::UseMemory();
  log.Clear();
}

void HeadlessTest::TearDown() { engine::Reset(); }

void HeadlessTest::Step(int frames) { engine::headless::Step(frames); }

void HeadlessTest::StepSeconds(float seconds) { engine::headless::StepSeconds(seconds); }

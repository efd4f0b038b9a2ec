/*
 * Tests the game clock in its two modes: fixed at a set time, or running with the system time plus
 * whatever Advance has added. The mode is process-wide, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "services_fixture.h"

namespace {

using namespace std::chrono;
using engine::Clock;
using engine::LocalDateTime;

using ClockTest = services_test::ServicesTest;

const LocalDateTime kEve = local_days{year{2026} / 12 / 31} + hours{23} + minutes{59};

TEST_F(ClockTest, FixedTimeStaysAndAdvancesAcrossDays) {
  Clock::Set(kEve);
  EXPECT_EQ(Clock::Now(), kEve);
  EXPECT_EQ(Clock::Now(), kEve);

  // 23:59 plus two minutes is 00:01 on 1 January 2027, and 24 hours back from there is 31 December
  // again.
  Clock::Advance(minutes{2});
  EXPECT_EQ(Clock::Now(), local_days{year{2027} / 1 / 1} + minutes{1});
  Clock::Advance(hours{-24});
  EXPECT_EQ(year_month_day{floor<days>(Clock::Now())}, year{2026} / 12 / 31);
}

TEST_F(ClockTest, SystemTimeRunsAndCanBeMovedOn) {
  Clock::Set(kEve);
  Clock::UseSystem();
  const LocalDateTime before = Clock::Now();
  EXPECT_GT(before, local_days{year{2024} / 1 / 1});  // a real date, not the fixed one
  EXPECT_NE(before, kEve);

  Clock::Advance(hours{48});
  // The minute of slack covers the time the test itself takes.
  const auto moved = Clock::Now() - before;
  EXPECT_GE(moved, hours{48});
  EXPECT_LT(moved, hours{48} + minutes{1});

  // Choosing the system time again drops the 48 hours added before.
  Clock::UseSystem();
  EXPECT_LT(Clock::Now() - before, minutes{1});
}

TEST_F(ClockTest, ResetReturnsToSystemTime) {
  Clock::Set(kEve);
  engine::RunResetHooks();
  EXPECT_GT(Clock::Now(), local_days{year{2024} / 1 / 1});
  EXPECT_NE(Clock::Now(), kEve);
}

}  // namespace

/*
 * Supplies the game's time from shared state: a fixed time when one is set, otherwise the system
 * time plus an offset.
 */
#include "platform/Clock.h"

#include <ctime>
#include <optional>

#include "platform/ResetHooks.h"

namespace engine {
namespace {

struct ClockState {
  std::optional<LocalDateTime> fixed;
  std::chrono::seconds systemOffset{0};
};

ClockState& State() {
  static ClockState state;
  static const bool hooked = (AddResetHook([] { state = ClockState{}; }), true);
  (void)hooked;
  return state;
}

LocalDateTime SystemLocalTime() {
  using namespace std::chrono;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so January 2024 arrives as 124 and 0.
  const year_month_day date{year{local.tm_year + 1900}, month{unsigned(local.tm_mon + 1)},
                            day{unsigned(local.tm_mday)}};
  // tm_sec may be 60 during a leap second; the sum simply runs into the next minute.
  return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

}  // namespace

LocalDateTime Clock::Now() {
  const ClockState& state = State();
  if (state.fixed) return *state.fixed;
  return SystemLocalTime() + state.systemOffset;
}

// The system offset is kept but has no effect while a time is fixed; UseSystem clears both.
void Clock::Set(LocalDateTime time) { State().fixed = time; }

// Steps add up: two calls of 60 seconds move the time on by 120.
void Clock::Advance(std::chrono::seconds by) {
  ClockState& state = State();
  if (state.fixed)
    *state.fixed += by;
  else
    state.systemOffset += by;
}

void Clock::UseSystem() { State() = ClockState{}; }

}  // namespace engine

#pragma once
// The local date and time as scenario files write them.
//
//   "2026-12-23T09:00:00"   a local date and time (ISO 8601, to the second, no time zone)
//   "+1d" "+3h" "+30m" "+10s"   a move forward by whole days, hours, minutes or seconds
#include <chrono>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace app::scenario {

// False for anything but a valid "YYYY-MM-DDTHH:MM:SS".
bool ParseLocalTime(std::string_view text, engine::LocalDateTime& out);
std::string LocalTimeText(engine::LocalDateTime time);

// False for anything but "+N" and one of d, h, m, s (N a whole number >= 0).
bool ParseClockOffset(std::string_view text, std::chrono::seconds& out);

}  // namespace app::scenario

#pragma once
// The local date and time the game sees. Game code reads the time of day only through Clock, so
// tests and scripted runs can fix it or move it on.
//
// By default Now() is the system's local wall time (whole seconds, the device's time zone).
// Set fixes it; Advance moves it on (a fixed time, or the system time by a kept offset);
// UseSystem returns to the plain system time. Initial state (and after a reset): system time.
#include <chrono>

namespace engine {

// A local calendar date and time of day, to the second, with no time zone attached.
using LocalDateTime = std::chrono::local_seconds;

class Clock {
 public:
  static LocalDateTime Now();
  static void Set(LocalDateTime time);
  static void Advance(std::chrono::seconds by);
  static void UseSystem();
};

}  // namespace engine

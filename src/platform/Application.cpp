/*
 * Keeps the requested frame rate in one static variable, which both accessors reach through
 * FrameRate.
 */
#include "platform/Application.h"

#include "platform/ResetHooks.h"

namespace engine {
namespace {

int& FrameRate() {
  static int rate = Application::kDefaultFrameRate;
  // A static initialiser runs once, so repeated calls add no further hooks.
  static const bool hooked = (AddResetHook([] { rate = Application::kDefaultFrameRate; }), true);
  (void)hooked;
  return rate;
}

}  // namespace

int Application::targetFrameRate() { return FrameRate(); }

void Application::targetFrameRate(int framesPerSecond) { FrameRate() = framesPerSecond; }

}  // namespace engine

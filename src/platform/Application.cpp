/*
 * Holds the frame rate and the quit request as process-wide values that a reset puts back, and
 * finds the program's folder.
 */
#include "platform/Application.h"

#include "platform/ResetHooks.h"

namespace engine {
namespace {

int& FrameRate() {
  static int rate = Application::kDefaultFrameRate;
  // Registers the reset hook once, on first use; before that the rate still has its default.
  static const bool hooked = (AddResetHook([] { rate = Application::kDefaultFrameRate; }), true);
  (void)hooked;
  return rate;
}

bool& QuitAsked() {
  static bool asked = false;
  static const bool hooked = (AddResetHook([] { asked = false; }), true);
  (void)hooked;
  return asked;
}

}  // namespace

std::filesystem::path Application::ExecutableFolder() {
  std::error_code ec;
  // Reads Linux's link to the running binary; the error_code form reports failure without
  // throwing.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

void Application::Quit() { QuitAsked() = true; }
bool Application::QuitRequested() { return QuitAsked(); }

int Application::targetFrameRate() { return FrameRate(); }

void Application::targetFrameRate(int framesPerSecond) { FrameRate() = framesPerSecond; }

}  // namespace engine

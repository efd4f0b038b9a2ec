#pragma once
// Application: what the game asks of the running program as a whole.
//
// targetFrameRate: the frames per second the window backend paces itself to (60 at start and
// after a reset); 0 or less runs frames as fast as it can. Headless runs step at their fixed rate
// and ignore it.
//
// ExecutableFolder(): the folder of the running program (empty when the system does not say), where
// an unpacked release finds its assets beside it.
//
// Quit(): the player asked to leave the game; the window's run ends after the frame, and quits as
// closing the window does (the progress is saved).
#include <filesystem>

namespace engine {

class Application {
 public:
  static constexpr int kDefaultFrameRate = 60;

  static int targetFrameRate();
  static void targetFrameRate(int framesPerSecond);

  static std::filesystem::path ExecutableFolder();

  static void Quit();
  static bool QuitRequested();
};

}  // namespace engine

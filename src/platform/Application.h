#pragma once
// Application: what the game asks of the running program as a whole.
//
// targetFrameRate: the frames per second the window backend paces itself to (60 at start and
// after a reset); 0 or less runs frames as fast as it can. Headless runs step at their fixed rate
// and ignore it.
namespace engine {

class Application {
 public:
  static constexpr int kDefaultFrameRate = 60;

  static int targetFrameRate();
  static void targetFrameRate(int framesPerSecond);
};

}  // namespace engine

#pragma once
// SessionRecorder: writes a played session as a scenario that replays it (`cafe --record FILE`).
//
// The file holds the game version, the seed, the clock at the start, the screen size, the device
// facts and the initial preferences, then the session as steps: runs of frames with each frame's
// real seconds ({"frames": N, "dt": [...]}, or one "dt" when all were the same), and before a
// frame whatever changed for it: {"window": [w, h]}, {"focus": b} and {"pause": b} in the order
// they were sent, and {"pointer": {"at": [x, y], "pressed": b, "touches": n}} with the state the
// frame read. Every such step carries the frame it comes before ("frame": frames run so far).
// Notifications after the last frame (the ones that came with quitting) end the list.
//
// Numbers are written so that they read back to the very same floats. Focus and pause may be
// reported from another thread (the device's lifecycle); frames only from the game's.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Vec.h"

namespace app::scenario {

class SessionRecorder {
 public:
  struct Start {
    std::uint32_t seed = 0;
    engine::LocalDateTime clock;
    int width = 0, height = 0;
    std::string language, culture;
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
  };
  // What one frame ran with.
  struct FrameInput {
    float seconds = 0.f;
    int width = 0, height = 0;
    engine::Vec2 pointer;
    bool pressed = false;
    int touches = 0;
  };

  void Begin(Start start) { start_ = std::move(start); }
  // Notifications sent before the next frame. A pause that does not change the paused state
  // (unpaused at first) is not sent, so it is not recorded.
  void Focus(bool hasFocus);
  void Pause(bool paused);
  void Frame(const FrameInput& frame);

  // The session so far, as a scenario.
  nlohmann::ordered_json Scenario() const;
  // Scenario() with one step a line. False, with the reason, when the file cannot be written.
  bool Write(const std::filesystem::path& file, std::string& error) const;

 private:
  void EndFrames();
  void Add(nlohmann::ordered_json step);

  mutable std::mutex mutex_;
  Start start_;
  std::vector<nlohmann::ordered_json> steps_;
  std::vector<nlohmann::ordered_json> notifications_;  // sent since the last frame
  std::vector<float> run_;                             // frames since the last step
  int frames_ = 0;
  bool paused_ = false;
  bool first_ = true;
  FrameInput last_;
};

}  // namespace app::scenario

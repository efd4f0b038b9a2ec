#pragma once
// A scenario: a scripted run of the game, read from a JSON file (ScenarioReader.h) and played
// headless by the ScenarioRunner. The README's "Scenarios" section describes the file.
//
// Each step is one action; `kind` is the step's key in the file ("tap", "until", ...), used in
// messages. A step with a "frame" (recorded sessions write one on every input step) must start
// when exactly that many frames have run since the game started.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenario/Condition.h"
#include "app/scenario/ObjectPath.h"
#include "platform/Clock.h"
#include "platform/Vec.h"

namespace app::scenario {

// {"frames": N} with no "dt": N frames of 1/60 s. With "dt": a number, every frame that long;
// a list, one length per frame (N values).
struct FramesStep {
  int frames = 0;
  std::vector<float> dt;
};
// {"seconds": S}: frames of 1/60 s until S seconds of unscaled time have passed.
struct SecondsStep {
  float seconds = 0.f;
};
// {"tap": PATH}: down over the object in one frame, up in the next, then one more frame.
struct TapStep {
  ObjectPath target;
};
// {"drag": {"from", "to", "frames"}}: down over `from` in one frame, `frames` frames moving in a
// straight line to `to` (aimed at anew every frame), up in the next, then one more frame.
struct DragStep {
  ObjectPath from, to;
  int frames = 10;
};
// {"touches": N}: the touch count is N from the next frame on (at least 1 while pressed).
struct TouchesStep {
  int touches = 0;
};
struct FocusStep {
  bool hasFocus = true;
};
struct PauseStep {
  bool paused = false;
};
struct UntilStep {
  Condition condition;
  float timeout = 0.f;  // seconds of unscaled time
};
struct ExpectStep {
  Condition condition;
};
struct RestartStep {};
// {"clock": "+1d"}
struct ClockStep {
  std::chrono::seconds by{0};
};
struct DumpStep {
  std::filesystem::path file;
};
// Recorded input: {"pointer": {"at": [x, y], "pressed": bool, "touches": N}}, screen pixels,
// what the window reported for the frames from the next one on.
struct PointerStep {
  engine::Vec2 at;
  bool pressed = false;
  int touches = 0;
};
// {"window": [width, height]}: the screen's size from now on (a recorded resize).
struct WindowStep {
  int width = 0, height = 0;
};

using StepAction = std::variant<FramesStep, SecondsStep, TapStep, DragStep, TouchesStep, FocusStep,
                                PauseStep, UntilStep, ExpectStep, RestartStep, ClockStep, DumpStep,
                                PointerStep, WindowStep>;

struct Step {
  std::string kind;
  StepAction action;
  std::optional<int> frame;
};

struct Scenario {
  // The start of every run that does not say otherwise.
  static constexpr const char* kDefaultClock = "2026-01-05T09:00:00";
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  std::optional<std::uint32_t> seed;   // none: the command line's --seed, else 1
  engine::LocalDateTime clock;
  std::optional<int> width, height;    // none: the command line's --window, else 1280x720
  // What the device says of itself: its language (a name such as "German") and its conventions
  // for numbers and dates (a culture such as "de-DE"). Fixed, so no run depends on the machine's
  // locale.
  std::string language = "English";
  std::string culture = "en-US";
  // Key -> int or text, as the store will hold them ("PlayerData" given as an object is text).
  nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
  std::optional<std::string> version;  // the game version that recorded it
  std::vector<Step> steps;
};

}  // namespace app::scenario

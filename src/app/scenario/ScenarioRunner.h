#pragma once
// Plays a scenario on the headless runtime: the runner is the backend, stepping frames of fixed
// 1/60 s (or a recording's own frame times), reporting a scripted pointer and moving the local
// clock on with the frames (FrameClock.h).
//
//   ScenarioRunner runner(scenario, process, dump, log);
//   runner.Start(settings);                       // seed, clock, screen, store, device; boots
//   if (auto failure = runner.RunSteps()) puts(FailureLine(*failure).c_str());
//
// Steps run in order and the first that fails ends the run; the README's "Scenarios" section
// says what each does. Every wait ends: `until` at its timeout, `seconds` and `frames` after
// their count.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/scenario/FrameClock.h"
#include "app/scenario/GameProcess.h"
#include "app/scenario/LogHistory.h"
#include "app/scenario/Scenario.h"
#include "app/scenario/StateDump.h"
#include "platform/Vec.h"

namespace app::scenario {

struct RunSettings {
  std::uint32_t seed = 1;
  int width = Scenario::kDefaultWidth;
  int height = Scenario::kDefaultHeight;
  // The store's file: it starts as it is, with the scenario's preferences set over it, and it
  // carries them across restarts.
  std::filesystem::path prefsFile;
};

struct Failure {
  std::size_t step = 0;  // index into Scenario::steps, as in "steps[3]"
  std::string kind;
  std::string why;
};

// "scenario: step 3 (until): <why>"
std::string FailureLine(const Failure& failure);

class ScenarioRunner {
 public:
  ScenarioRunner(const Scenario& scenario, GameProcess process, StateDump& dump, const LogHistory& log);

  void Start(const RunSettings& settings);
  // Nothing when every step passed.
  std::optional<Failure> RunSteps();
  // Frames run since Start, restarts included.
  int Frames() const { return frames_; }

 private:
  // Each returns "" when it passed, else why not.
  std::string Run(const StepAction& action);
  std::string Run(const FramesStep& step);
  std::string Run(const SecondsStep& step);
  std::string Run(const TapStep& step);
  std::string Run(const DragStep& step);
  std::string Run(const TouchesStep& step);
  std::string Run(const FocusStep& step);
  std::string Run(const PauseStep& step);
  std::string Run(const UntilStep& step);
  std::string Run(const ExpectStep& step);
  std::string Run(const RestartStep& step);
  std::string Run(const ClockStep& step);
  std::string Run(const DumpStep& step);
  std::string Run(const PointerStep& step);
  std::string Run(const WindowStep& step);

  void StartProcess();
  void Frame(float seconds);
  void ReportPointer();
  // The active object at `path` and the point to press on it; false with `error`.
  bool Aim(const ObjectPath& path, engine::Vec2& at, std::string& error);

  const Scenario& scenario_;
  GameProcess process_;
  StateDump& dump_;
  ConditionContext conditions_;
  RunSettings settings_;
  FrameClock clock_;
  int frames_ = 0;

  // The pointer as the runner reports it.
  engine::Vec2 pointer_;
  bool pressed_ = false;
  int touches_ = 0;
};

}  // namespace app::scenario

/*
 * Plays a scenario's steps against the engine, without a window or a real device. Start points the
 * store at its file, sets the preferences and the clock, and starts the game; RunSteps then runs
 * each action through the Run overload for its type. An overload returns an empty text for success
 * or the reason it failed, and the first reason ends the run. Pointer, button and touch count live
 * in members that outlast a step, and ReportPointer has to follow a change to them before the next
 * Frame.
 */
#include "app/scenario/ScenarioRunner.h"

#include <algorithm>
#include <cmath>

#include "app/scenario/AimPoint.h"
#include "app/scenario/PrefsFile.h"
#include "platform/Culture.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace app::scenario {
namespace {

constexpr float kStep = engine::Time::kHeadlessStep;

// Frames of kStep that make up `seconds` (counted in frames, so float rounding never adds one).
int FramesFor(float seconds) {
  // Rounds up, less a small tolerance: 0.05 s is 3 frames, 0.051 s (3.06) is 4, and 0 s is none.
  return static_cast<int>(std::ceil(static_cast<double>(seconds) / kStep - 1e-4));
}

std::string SecondsText(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

}  // namespace

std::string FailureLine(const Failure& failure) {
  return "scenario: step " + std::to_string(failure.step) + " (" + failure.kind + "): " + failure.why;
}

ScenarioRunner::ScenarioRunner(const Scenario& scenario, GameProcess process, StateDump& dump,
                               const LogHistory& log)
    : scenario_(scenario), process_(std::move(process)), dump_(dump) {
  // Keeps the address, so the log must outlive the runner.
  conditions_.log = &log;
  conditions_.player = process_.player;
}

void ScenarioRunner::Start(const RunSettings& settings) {
  settings_ = settings;
  // The file has to be chosen before SetPrefs, which writes into the store in use, and both come
  // before the game starts and may read them.
  engine::Prefs::UseFile(settings_.prefsFile);
  SetPrefs(scenario_.prefs);
  clock_.Start(scenario_.clock);
  StartProcess();
}

void ScenarioRunner::StartProcess() {
  // Shared by the first start and every restart, so each begins from the same seed, with the
  // pointer released. All of it precedes process_.start, whose code may already depend on it.
  engine::Random::Seed(settings_.seed);
  engine::Screen::SetSize(settings_.width, settings_.height);
  engine::Localization::DeviceLanguage(scenario_.language);
  engine::Culture::DeviceName(scenario_.culture);
  pointer_ = {};
  pressed_ = false;
  touches_ = 0;
  ReportPointer();
  if (process_.start) process_.start();
}

std::optional<Failure> ScenarioRunner::RunSteps() {
  for (std::size_t i = 0; i < scenario_.steps.size(); ++i) {
    const Step& step = scenario_.steps[i];
    std::string why;
    // A recorded step at the wrong frame is not run at all: its input would reach the game at
    // another moment than in the recording.
    if (step.frame && *step.frame != engine::Time::frameCount())
      why = "recorded at frame " + std::to_string(*step.frame) + ", but the run is at frame " +
            std::to_string(engine::Time::frameCount());
    else
      why = Run(step.action);
    if (!why.empty()) return Failure{i, step.kind, why};
  }
  return std::nullopt;
}

std::string ScenarioRunner::Run(const StepAction& action) {
  return std::visit([this](const auto& step) { return Run(step); }, action);
}

void ScenarioRunner::Frame(float seconds) {
  // Steps run their frames through here, which keeps clock_ and frames_ level with the engine.
  engine::Engine::Step(seconds);
  clock_.Advance(seconds);
  ++frames_;
}

void ScenarioRunner::ReportPointer() {
  engine::Input::SetPointer(pointer_, pressed_, std::max(touches_, pressed_ ? 1 : 0));
}

// Writes `at` only on success, so a failed tap leaves pointer_ where it was.
bool ScenarioRunner::Aim(const ObjectPath& path, engine::Vec2& at, std::string& error) {
  engine::GameObject* object = FindObject(path, error);
  if (object == nullptr) return false;
  if (!object->activeInHierarchy()) {
    error = "\"" + path.text + "\" is inactive";
    return false;
  }
  const auto point = AimPoint(*object, error);
  if (!point) return false;
  at = *point;
  return true;
}

std::string ScenarioRunner::Run(const FramesStep& step) {
  for (int i = 0; i < step.frames; ++i)
    Frame(step.dt.empty() ? kStep : step.dt.size() == 1 ? step.dt[0] : step.dt[static_cast<std::size_t>(i)]);
  return "";
}

std::string ScenarioRunner::Run(const SecondsStep& step) {
  for (int i = FramesFor(step.seconds); i > 0; --i) Frame(kStep);
  return "";
}

std::string ScenarioRunner::Run(const TapStep& step) {
  std::string error;
  if (!Aim(step.target, pointer_, error)) return error;
  pressed_ = true;
  ReportPointer();
  Frame(kStep);
  pressed_ = false;
  ReportPointer();
  Frame(kStep);
  // The extra frame lets the game act on the release before the next step looks at it.
  Frame(kStep);
  return "";
}

std::string ScenarioRunner::Run(const DragStep& step) {
  std::string error;
  engine::Vec2 from, to;
  if (!Aim(step.from, from, error)) return error;
  pointer_ = from;
  pressed_ = true;
  ReportPointer();
  Frame(kStep);
  for (int i = 1; i <= step.frames; ++i) {
    // The target may move or vanish during the drag. If it is lost, the button is released before
    // failing, so it does not stay down.
    if (!Aim(step.to, to, error)) {
      pressed_ = false;
      ReportPointer();
      return "the drop target: " + error;
    }
    // With 10 frames from x = 0 to x = 100, frame 1 is at 10 and frame 10 exactly on the target.
    pointer_ = from + (to - from) * (static_cast<float>(i) / static_cast<float>(step.frames));
    ReportPointer();
    Frame(kStep);
  }
  pressed_ = false;
  ReportPointer();
  Frame(kStep);
  Frame(kStep);
  return "";
}

std::string ScenarioRunner::Run(const TouchesStep& step) {
  touches_ = step.touches;
  ReportPointer();
  return "";
}

std::string ScenarioRunner::Run(const FocusStep& step) {
  engine::Engine::SendFocus(step.hasFocus);
  return "";
}

std::string ScenarioRunner::Run(const PauseStep& step) {
  engine::Engine::SendPause(step.paused);
  return "";
}

std::string ScenarioRunner::Run(const UntilStep& step) {
  // Tested before any frame, so a condition that already holds costs none; a timeout of 0.05 s
  // allows up to 3 frames.
  Verdict verdict = Evaluate(step.condition, conditions_);
  for (int n = 0, limit = FramesFor(step.timeout); !verdict.holds && n < limit; ++n) {
    Frame(kStep);
    verdict = Evaluate(step.condition, conditions_);
  }
  return verdict.holds ? "" : "not within " + SecondsText(step.timeout) + " s: " + verdict.why;
}

std::string ScenarioRunner::Run(const ExpectStep& step) {
  return Evaluate(step.condition, conditions_).why;
}

std::string ScenarioRunner::Run(const RestartStep&) {
  const bool saved = process_.quit ? process_.quit() : true;
  // Time and screen size are read before Reset, so the new process carries on from them. SetPrefs
  // is not called again, as it would overwrite what the game saved on quitting.
  const engine::LocalDateTime now = engine::Clock::Now();
  settings_.width = engine::Screen::width();
  settings_.height = engine::Screen::height();
  engine::Reset();
  engine::Prefs::UseFile(settings_.prefsFile);
  clock_.Start(now);
  StartProcess();
  return saved ? "" : "the progress could not be saved when the game quit";
}

std::string ScenarioRunner::Run(const ClockStep& step) {
  engine::Clock::Advance(step.by);
  return "";
}

std::string ScenarioRunner::Run(const DumpStep& step) {
  std::string error;
  return dump_.Write(step.file, error) ? "" : error;
}

std::string ScenarioRunner::Run(const PointerStep& step) {
  pointer_ = step.at;
  pressed_ = step.pressed;
  touches_ = step.touches;
  ReportPointer();
  return "";
}

std::string ScenarioRunner::Run(const WindowStep& step) {
  engine::Screen::SetSize(step.width, step.height);
  return "";
}

}  // namespace app::scenario

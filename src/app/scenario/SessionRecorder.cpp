/*
 * Collects a session frame by frame and turns it into steps that can be replayed. Frame compares
 * its input with the previous frame's, adds a step for whatever changed, then appends its seconds
 * to an open run, which Add closes before placing any other step. Focus and pause notifications
 * wait in a list until the next frame takes them. Scenario builds the JSON from that shared,
 * mutex-guarded state without altering it, and Write lays the result out as text. Begin takes no
 * lock, so it belongs before the other calls.
 */
#include "app/scenario/SessionRecorder.h"

#include <algorithm>
#include <fstream>

#include "app/scenario/GameVersion.h"
#include "app/scenario/LocalTime.h"
#include "platform/FieldCodec.h"

namespace app::scenario {
namespace {

using Json = nlohmann::ordered_json;

// The shortest decimal when it reads back to the same float, else the float's exact value.
Json Exact(float value) {
  Json shortest = engine::detail::FloatJson(value);
  // Widening a float to double is exact, so the fallback below always reads back to the same
  // float.
  if (static_cast<float>(shortest.get<double>()) == value) return shortest;
  return static_cast<double>(value);
}

Json FramesStep(const std::vector<float>& run) {
  Json step = {{"frames", run.size()}};
  // `run` must not be empty, which both callers check. Frames of 0.5, 0.5 and 0.5 give "frames": 3
  // with "dt": 0.5; 0.5 and 0.25 give "dt": [0.5, 0.25].
  if (std::all_of(run.begin(), run.end(), [&](float dt) { return dt == run.front(); })) {
    step["dt"] = Exact(run.front());
  } else {
    Json dt = Json::array();
    for (float seconds : run) dt.push_back(Exact(seconds));
    step["dt"] = std::move(dt);
  }
  return step;
}

}  // namespace

void SessionRecorder::Focus(bool hasFocus) {
  std::lock_guard lock(mutex_);
  notifications_.push_back({{"focus", hasFocus}});
}

void SessionRecorder::Pause(bool paused) {
  std::lock_guard lock(mutex_);
  if (paused == paused_) return;
  paused_ = paused;
  notifications_.push_back({{"pause", paused}});
}

void SessionRecorder::Add(Json step) {
  // Frames already run must be listed ahead of this step.
  EndFrames();
  step["frame"] = frames_;
  steps_.push_back(std::move(step));
}

void SessionRecorder::EndFrames() {
  if (run_.empty()) return;
  steps_.push_back(FramesStep(run_));
  run_.clear();
}

void SessionRecorder::Frame(const FrameInput& frame) {
  std::lock_guard lock(mutex_);
  // Before the first frame `last_` holds nothing real, so the start size is the reference.
  if (first_ ? frame.width != start_.width || frame.height != start_.height
             : frame.width != last_.width || frame.height != last_.height)
    Add({{"window", {frame.width, frame.height}}});
  for (Json& notification : notifications_) Add(std::move(notification));
  notifications_.clear();
  const bool pointerChanged = first_ ? frame.pressed || frame.touches != 0 || frame.pointer != engine::Vec2{}
                                     : frame.pointer != last_.pointer || frame.pressed != last_.pressed ||
                                           frame.touches != last_.touches;
  if (pointerChanged)
    Add({{"pointer",
          {{"at", {Exact(frame.pointer.x), Exact(frame.pointer.y)}}, {"pressed", frame.pressed}, {"touches", frame.touches}}}});
  // Comes after the steps above, so that they precede this frame and carry the count without it: a
  // change before the third frame has "frame": 2.
  run_.push_back(frame.seconds);
  ++frames_;
  first_ = false;
  last_ = frame;
}

nlohmann::ordered_json SessionRecorder::Scenario() const {
  std::lock_guard lock(mutex_);
  Json steps = Json::array();
  for (const Json& step : steps_) steps.push_back(step);
  // The open run is copied, not closed, so recording can go on after a snapshot.
  if (!run_.empty()) steps.push_back(FramesStep(run_));
  for (Json notification : notifications_) {
    notification["frame"] = frames_;
    steps.push_back(std::move(notification));
  }
  return {{"version", kGameVersion},
          {"seed", start_.seed},
          {"clock", LocalTimeText(start_.clock)},
          {"window", {start_.width, start_.height}},
          {"language", start_.language},
          {"culture", start_.culture},
          {"prefs", start_.prefs},
          {"steps", std::move(steps)}};
}

bool SessionRecorder::Write(const std::filesystem::path& file, std::string& error) const {
  // Scenario() locks the mutex itself and std::mutex is not recursive, so Write must not hold it
  // here.
  Json scenario = Scenario();
  Json steps = std::move(scenario["steps"]);
  scenario.erase("steps");
  // The header indented, the steps one a line.
  std::string text = scenario.dump(2, ' ', false, Json::error_handler_t::replace);
  // Reopens the header object so that the steps can be appended as its last member.
  text.pop_back();  // the closing brace
  while (!text.empty() && text.back() == '\n') text.pop_back();
  text += ",\n  \"steps\": [";
  for (std::size_t i = 0; i < steps.size(); ++i)
    text += (i ? ",\n    " : "\n    ") + steps[i].dump(-1, ' ', false, Json::error_handler_t::replace);
  text += steps.empty() ? "]\n}\n" : "\n  ]\n}\n";

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes, so the check below also sees errors from the final write.
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace app::scenario

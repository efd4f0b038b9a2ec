// Recording a session as a scenario, and replaying it to the same frames, input and state.
#include <gmock/gmock.h>

#include "app/scenario/FrameClock.h"
#include "app/scenario/LocalTime.h"
#include "app/scenario/ScenarioReader.h"
#include "app/scenario/SessionRecorder.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "scenario_fixture.h"

namespace {

using app::scenario::SessionRecorder;
using Json = nlohmann::ordered_json;

// Checks that a play session can be recorded as a JSON scenario that leads back to the same
// frames. A recorder is given the start values, then one input per frame, with focus and pause
// calls made ahead of the frame they precede. The first two tests feed it by hand and inspect the
// JSON text or a written file read back. The last drives the engine, records as it goes, resets,
// and compares what a probe in the scene saw in both runs.
SessionRecorder::Start Header() {
  SessionRecorder::Start start;
  start.seed = 9;
  app::scenario::ParseLocalTime("2026-12-23T09:00:00", start.clock);
  start.width = 1280;
  start.height = 720;
  start.language = "German";
  start.culture = "de-DE";
  start.prefs = {{"Coins", 5}};
  return start;
}

// The defaults repeat the start state: pointer at the origin, not pressed, no touches, window 1280
// wide. A frame built from its seconds alone therefore adds no pointer or window step.
SessionRecorder::FrameInput Input(float seconds, engine::Vec2 at = {}, bool pressed = false, int touches = 0,
                                  int width = 1280) {
  return {seconds, width, 720, at, pressed, touches};
}

TEST(SessionRecorderTest, WritesFramesAndWhatChangedBeforeThem) {
  SessionRecorder recorder;
  recorder.Focus(true);  // before the header: the window's opening
  recorder.Begin(Header());
  recorder.Frame(Input(0.016f));
  recorder.Frame(Input(0.016f));
  recorder.Pause(false);  // not paused already: the window does not send it
  // The pointer changed, so its step comes first, tagged 2 because frames 0 and 1 are done. This
  // frame and the next share one frames step, whose dt is a list because 0.02 and 0.017 differ.
  recorder.Frame(Input(0.02f, {100.f, 200.5f}, true, 1));
  recorder.Frame(Input(0.017f, {100.f, 200.5f}, true, 1));
  recorder.Pause(true);
  recorder.Pause(true);
  // The new width is noticed here, after the pause calls, yet its step is written before the
  // single pause step. Both carry 4, the frames finished so far.
  recorder.Frame(Input(0.5f, {100.f, 200.5f}, true, 1, 1024));
  recorder.Focus(false);  // with quitting, after the last frame

  EXPECT_EQ(recorder.Scenario().dump(),
            R"({"version":"0.2.0","seed":9,"clock":"2026-12-23T09:00:00","window":[1280,720],)"
            R"("language":"German","culture":"de-DE","prefs":{"Coins":5},"steps":[)"
            R"({"focus":true,"frame":0},)"
            R"({"frames":2,"dt":0.016},)"
            R"({"pointer":{"at":[100.0,200.5],"pressed":true,"touches":1},"frame":2},)"
            R"({"frames":2,"dt":[0.02,0.017]},)"
            R"({"window":[1024,720],"frame":4},)"
            R"({"pause":true,"frame":4},)"
            R"({"frames":1,"dt":0.5},)"
            R"({"focus":false,"frame":5}]})");
}

TEST(SessionRecorderTest, TheFileReadsBackAsTheSameScenario) {
  SessionRecorder recorder;
  recorder.Begin(Header());
  // The pointer moves every time, even at first, since (0, 3.3) is not the origin. So no frames
  // join, and three frames give 3 * 2 = 6 steps. The lengths differ by about 1e-7, which a dt
  // printed with too few digits would lose.
  for (int i = 0; i < 3; ++i) recorder.Frame(Input(1.f / 59.94f + static_cast<float>(i) * 1e-7f, {0.1f * i, 3.3f}));
  const auto file = std::filesystem::path(::testing::TempDir()) / "recorded_session.json";
  std::string error;
  ASSERT_TRUE(recorder.Write(file, error)) << error;
  app::scenario::Scenario scenario;
  ASSERT_TRUE(app::scenario::ReadScenarioFile(file, scenario, error)) << error;
  EXPECT_EQ(scenario.version, "0.2.0");
  EXPECT_EQ(scenario.seed, 9u);
  EXPECT_EQ(scenario.language, "German");
  ASSERT_EQ(scenario.steps.size(), 6u) << "a pointer step before each of the three frames";
  const auto& last = std::get<app::scenario::FramesStep>(scenario.steps[5].action);
  ASSERT_EQ(last.dt.size(), 1u);
  EXPECT_EQ(last.dt[0], 1.f / 59.94f + 2e-7f) << "the very same float";
  const auto& pointer = std::get<app::scenario::PointerStep>(scenario.steps[4].action);
  EXPECT_EQ(pointer.at, (engine::Vec2{0.2f, 3.3f}));
  std::filesystem::remove(file);
}

// A session played as the window plays it (its frame times, pointer, notifications and clock),
// recorded, then replayed by the runner: the game sees the very same frames.
TEST_F(ScenarioTest, AReplayMeetsTheSameFramesAsTheSession) {
  struct Frame {
    float seconds;
    engine::Vec2 at;
    bool pressed;
    int touches;
    const char* before;  // a notification sent before the frame, or null
  };
  const engine::Vec2 button{856.f, 288.f};
  const Frame session[] = {
      {0.0161f, {10.f, 10.f}, false, 0, "focus"}, {0.0172f, button, false, 0, nullptr},
      {0.0168f, button, true, 1, nullptr},        {0.0166f, button, true, 2, nullptr},
      {0.0401f, button, false, 0, "pause"},       {0.0166f, {700.5f, 500.25f}, false, 0, nullptr},
      {0.9f, {700.5f, 500.25f}, false, 0, "unpause"},
  };

  SessionRecorder recorder;
  SessionRecorder::Start start = Header();
  // The live half sets no prefs, so the header must not bring any into the replay.
  start.prefs = Json::object();
  recorder.Begin(start);
  app::scenario::FrameClock clock;
  clock.Start(start.clock);
  // Seeded before the scene is built, so that numbers drawn while building it follow the recorded
  // seed too.
  engine::Random::Seed(start.seed);
  BuildScene();
  for (const Frame& f : session) {
    if (f.before != nullptr) {
      const std::string what = f.before;
      if (what == "focus") {
        engine::Engine::SendFocus(false);
        recorder.Focus(false);
      } else {
        engine::Engine::SendPause(what == "pause");
        recorder.Pause(what == "pause");
      }
    }
    engine::Input::SetPointer(f.at, f.pressed, f.touches);
    engine::Engine::Step(f.seconds);
    // Taken from the engine after the step, not from the table, so the recording holds what the
    // engine itself reported.
    recorder.Frame({f.seconds, engine::Screen::width(), engine::Screen::height(), engine::Input::pointerPosition(),
                    engine::Input::pointerPressed(), engine::Input::touchCount()});
    // Advanced after the step, so a frame runs with the time as it was before its own seconds were
    // added.
    clock.Advance(f.seconds);
  }
  const ScenarioProbe& probe = *Probe("Button");
  // Copies, not references: the engine is reset before the replay, which is then checked through a
  // probe looked up anew.
  const struct {
    std::vector<ScenarioProbe::Frame> frames;
    std::vector<std::string> events;
    float speed;
  } recorded{probe.frames, probe.events, probe.speed};
  const std::string recordedClock = app::scenario::LocalTimeText(engine::Clock::Now());
  // The pause comes before the frame whose input step delivers the tap.
  ASSERT_THAT(recorded.events, ::testing::ElementsAre("focus 0", "down", "pause 1", "click", "pause 0"));

  engine::Reset();
  ASSERT_FALSE(Run(recorder.Scenario().dump()));
  const ScenarioProbe* replayed = Probe("Button");
  ASSERT_NE(replayed, nullptr);
  EXPECT_EQ(replayed->events, recorded.events);
  ASSERT_EQ(replayed->frames.size(), recorded.frames.size());
  for (std::size_t i = 0; i < recorded.frames.size(); ++i) {
    EXPECT_EQ(replayed->frames[i].pointer, recorded.frames[i].pointer) << i;
    EXPECT_EQ(replayed->frames[i].pressed, recorded.frames[i].pressed) << i;
    EXPECT_EQ(replayed->frames[i].touches, recorded.frames[i].touches) << i;
    EXPECT_EQ(replayed->frames[i].dt, recorded.frames[i].dt) << i;
  }
  EXPECT_EQ(replayed->speed, recorded.speed);
  EXPECT_EQ(app::scenario::LocalTimeText(engine::Clock::Now()), recordedClock);
  // The seven lengths add up to 1.0234 seconds, hence 01. The fixed text also proves that the
  // clock moved, which comparing the two runs alone would not.
  EXPECT_EQ(recordedClock, "2026-12-23T09:00:01");
}

}  // namespace

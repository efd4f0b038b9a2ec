// The scenario runner on a scene built in code: the scripted pointer, frames and their times,
// the clock, waits and their timeouts, notifications, restarts and recorded frame numbers.
#include <gmock/gmock.h>

#include <cmath>

#include "app/scenario/LocalTime.h"
#include "platform/Clock.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "scenario_fixture.h"

namespace {

using ::testing::ElementsAre;

// Runs short scenarios, given as JSON text, against the fixture's scene and checks what its probes
// saw. Run plays the steps in order and returns a failure, or nothing when all of them passed,
// which is why success reads as ASSERT_FALSE. Probes log the pointer, press, touches and time of
// each frame along with the events they received, and the helpers pull out one of those columns to
// compare a whole run at once. Tests that run more than one scenario call engine::Reset in
// between. The matcher compares points to within 0.001 on each axis.
MATCHER_P2(Near, x, y, "") { return std::abs(arg.x - x) < 1e-3f && std::abs(arg.y - y) < 1e-3f; }

std::vector<engine::Vec2> Positions(const ScenarioProbe& probe) {
  std::vector<engine::Vec2> out;
  for (const auto& f : probe.frames) out.push_back(f.pointer);
  return out;
}
// The press state is that of the shared pointer, so one object's probe shows presses made over
// other objects too.
std::vector<bool> Pressed(const ScenarioProbe& probe) {
  std::vector<bool> out;
  for (const auto& f : probe.frames) out.push_back(f.pressed);
  return out;
}
std::vector<int> Touches(const ScenarioProbe& probe) {
  std::vector<int> out;
  for (const auto& f : probe.frames) out.push_back(f.touches);
  return out;
}

TEST_F(ScenarioTest, ATapGoesDownAndUpOverTheColliderOrTheWidget) {
  ASSERT_FALSE(Run(R"({"steps": [{"tap": "Button"}, {"tap": "Menu/Play"}]})"));
  EXPECT_EQ(runner->Frames(), 6) << "down, up and one more frame each";
  const ScenarioProbe* button = Probe("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_THAT(button->events, ElementsAre("down", "click"));
  // Each tap takes three frames, so the second one starts at index 3. The Button probe sees that
  // press as well, but gets no event for it.
  EXPECT_THAT(Pressed(*button), ElementsAre(true, false, false, true, false, false));
  EXPECT_THAT(button->frames[0].pointer, Near(856.f, 288.f));
  // The widget is aimed at in the middle of the 1280x720 window.
  EXPECT_THAT(button->frames[3].pointer, Near(640.f, 360.f));
  EXPECT_THAT(Probe("Menu/Play")->events, ElementsAre("down", "click"));
}

TEST_F(ScenarioTest, ADragMovesInAStraightLineAndReleasesOverTheTarget) {
  ASSERT_FALSE(Run(R"({"steps": [{"drag": {"from": "Button", "to": "Board/Slot:1", "frames": 4}}]})"));
  const ScenarioProbe* probe = Probe("Button");
  // With 4 frames of travel the drag takes 7: the press at the start, 4 moves, the release, and
  // one more frame.
  EXPECT_THAT(Pressed(*probe), ElementsAre(true, true, true, true, true, false, false));
  // The way from (856, 288) to (712, 504) is split into 4 equal parts of (-36, +54), and the
  // pointer stays at the target once it is released.
  EXPECT_THAT(Positions(*probe), ElementsAre(Near(856.f, 288.f), Near(820.f, 342.f), Near(784.f, 396.f),
                                             Near(748.f, 450.f), Near(712.f, 504.f), Near(712.f, 504.f),
                                             Near(712.f, 504.f)));
  EXPECT_THAT(probe->events, ElementsAre("down")) << "released elsewhere: no tap";
}

TEST_F(ScenarioTest, HeldTouchesCountWithThePointer) {
  ASSERT_FALSE(Run(R"({"steps": [{"touches": 2}, {"frames": 1}, {"tap": "Button"}, {"touches": 0}, {"frames": 1}]})"));
  // The touches step runs no frame of its own. Its count holds through all three frames of the
  // tap, which does not replace it with 1, until the next touches step.
  EXPECT_THAT(Touches(*Probe("Button")), ElementsAre(2, 2, 2, 2, 0));
  EXPECT_THAT(Pressed(*Probe("Button")), ElementsAre(false, true, false, false, false));
}

TEST_F(ScenarioTest, AimingAtWhatAPlayerCannotPressFailsTheStep) {
  struct Case {
    const char* step;
    const char* line;
  };
  // Each step runs after a one-frame step, so the failures name step 1, counting from 0. The drag
  // must stay last in this table, because the check after the loop looks at the state it leaves
  // behind.
  const Case cases[] = {
      {R"({"tap": "Board/Hidden"})", "scenario: step 1 (tap): \"Board/Hidden\" is inactive"},
      {R"({"tap": "Board/Far"})", "scenario: step 1 (tap): \"Far\" is off the screen, at (7840.0, 360.0)"},
      {R"({"tap": "Board/Slot:3"})",
       "scenario: step 1 (tap): no object \"Board/Slot:3\": only 2 called \"Slot\"; \"Board\" holds \"Slot\", \"Hidden\", \"Far\""},
      {R"({"drag": {"from": "Button", "to": "Nowhere"}})",
       "scenario: step 1 (drag): the drop target: no object \"Nowhere\": the scene's roots are \"Main Camera\", "
       "\"Button\", \"Board\", \"Menu\""},
  };
  for (const Case& c : cases) {
    engine::Reset();
    const auto failure = Run(std::string(R"({"steps": [{"frames": 1}, )") + c.step + "]}");
    ASSERT_TRUE(failure) << c.step;
    EXPECT_EQ(app::scenario::FailureLine(*failure), c.line);
  }
  // The press state shows up in a probe when a frame runs, so one more is stepped after the failed
  // drag.
  Step();
  EXPECT_FALSE(Probe("Button")->frames.back().pressed) << "a failed drag lets go";
}

TEST_F(ScenarioTest, UntilStepsTillItHoldsAndFailsAtItsTimeout) {
  ASSERT_FALSE(Run(R"({"steps": [
    {"until": {"path": "Button", "component": "ScenarioProbe", "field": "count", "equals": 3}, "timeout": 1},
    {"until": {"path": "Button", "component": "ScenarioProbe", "field": "speed", "atLeast": 0.5}, "timeout": 2}]})"));
  // Frames counts the whole run. The second wait goes on from where the first one ended, and speed
  // reaches 0.5 at frame 30.
  EXPECT_EQ(runner->Frames(), 30) << "a condition that holds at once steps no frame";

  engine::Reset();
  const auto failure = Run(R"({"steps": [
    {"until": {"path": "Button", "component": "ScenarioProbe", "field": "speed", "atLeast": 5}, "timeout": 0.5}]})");
  ASSERT_TRUE(failure);
  // Waits step at 60 frames a second, so a timeout of 0.5 s allows 30 frames. The message gives
  // the value last seen, 0.5.
  EXPECT_EQ(runner->Frames(), 30);
  EXPECT_EQ(failure->step, 0u);
  EXPECT_EQ(failure->kind, "until");
  EXPECT_THAT(failure->why, ::testing::StartsWith(
                                "not within 0.5 s: expected ScenarioProbe.speed of \"Button\" to be at least 5, it is 0.5"));

  engine::Reset();
  // Unlike until, expect checks once and does not wait.
  const auto expect = Run(R"({"steps": [{"expect": {"path": "Board", "active": false}}, {"frames": 1}]})");
  ASSERT_TRUE(expect);
  EXPECT_EQ(app::scenario::FailureLine(*expect), "scenario: step 0 (expect): expected \"Board\" to be inactive, it is active");
  EXPECT_EQ(runner->Frames(), 0) << "nothing runs after a failed step";
}

TEST_F(ScenarioTest, FramesTakeTheirTimesAndTheClockFollowsThem) {
  ASSERT_FALSE(Run(R"({"clock": "2026-12-23T09:00:00", "steps": [
    {"frames": 3, "dt": [0.01, 0.02, 0.5]},
    {"frames": 2, "dt": 0.25},
    {"seconds": 0.5},
    {"clock": "+1d"}]})"));
  const ScenarioProbe* probe = Probe("Button");
  // A list gives each frame its own time, a single number serves all frames of its step, and
  // seconds is turned into headless steps: 0.5 s makes 30 frames, at indices 5 to 34.
  ASSERT_EQ(probe->frames.size(), 3u + 2u + 30u);
  EXPECT_FLOAT_EQ(probe->frames[0].dt, 0.01f);
  EXPECT_FLOAT_EQ(probe->frames[1].dt, 0.02f);
  EXPECT_FLOAT_EQ(probe->frames[2].dt, engine::Time::kMaxFrameSeconds) << "the runtime cuts long frames";
  EXPECT_FLOAT_EQ(probe->frames[4].dt, 0.25f);
  EXPECT_FLOAT_EQ(probe->frames[5].dt, engine::Time::kHeadlessStep);
  // 0.53 + 0.5 + 0.5 real seconds: the clock has passed one whole second.
  EXPECT_EQ(app::scenario::LocalTimeText(engine::Clock::Now()), "2026-12-24T09:00:01");
}

TEST_F(ScenarioTest, NotificationsReachEveryComponent) {
  // No step here asks for a frame: notifications are delivered by their own steps.
  ASSERT_FALSE(Run(R"({"steps": [{"focus": false}, {"pause": true}, {"pause": false}, {"focus": true}]})"));
  EXPECT_THAT(Probe("Button")->events, ElementsAre("focus 0", "pause 1", "pause 0", "focus 1"));
  EXPECT_THAT(Probe("Menu/Play")->events, ElementsAre("focus 0", "pause 1", "pause 0", "focus 1"));
}

TEST_F(ScenarioTest, ARestartQuitsAndStartsAFreshProcessWithTheSamePreferences) {
  ASSERT_FALSE(Run(R"({"seed": 42, "clock": "2026-12-23T23:59:30", "prefs": {"Coins": 5}, "steps": [
    {"window": [1024, 768]},
    {"seconds": 31},
    {"restart": true},
    {"frames": 2}]})"));
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(engine::Prefs::GetInt("Coins"), 5) << "read back from the store's file";
  // The 31 seconds before the restart ran some 1860 frames, so 2 can come just from a count that
  // began again.
  EXPECT_EQ(engine::Time::frameCount(), 2) << "the new process counts from 0";
  EXPECT_EQ(Probe("Button")->frames.size(), 2u) << "a new scene";
  EXPECT_EQ(engine::Screen::width(), 1024) << "the window keeps its size";
  // 23:59:30 plus 31 s is one second past midnight, and the two frames after the restart are too
  // short to add another.
  EXPECT_EQ(app::scenario::LocalTimeText(engine::Clock::Now()), "2026-12-24T00:00:01") << "the clock goes on";
  // Drawn before the generator is seeded again below. The two values match as long as nothing in
  // the scene draws a number after the restart.
  const std::uint32_t drawn = engine::Random::Next();
  engine::Random::Seed(42);
  EXPECT_EQ(drawn, engine::Random::Next()) << "seeded again";
}

TEST_F(ScenarioTest, ARecordedStepMustComeAtItsFrame) {
  // The frame number is how many frames have run so far, so after two frames the step belongs at
  // 2.
  ASSERT_FALSE(Run(R"({"steps": [{"frames": 2}, {"focus": true, "frame": 2}]})"));
  engine::Reset();
  // A step marked for a later frame fails at once; the runner does not step on to reach frame 5.
  const auto failure = Run(R"({"steps": [{"frames": 2}, {"focus": true, "frame": 5}]})");
  ASSERT_TRUE(failure);
  EXPECT_EQ(app::scenario::FailureLine(*failure), "scenario: step 1 (focus): recorded at frame 5, but the run is at frame 2");
}

}  // namespace

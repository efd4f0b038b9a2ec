// Routines: waits, time scale, nesting, stopping and failures.
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "support/HeadlessFixture.h"

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::RoutineWait;
using engine::Time;
using ::testing::ElementsAre;

namespace {

// Hosts routines and notes what they do, with the frame number.
class Host : public engine::Component {
 public:
  std::vector<std::string> notes;
  void Note(const std::string& what) { notes.push_back(what + "@" + std::to_string(Time::frameCount())); }

  // The wait and the label are taken by value because a coroutine keeps its parameters in its own
  // frame; references to temporaries would dangle after the first suspension.
  Routine WaitThen(RoutineWait wait, std::string label) {
    Note(label + " begins");
    co_await std::move(wait);
    Note(label + " resumes");
  }
  // The frame stores just a reference to ticks, so the counter has to outlive the routine.
  Routine Forever(int& ticks) {
    for (;;) {
      ++ticks;
      co_await engine::WaitFrame();
    }
  }

 protected:
  // Marks each frame's Update in the same list, so the tests can tell whether a routine resumed
  // before or after it.
  void Update() override { Note("Update"); }
};
ENGINE_COMPONENT(Host) {}

// Counts how many frames of a routine are alive (destroyed frames release their guard).
struct Guard {
  int* alive;
  explicit Guard(int* a) : alive(a) { ++*alive; }
  // A copy would lower the counter twice after raising it once.
  Guard(const Guard&) = delete;
  ~Guard() { --*alive; }
};

class RoutineTest : public HeadlessTest {
 protected:
  Host* host = nullptr;
  int alive = 0;  // outlives routines that the fixture's reset ends
  void SetUp() override {
    HeadlessTest::SetUp();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
};

struct WaitCase {
  const char* name;
  // A factory and not a finished wait, because the flag is created anew for each case.
  std::function<RoutineWait(bool& flag)> wait;
  int resumeFrame;  // started before frame 1, the flag is raised after frame 5
};

TEST_F(RoutineTest, EachWaitResumesInItsFrameAfterUpdate) {
  // The frame numbers follow from steps of 1/60 s: 0.5 s is 30 frames and 1 s is 60. A wait of
  // zero seconds still gives up one frame. The flag is raised after step 5, so frame 6 is the
  // first that can see it.
  const WaitCase cases[] = {
      {"frame", [](bool&) { return engine::WaitFrame(); }, 1},
      {"game seconds", [](bool&) { return engine::WaitSeconds(0.5f); }, 30},
      {"zero seconds", [](bool&) { return engine::WaitSeconds(0.f); }, 1},
      {"real seconds", [](bool&) { return engine::WaitRealSeconds(1.f); }, 60},
      {"until", [](bool& flag) { return engine::WaitUntil([&flag] { return flag; }); }, 6},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset clears the previous case and restarts the frame count, and the old host pointer
    // must not be used after it. That is why a new host is created here.
    engine::Reset();
    host = GameObject::Create("Host")->AddComponent<Host>();
    bool flag = false;
    host->StartRoutine(host->WaitThen(c.wait(flag), "r"));
    for (int frame = 1; frame <= 70; ++frame) {
      Step();
      if (frame == 5) flag = true;
    }
    auto& n = host->notes;
    auto resumed = std::find(n.begin(), n.end(), "r resumes@" + std::to_string(c.resumeFrame));
    ASSERT_NE(resumed, n.end());
    // The note just before the resumption must be Update of the same frame, which proves that
    // waits resume after Update.
    EXPECT_EQ(*(resumed - 1), "Update@" + std::to_string(c.resumeFrame));
    // Exactly two notes, one beginning and one resumption, so the wait did not fire again in the
    // frames up to 70.
    EXPECT_EQ(std::count_if(n.begin(), n.end(), [](auto& s) { return s.starts_with("r "); }), 2);
  }
}

TEST_F(RoutineTest, BodyRunsAtOnceUpToItsFirstWaitAndResumesOncePerFrame) {
  int ticks = 0;
  RoutineHandle handle = host->StartRoutine(host->Forever(ticks));
  EXPECT_EQ(ticks, 1);
  Step(10);
  // One tick comes from the start itself and ten from the steps.
  EXPECT_EQ(ticks, 11);
  EXPECT_TRUE(handle.Running());
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeWaitsOnly) {
  host->StartRoutine(host->WaitThen(engine::WaitSeconds(0.5f), "game"));
  host->StartRoutine(host->WaitThen(engine::WaitRealSeconds(0.5f), "real"));
  Step(10);
  Time::timeScale(0.f);
  Step(100);
  EXPECT_THAT(host->notes, ::testing::Contains("real resumes@30"));
  EXPECT_THAT(host->notes, ::testing::Not(::testing::Contains(::testing::StartsWith("game resumes"))));
  Time::timeScale(1.f);
  // The freeze covers frames 11 to 110, so the game wait ends at frame 10 + 100 + 20 = 130, while
  // the real-time wait ended at 30 during the freeze.
  Step(20);  // 10 frames were done before the freeze: 20 more make 0.5 s of game time
  EXPECT_THAT(host->notes, ::testing::Contains("game resumes@130"));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndItsCallerContinuesWhenItEnds) {
  // The host is passed as a parameter and not captured: a lambda's captures live in the closure
  // object, not in the coroutine frame, so a routine that uses them depends on the closure staying
  // alive.
  auto inner = [](Host* h) -> Routine {
    h->Note("inner begins");
    co_await engine::WaitFrame();
    h->Note("inner ends");
  };
  auto outer = [inner](Host* h) -> Routine {
    h->Note("outer begins");
    co_await inner(h);
    h->Note("outer continues");
    co_await inner(h);
    h->Note("outer ends");
  };
  host->StartRoutine(outer(host));
  EXPECT_THAT(host->notes, ElementsAre("outer begins@0", "inner begins@0"));
  Step(3);
  // No frame is lost at either edge of a nested call: in frame 1 the first inner routine ends, the
  // outer one continues, and the second inner one begins.
  EXPECT_THAT(host->notes,
              ElementsAre("outer begins@0", "inner begins@0", "Update@1", "inner ends@1",
                          "outer continues@1", "inner begins@1", "Update@2", "inner ends@2",
                          "outer ends@2", "Update@3"));
}

TEST_F(RoutineTest, StopEndsOneRoutineAndStopAllEndsTheRest) {
  int a = 0, b = 0, c = 0;
  auto guarded = [this](int& ticks) -> Routine {
    // The guard lives in the coroutine frame, so alive falls as soon as the frame is destroyed,
    // even though the loop never ends by itself.
    Guard guard(&alive);
    for (;;) {
      ++ticks;
      co_await engine::WaitFrame();
    }
  };
  RoutineHandle ha = host->StartRoutine(guarded(a));
  host->StartRoutine(guarded(b));
  host->StartRoutine(guarded(c));
  EXPECT_EQ(alive, 3);
  host->StopRoutine(ha);
  EXPECT_FALSE(ha.Running());
  // Stopping destroys the frame at once, without waiting for the next step.
  EXPECT_EQ(alive, 2);
  Step(2);
  host->StopAllRoutines();
  EXPECT_EQ(alive, 0);
  Step(2);
  EXPECT_EQ(a, 1);
  // One tick at the start and two from the steps; the steps after StopAllRoutines add none.
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 3);
}

TEST_F(RoutineTest, RoutineThatStopsItselfRunsOnToItsNextWaitOnly) {
  int after = 0;
  auto selfStopping = [&after](Host* h) -> Routine {
    co_await engine::WaitFrame();
    // The routine is running while it is being stopped, so the rest of its body up to the next
    // wait still executes. The first increment happens and the second does not.
    h->StopAllRoutines();
    ++after;
    co_await engine::WaitFrame();
    ++after;
  };
  host->StartRoutine(selfStopping(host));
  Step(3);
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, DestructionAndDeactivationEndRoutinesButDisablingDoesNot) {
  int kept = 0, deactivated = 0, destroyed = 0;
  auto counting = [this](int& ticks) -> Routine {
    Guard guard(&alive);
    for (;;) {
      ++ticks;
      co_await engine::WaitFrame();
    }
  };
  Host* disabled = GameObject::Create("Disabled")->AddComponent<Host>();
  Host* hidden = GameObject::Create("Hidden")->AddComponent<Host>();
  Host* doomed = GameObject::Create("Doomed")->AddComponent<Host>();
  disabled->StartRoutine(counting(kept));
  hidden->StartRoutine(counting(deactivated));
  doomed->StartRoutine(counting(destroyed));
  disabled->Enabled(false);
  hidden->gameObject()->SetActive(false);
  engine::Destroy(doomed->gameObject());
  EXPECT_EQ(alive, 2);  // deactivation ends the routine at once
  Step(5);
  EXPECT_EQ(alive, 1);  // destruction at the end of the first frame
  // Disabling the component leaves its routine running: one tick at the start plus five steps.
  EXPECT_EQ(kept, 6);
  EXPECT_EQ(deactivated, 1);
  EXPECT_EQ(destroyed, 2);  // it still resumed in the frame of the Destroy request
  hidden->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(deactivated, 1);  // activation does not bring it back
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsNestedRoutinesToo) {
  auto inner = [this]() -> Routine {
    Guard guard(&alive);
    for (;;) co_await engine::WaitFrame();
  };
  auto outer = [this, inner]() -> Routine {
    Guard guard(&alive);
    co_await inner();
  };
  RoutineHandle handle = host->StartRoutine(outer());
  // The outer routine is suspended inside its co_await on the inner one, so two frames are alive,
  // and destroying the owner has to release both.
  EXPECT_EQ(alive, 2);
  engine::Destroy(host->gameObject());
  Step();
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
  int survivor = 0;
  auto failing = [](Host*) -> Routine {
    co_await engine::WaitFrame();
    throw std::runtime_error("bad tray");
  };
  host->StartRoutine(failing(host));
  host->StartRoutine(host->Forever(survivor));
  Step(3);
  // The other routine on the same host is unaffected: one tick at the start and one in each of
  // three steps.
  EXPECT_EQ(survivor, 4);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre("Exception in routine of Host on '/Host': bad tray"));
}

TEST_F(RoutineTest, NestedExceptionReachesTheAwaitingRoutineFirst) {
  auto inner = []() -> Routine {
    co_await engine::WaitFrame();
    throw std::runtime_error("inner failed");
  };
  auto outer = [inner](Host* h) -> Routine {
    try {
      // The inner exception is thrown again at this co_await, so the caller can handle it like one
      // from a normal call. Since it is caught here, nothing reaches the error log.
      co_await inner();
    } catch (const std::exception& e) {
      h->Note(std::string("caught ") + e.what());
    }
  };
  host->StartRoutine(outer(host));
  Step();
  EXPECT_THAT(host->notes, ElementsAre("Update@1", "caught inner failed@1"));
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  int ticks = 0;
  host->gameObject()->SetActive(false);
  // Calling Forever only creates the routine; its body does not run until StartRoutine accepts it.
  // That is why ticks stays 0 when the start is refused.
  RoutineHandle handle = host->StartRoutine(host->Forever(ticks));
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(handle.Running());
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre("StartRoutine: Host on '/Host' is not active; the routine does not run"));
}

}  // namespace

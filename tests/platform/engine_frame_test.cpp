// The fixed order of one frame, with every kind of hook in it.
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine_probe.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"
#include "support/HeadlessFixture.h"

using engine::Engine;
using engine::GameObject;
using engine::SceneManager;
using probe::Note;
using probe::Probe;
using probe::Take;
using ::testing::ElementsAre;

namespace {

// Tests put the id of each frame hook they want cleaned up into hooks. Most of these hooks write
// to the shared journal, so one left behind would add lines to later tests.
class FrameTest : public HeadlessTest {
 protected:
  void TearDown() override {
    for (int id : hooks) Engine::RemoveFrameHook(id);  // frame hooks outlive resets
    HeadlessTest::TearDown();
  }
  std::vector<int> hooks;
};

// Waits before each note and has no end of its own. It stops with the component that started it,
// which is why the second frame below has no routine line.
engine::Routine NoteEachFrame() {
  for (;;) {
    co_await engine::WaitFrame();
    Note("routine");
  }
}

TEST_F(FrameTest, StepsRunInTheDocumentedOrder) {
  engine::Resources::SetRoot(CAFE_TEST_DATA_DIR "/fixtures");
  engine::Screen::SetSize(1000, 500);
  // At z -10 the camera looks at the origin, so the press at (500, 250), the middle of the 1000 x
  // 500 screen, lands on the button's collider.
  GameObject::Create("Camera")->AddComponent<engine::Camera>()->gameObject()->localPosition(
      {0, 0, -10});
  Probe* button = GameObject::Create("Button")->AddComponent<Probe>();
  button->gameObject()->AddComponent<engine::BoxCollider2D>();
  // The hooks are added in the reverse of the order they run in, so the expected sequence can only
  // come from their phases.
  hooks.push_back(Engine::AddFrameHook(Engine::Phase::Rendering, [] { Note("render"); }));
  hooks.push_back(Engine::AddFrameHook(Engine::Phase::Animation, [] { Note("animate"); }));
  hooks.push_back(Engine::AddFrameHook(Engine::Phase::Input, [] { Note("input"); }));
  SceneManager::AddLoadedHook([](const std::string& scene, engine::LoadSceneMode) {
    Note("loaded " + scene);
  });
  button->StartRoutine(NoteEachFrame());
  button->action = [](Probe& self, const std::string& step) {
    // Removes the probe in its first Update. Its routine still runs later in that frame, because
    // the component ends at the end of the frame.
    if (step == "Update") engine::Destroy(&self);
  };
  engine::DontDestroyOnLoad(button->gameObject());
  // Only asks for the scene. It is loaded inside the next Step, after rendering, as the journal
  // shows.
  SceneManager::LoadScene("Dining");
  engine::headless::Pointer::Press(500, 250);
  Take();
  Step();
  // The loaded hook comes after Awake and OnEnable of the new scene's components but before their
  // Start, which waits for the next frame. Destruction follows last, after the scene switch.
  EXPECT_THAT(Take(), ElementsAre("input", "Button.PointerDown", "Button.Start", "Button.Update",
                                  "routine", "animate", "render", "Table.Awake", "Table.OnEnable",
                                  "loaded Dining", "Button.OnDisable", "Button.OnDestroy"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("input", "Table.Start", "Table.Update", "animate", "render"));
}

TEST_F(FrameTest, RemovedHooksStopAndFailingHooksAreLogged) {
  int loads = 0;
  // Throws in the one Step that runs before its removal, so exactly one error is expected even
  // though a second frame follows.
  int hook = Engine::AddFrameHook(Engine::Phase::Animation, [] { throw std::runtime_error("jam"); });
  int loaded = SceneManager::AddLoadedHook([&loads](const std::string&, engine::LoadSceneMode) { ++loads; });
  Step();
  Engine::RemoveFrameHook(hook);
  SceneManager::RemoveLoadedHook(loaded);
  engine::Resources::SetRoot(CAFE_TEST_DATA_DIR "/fixtures");
  SceneManager::LoadScene("Dining");
  Step();
  // The scene is loaded in the second Step, after the hook was removed, so the counter must not
  // have moved.
  EXPECT_EQ(loads, 0);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ElementsAre("Exception in frame hook: jam"));
}

TEST_F(FrameTest, ALongPauseCountsAsOneShortFrame) {
  // Five seconds are cut to kMaxFrameSeconds, so a long gap cannot make game time jump by its full
  // length.
  Engine::Step(5.f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), engine::Time::kMaxFrameSeconds);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), engine::Time::kMaxFrameSeconds);
}

}  // namespace

// The real window (this program runs under xvfb-run): its size, and what its events become:
// the pointer, focus, pause and quitting; frames drawn and kept for the screenshot.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "picture.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/sdl/Window.h"
#include "support/HeadlessFixture.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Notes the focus and pause notifications it gets.
class AppStateProbe final : public engine::Component {
 public:
  // Kept in order of arrival, so one comparison with the whole list proves the order and that
  // nothing extra came.
  std::vector<std::string> seen;

 protected:
  void OnApplicationFocus(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};

}  // namespace

// The macro stands at global scope, so the unnamed namespace closes before it and opens again
// after it; the class name is still found from here.
ENGINE_COMPONENT(AppStateProbe) {}

namespace {

class WindowTest : public HeadlessTest {
 protected:
  // SDL's video stays up for the whole suite: the windows come and go, SDL's connection to the
  // display does not (making it again and again in one process fails now and then under Xvfb).
  static void SetUpTestSuite() { SDL_InitSubSystem(SDL_INIT_VIDEO); }
  // SDL counts the starts of a subsystem, so this gives back the suite's own start; until then a
  // window that starts and quits video itself leaves it up.
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  // Fills in the settings without opening anything, so a test can still change settings_
  // (keepFrames, for one) before it calls Open().
  void SetUp() override {
    HeadlessTest::SetUp();
    settings_.width = 640;
    settings_.height = 360;
  }

  // A failed ASSERT in a helper leaves the helper and not the test, so tests call this inside
  // ASSERT_NO_FATAL_FAILURE. It needs settings_ complete, and it empties the event queue, so
  // events of a test must be pushed after it.
  void Open() {
    std::string error;
    ASSERT_TRUE(window_.Open(settings_, error)) << error;
    // What the display itself sends on opening (shown, exposed, ...) is not this test's.
    window_.PumpEvents();
  }

  // SDL copies the event into its queue, so a temporary will do. The result is 1 when it was
  // queued, 0 when a filter dropped it and negative on an error, hence the exact comparison.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // A left button event in window pixels. The default `which` stands for an ordinary mouse;
  // SDL_TOUCH_MOUSEID marks an event that SDL made from a touch.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
  }
  // SDL gives finger positions as fractions of the window, not pixels: in this 640 x 360 window
  // (0.5, 0.25) is the point (320, 90).
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  }
  static SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
  }
  // One frame as the game runs it.
  void Frame() {
    // Events are pumped before the step, so whatever a test pushed is input for this very frame.
    // After a quit event this assertion fails, which is why the closing test calls PumpEvents()
    // itself.
    ASSERT_TRUE(window_.PumpEvents());
    // A fixed step, so the frame's length does not depend on how fast the machine runs the test.
    engine::Engine::Step(engine::Time::kHeadlessStep);
  }

  engine::sdl::WindowSettings settings_;
  engine::sdl::Window window_;
};

TEST_F(WindowTest, TheScreenIsTheWindowsSize) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(engine::Screen::width(), 640);
  EXPECT_EQ(engine::Screen::height(), 360);
  EXPECT_NE(window_.RendererName(), "nothing");
}

TEST_F(WindowTest, MouseAndFingersBecomeThePointer) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Both events are queued before one frame. Were they applied together, the press would be lost;
  // instead the first frame shows the press at (100, 50) and the second the release at (110, 60),
  // each with its own position.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
  Push(Mouse(SDL_MOUSEBUTTONUP, 110, 60));
  Frame();
  EXPECT_TRUE(engine::Input::pointerDown());
  EXPECT_EQ(engine::Input::pointerPosition(), (engine::Vec2{100, 50}));
  EXPECT_EQ(engine::Input::touchCount(), 1);
  Frame();
  EXPECT_TRUE(engine::Input::pointerUp()) << "a quick click still comes up a frame later";
  EXPECT_EQ(engine::Input::pointerPosition(), (engine::Vec2{110, 60}));

  // SDL's mouse copies of touches are left out: the finger events count.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
  // The pointer must land at 0.5 * 640 = 320 and 0.25 * 360 = 90; had the mouse copy above
  // counted, it would have gone down at (5, 5).
  Push(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f));
  // A second finger in the same pump. It does not take the pointer from the first, and it joins
  // the touch count one frame later.
  Push(Finger(SDL_FINGERDOWN, 4, 0.9f, 0.9f));
  Frame();
  EXPECT_TRUE(engine::Input::pointerDown());
  EXPECT_EQ(engine::Input::pointerPosition(), (engine::Vec2{320, 90}));
  EXPECT_EQ(engine::Input::touchCount(), 1) << "as it was when the first finger went down";
  Frame();
  EXPECT_EQ(engine::Input::touchCount(), 2);
  // Finger 3 is the one the pointer follows, so lifting it is the pointer's release, while finger
  // 4 stays down and keeps the count at 1.
  Push(Finger(SDL_FINGERUP, 3, 0.5f, 0.25f));
  Frame();
  EXPECT_TRUE(engine::Input::pointerUp());
  EXPECT_EQ(engine::Input::touchCount(), 1);
}

TEST_F(WindowTest, FocusAndMinimisingReachTheComponents) {
  ASSERT_NO_FATAL_FAILURE(Open());
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<AppStateProbe>();
  // Six events go into one pump and four notifications come out: the second MINIMIZED finds the
  // game already paused, and SHOWN comes after RESTORED has resumed it.
  for (SDL_WindowEventID what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                                 SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                 SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_SHOWN})
    Push(WindowEvent(what));
  Frame();
  EXPECT_THAT(probe->seen, ElementsAre("blur", "pause", "resume", "focus"))
      << "a second minimise, and showing a window that is not paused, change nothing";
}

TEST_F(WindowTest, ClosingTheWindowEndsTheGame) {
  ASSERT_NO_FATAL_FAILURE(Open());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(window_.PumpEvents());
  // No second quit event was pushed, so this answer has to come from what the window remembers.
  EXPECT_FALSE(window_.PumpEvents()) << "and stays ended";
}

TEST_F(WindowTest, EveryFrameIsDrawnAndTheLastOneSaved) {
  // Must be set before Open(), which is handed the settings.
  settings_.keepFrames = true;
  ASSERT_NO_FATAL_FAILURE(Open());
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->AddComponent<engine::Camera>()->backgroundColor = {1.f, 0.5f, 0.f, 1.f};
  const fs::path shot = fs::path(::testing::TempDir()) / ("cafe_window_test_" + std::to_string(::getpid()) + ".png");
  std::string error;
  // The screenshot is of a drawn frame, so one has to run before saving.
  Frame();
  ASSERT_TRUE(window_.SaveScreenshot(shot, error)) << error;
  const auto picture = render::Picture::Load(shot);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 640);
  EXPECT_EQ(picture->height(), 360);
  // The 0.5 green channel is 127.5 of 255 and may round either way; the tolerance of 2 takes 127
  // as well as 128.
  EXPECT_TRUE(render::Near(picture->At(320, 180), {255, 128, 0}, 2)) << render::Describe(picture->At(320, 180));
  fs::remove(shot);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), IsEmpty());
}

TEST_F(WindowTest, WithoutKeptFramesThereIsNoScreenshot) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Frame();
  std::string error;
  // keepFrames was left as it is by default. A frame has been drawn, so the refusal comes from the
  // setting and not from having nothing to show.
  EXPECT_FALSE(window_.SaveScreenshot(fs::path(::testing::TempDir()) / ("never_" + std::to_string(::getpid()) + ".png"), error));
  EXPECT_EQ(error, "the window was opened without keepFrames");
}

// A picture first shown late in a scene (here: an object switched on after its file is gone)
// was made ahead, after the scene loaded, in the time the window gives to it between frames.
TEST_F(WindowTest, APictureIsMadeAheadOfItsFirstDrawing) {
  const fs::path root = fs::path(::testing::TempDir()) / ("cafe_warm_" + std::to_string(::getpid()));
  fs::create_directories(root / "sprites");
  fs::create_directories(root / "scenes");
  // The temporary stream closes at the end of its statement, so the file is complete on disk
  // before the engine reads it. The same holds for the two files below.
  std::ofstream(root / "sprites" / "manifest.json") << R"({"late": {"file": "late.svg", "w": 360, "h": 360}})";
  std::ofstream(root / "sprites" / "late.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="360" height="360">)"
      << R"(<rect width="360" height="360" fill="#00C800"/></svg>)";
  // The background is black, so green in the middle can come from the sprite alone. "Late" starts
  // inactive, which keeps the first frame from drawing it and loading its picture that way.
  std::ofstream(root / "scenes" / "Stage.json") << R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": [0, 0, 0]}]},
    {"name": "Late", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "late"}]}]})";
  engine::Resources::SetRoot(root);
  settings_.keepFrames = true;
  ASSERT_NO_FATAL_FAILURE(Open());
  engine::SceneManager::LoadScene("Stage");
  Frame();
  // The order matters: warm first, then delete the file, then switch the object on. With the file
  // gone before its first drawing, the picture can come only from the work done here.
  window_.WarmAhead(10.0);
  fs::remove(root / "sprites" / "late.svg");

  // Find() reaches the object while it is still inactive.
  engine::GameObject::Find("Late")->SetActive(true);
  Frame();
  const fs::path shot = root / "shot.png";
  std::string error;
  ASSERT_TRUE(window_.SaveScreenshot(shot, error)) << error;
  const auto picture = render::Picture::Load(shot);
  ASSERT_TRUE(picture);
  // The fill #00C800 is (0, 200, 0), as hexadecimal C8 is 200.
  EXPECT_TRUE(render::Near(picture->At(320, 180), {0, 200, 0}, 2)) << render::Describe(picture->At(320, 180));
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), IsEmpty());
  fs::remove_all(root);
}

}  // namespace

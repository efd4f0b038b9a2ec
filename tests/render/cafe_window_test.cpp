// Café 0 in the real window (this program runs under xvfb-run), three customers seated with the
// tallest orders the café makes, the window resized while the day runs: at 4:3, 16:9, 21:9 and a
// near-square shape the picture shows both ends of the kitchen and the bottom of the crates, and
// every bubble is below the top bar; then the window is made smaller than its minimum, moved to
// another display (density), and put in full screen with F11 and back, and the game goes on.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/Game.h"
#include "day/customers/Hero.h"
#include "day/generation/HeroesGenerator.h"
#include "picture.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ObjectCopy.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/sdl/Window.h"
#include "support/RealCafeFixture.h"

namespace fs = std::filesystem;
using render::Picture;
using render::Rgba;

namespace {

const Rgba kMixerBase{85, 172, 238};
const Rgba kBinGreen{92, 145, 59};
const Rgba kCrateFront{193, 105, 79};
const Rgba kBubbleWhite{255, 255, 255};
const Rgba kTopBar{193, 105, 79};

// A part of the screen, pixels: [left, right) x [top, bottom).
struct Area {
  int left, top, right, bottom;
  int Pixels() const { return (right - left) * (bottom - top); }
};

class CafeWindowTest : public RealCafeTest {
 protected:
  static constexpr int kLevel = 45;
  // SDL's video stays up for the whole suite (see render_window_test.cpp).
  static void SetUpTestSuite() { SDL_InitSubSystem(SDL_INIT_VIDEO); }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  void PrepareCafe(RestaurantData& cafe) override {
    cafe.Level = kLevel;
    cafe.DayNumber = kLevel + 5;
    cafe.TutorialDay = true;
    ConfigGame config = Game::Config();
    for (ConfigHero* who : {&config.Restaurants[0].Levels[kLevel].Client, &config.Restaurants[0].Levels[kLevel].Vip}) {
      who->FirstF = who->SecondF = 1.f;
      who->MinOrderSize = who->MaxOrderSize = 3;
    }
    Game::SetConfigForTests(config);
  }

  void Open(int width, int height) {
    engine::sdl::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.keepFrames = true;
    settings.twemojiFolder = CAFE_TWEMOJI_DIR;
    std::string error;
    ASSERT_TRUE(window.Open(settings, error)) << error;
  }
  void Frame() {
    ASSERT_TRUE(window.PumpEvents());
    engine::Engine::Step(engine::Time::kHeadlessStep);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_NO_FATAL_FAILURE(Frame());
  }
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void Click(engine::Vec2 at) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = static_cast<int>(at.x);
    press.button.y = static_cast<int>(at.y);
    Push(press);
    Frame();
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    Push(release);
    Frames(2);
  }
  static void PressF11() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    Push(key);
  }
  // Frames until the screen is `width` x `height` (the display takes a moment); false if never.
  bool FramesUntilTheScreenIs(int width, int height) {
    for (int i = 0; i < 200; ++i) {
      Frame();
      if (engine::Screen::width() == width && engine::Screen::height() == height) return true;
      SDL_Delay(5);
    }
    return false;
  }
  bool ResizeTo(int width, int height) {
    SDL_SetWindowSize(window.handle(), width, height);
    return FramesUntilTheScreenIs(width, height);
  }

  // Into the day by the start window's Play button, the generator's own arrivals stopped, and a
  // customer on every spot (a VIP in the middle), seated with their bubbles up.
  void SeatEveryone() {
    engine::Engine::Boot("RestaurantS");
    Frames(90);
    const engine::ScreenRect play = Get<engine::RectTransform>("/Windows/Start Day Window/ViewMark/Play")->screenRect();
    Click({play.x + play.width * 0.5f, play.y + play.height * 0.5f});
    auto* generator = Get<HeroesGenerator>("/Day/Customers");
    ASSERT_NE(generator, nullptr);
    generator->StopAllRoutines();
    for (size_t i = 0; i < generator->_standPositions.size(); ++i) {
      Hero* hero = engine::Instantiate(generator->_heroTemplates[i].get(), generator->_standPositions[i].get());
      hero->IsVip = i == 1;
      heroes.emplace_back(hero);
    }
    Frames(4 * 60);
    for (const auto& hero : heroes) ASSERT_EQ(hero->_state, Hero::HeroState::Wait);
  }

  std::optional<Picture> Shot(const std::string& name) {
    const fs::path file = fs::path(::testing::TempDir()) / ("cafe_window_" + std::to_string(::getpid()) + "_" + name + ".png");
    std::string error;
    EXPECT_TRUE(window.SaveScreenshot(file, error)) << error;
    std::optional<Picture> picture = Picture::Load(file);
    fs::remove(file);
    return picture;
  }

  // Where an object's pictures are on the screen.
  static Area AreaOf(const std::string& path) {
    std::optional<engine::WorldRect> box;
    for (const auto* render : Object(path)->GetComponentsInChildren<engine::SpriteRenderer>()) {
      if (render->sprite == nullptr || render->color.a <= 0.f) continue;
      const engine::WorldRect r = render->Bounds();
      if (!box) {
        box = r;
        continue;
      }
      const engine::Vec2 low{std::min(box->min().x, r.min().x), std::min(box->min().y, r.min().y)};
      const engine::Vec2 high{std::max(box->max().x, r.max().x), std::max(box->max().y, r.max().y)};
      box = engine::WorldRect{(low + high) * 0.5f, high - low};
    }
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vec3 a = camera->WorldToScreenPoint({box->min().x, box->min().y, 0.f});
    const engine::Vec3 b = camera->WorldToScreenPoint({box->max().x, box->max().y, 0.f});
    return {static_cast<int>(a.x), static_cast<int>(b.y), static_cast<int>(b.x), static_cast<int>(a.y)};
  }

  // What the player sees at the window's present shape.
  void ExpectTheWholeCafe(const Picture& picture) {
    ASSERT_EQ(picture.width(), engine::Screen::width());
    ASSERT_EQ(picture.height(), engine::Screen::height());
    const int w = picture.width(), h = picture.height();
    const auto inside = [&](const Area& a) { return a.left >= 0 && a.top >= 0 && a.right <= w && a.bottom <= h; };
    const auto share = [&](const Area& a, Rgba colour, int tolerance = 16) {
      return static_cast<double>(picture.CountNear(a.left, a.top, a.right, a.bottom, colour, tolerance)) / a.Pixels();
    };
    const Area mixer = AreaOf("/Kitchen/Mixer");
    EXPECT_TRUE(inside(mixer)) << "the mixer";
    EXPECT_GT(share(mixer, kMixerBase), 0.05) << "the mixer's blue base is seen";
    const Area bin = AreaOf("/Kitchen/Trash Can");
    EXPECT_TRUE(inside(bin)) << "the bin";
    EXPECT_GT(share(bin, kBinGreen), 0.2) << "the green bin is seen";
    for (const char* crate : {"/Kitchen/Storages/Bun", "/Kitchen/Storages/Salad"}) {
      const Area whole = AreaOf(crate);
      EXPECT_TRUE(inside(whole)) << crate;
      const Area bottom{whole.left, whole.bottom - (whole.bottom - whole.top) / 5, whole.right, whole.bottom};
      EXPECT_GT(share(bottom, kCrateFront), 0.2) << crate << ": the bottom of the crate is seen";
    }
    EXPECT_GT(share({0, 0, w, h / 40 + 1}, kTopBar), 0.5) << "the top bar runs along the top";
    for (const auto& hero : heroes) {
      const Area bubble = AreaOf(hero->_viewPlace->parent()->path());
      EXPECT_TRUE(inside(bubble)) << "a bubble";
      const int x = (bubble.left + bubble.right) / 2, y = bubble.top + (bubble.bottom - bubble.top) / 25 + 1;
      EXPECT_TRUE(render::Near(picture.At(x, y), kBubbleWhite, 8))
          << hero->gameObject()->path() << ": the top of the bubble is white, not under the bar: "
          << render::Describe(picture.At(x, y));
    }
  }

  engine::sdl::Window window;
  std::vector<engine::Ref<Hero>> heroes;
};

TEST_F(CafeWindowTest, EveryShapeOfTheRunningWindowShowsTheWholeCafe) {
  ASSERT_NO_FATAL_FAILURE(Open(1600, 600));
  ASSERT_NO_FATAL_FAILURE(SeatEveryone());
  struct Shape {
    const char* what;
    int width, height;
  };
  const Shape shapes[] = {{"8:3", 1600, 600}, {"4:3", 1024, 768}, {"16:9", 1280, 720},
                          {"21:9", 1680, 720}, {"near-square, 1100x800", 1100, 800},
                          {"near-square", 1000, 960}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    ASSERT_TRUE(ResizeTo(shape.width, shape.height)) << "the screen stayed " << engine::Screen::width() << "x"
                                                     << engine::Screen::height();
    Frame();
    const std::optional<Picture> picture = Shot(std::to_string(shape.width));
    ASSERT_TRUE(picture);
    ExpectTheWholeCafe(*picture);
  }
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ::testing::IsEmpty());
  EXPECT_EQ(log.Count("Window: 1000x960"), 1) << "one line for a resize";
}

// Bad input: smaller than the game's minimum, a move to another display, full screen and back:
// the game runs on and lays out each new size, one log line at most each time.
TEST_F(CafeWindowTest, ATinyWindowADisplayChangeAndFullScreenKeepTheGameRunning) {
  ASSERT_NO_FATAL_FAILURE(Open(1280, 720));
  ASSERT_NO_FATAL_FAILURE(SeatEveryone());
  const float ortho = engine::Camera::main()->orthographicSize;

  SDL_SetWindowMinimumSize(window.handle(), 1, 1);  // as a system that does not keep to it would
  ASSERT_TRUE(ResizeTo(200, 160));
  Frames(5);
  EXPECT_NE(engine::Camera::main()->orthographicSize, ortho) << "laid out for 5:4";
  EXPECT_EQ(log.Count("Window: 200x160"), 1);

  log.Clear();
  SDL_Event moved{};
  moved.type = SDL_WINDOWEVENT;
  moved.window.event = SDL_WINDOWEVENT_DISPLAY_CHANGED;
  Push(moved);
  Frames(3);
  EXPECT_EQ(engine::Screen::width(), 200) << "the same display here: the same size";
  EXPECT_EQ(log.Count("Window:"), 0) << "nothing new, nothing to say";

  ASSERT_TRUE(ResizeTo(1280, 720));
  SDL_DisplayMode display{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0) << SDL_GetError();
  PressF11();
  EXPECT_TRUE(FramesUntilTheScreenIs(display.w, display.h))
      << "full screen is the display's size, " << display.w << "x" << display.h << ", not " << engine::Screen::width()
      << "x" << engine::Screen::height();
  EXPECT_TRUE(window.Fullscreen());
  PressF11();
  EXPECT_TRUE(FramesUntilTheScreenIs(1280, 720)) << "back to the window, not " << engine::Screen::width() << "x"
                                                 << engine::Screen::height();
  EXPECT_FALSE(window.Fullscreen());
  Frame();
  const std::optional<Picture> picture = Shot("back");
  ASSERT_TRUE(picture);
  ExpectTheWholeCafe(*picture);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ::testing::IsEmpty());
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), ::testing::IsEmpty());
}

}  // namespace

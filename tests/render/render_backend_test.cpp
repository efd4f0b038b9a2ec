// The window backend's own logic, without a window: frame pacing, the pointer from mouse and
// touch events, where commands land on the screen, picture sizes and picture files.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/PointerFeed.h"
#include "platform/sdl/ScreenGeometry.h"
#include "platform/sdl/SpriteFiles.h"
#include "platform/sdl/TextureCache.h"
#include "support/HeadlessFixture.h"

namespace fs = std::filesystem;
using engine::DrawCommand;
using engine::Vec2;
using engine::sdl::FramePacer;
using engine::sdl::PointerFeed;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::FloatNear;

namespace {

TEST(FramePacerTest, KeepsFramesOnAGridAndStartsAfreshAfterAHitch) {
  FramePacer pacer;
  const double period = 1.0 / 60.0;
  EXPECT_FLOAT_EQ(pacer.Begin(10.0, 60), static_cast<float>(period)) << "the first frame";
  EXPECT_THAT(pacer.WaitBefore(10.0 + 0.004, 60), DoubleNear(period - 0.004, 1e-9));
  // A frame that begins a little late does not move the grid.
  EXPECT_THAT(pacer.Begin(10.0 + period + 0.003, 60), FloatNear(static_cast<float>(period + 0.003), 1e-6f));
  EXPECT_THAT(pacer.WaitBefore(10.0 + period + 0.003, 60), DoubleNear(period - 0.003, 1e-9));
  // A hitch of half a second: the next frame is due one period after it, not at once.
  EXPECT_THAT(pacer.Begin(10.5, 60), FloatNear(static_cast<float>(0.5 - period - 0.003), 1e-6f));
  EXPECT_THAT(pacer.WaitBefore(10.5, 60), DoubleNear(period, 1e-9));
  // A new rate takes effect at once; no rate means no waiting.
  pacer.Begin(10.5 + period, 30);
  EXPECT_THAT(pacer.WaitBefore(10.5 + period, 30), DoubleNear(1.0 / 30.0, 1e-9));
  EXPECT_EQ(pacer.WaitBefore(10.5 + period, 0), 0.0);
}

TEST(FramePacerTest, AFrameBegunOutOfPaceLeavesTheNextDueAtOnce) {
  FramePacer pacer;
  const double period = 1.0 / 60.0;
  EXPECT_FLOAT_EQ(pacer.BeginUnpaced(10.0, 60), static_cast<float>(period)) << "the first frame";
  EXPECT_EQ(pacer.WaitBefore(10.001, 60), 0.0);
  // Frames begun early, one after the other, build up no debt of waiting.
  EXPECT_THAT(pacer.BeginUnpaced(10.002, 60), FloatNear(0.002f, 1e-6f));
  EXPECT_THAT(pacer.BeginUnpaced(10.004, 60), FloatNear(0.002f, 1e-6f));
  EXPECT_EQ(pacer.WaitBefore(10.005, 60), 0.0);
  // The paced frame that follows starts the grid again.
  EXPECT_THAT(pacer.Begin(10.005, 60), FloatNear(0.001f, 1e-6f));
  EXPECT_THAT(pacer.WaitBefore(10.005, 60), DoubleNear(period - 0.001, 1e-9));
}

// The states a feed gives for the next `frames` frames, as "x,y pressed touches".
std::vector<std::string> Frames(PointerFeed& feed, int frames) {
  std::vector<std::string> out;
  for (int i = 0; i < frames; ++i) {
    const PointerFeed::State s = feed.Next();
    out.push_back(std::to_string(static_cast<int>(s.position.x)) + "," +
                  std::to_string(static_cast<int>(s.position.y)) + (s.pressed ? " down " : " up ") +
                  std::to_string(s.touches));
  }
  return out;
}

TEST(PointerFeedTest, ATapBetweenTwoFramesStillGoesDownAndComesUp) {
  PointerFeed feed;
  feed.MouseMoved({5, 5});
  feed.MouseButton({10, 20}, true);
  feed.MouseMoved({12, 22});
  feed.MouseButton({14, 24}, false);
  feed.MouseMoved({30, 40});
  EXPECT_THAT(Frames(feed, 3), ElementsAre("10,20 down 1", "14,24 up 0", "30,40 up 0"));
}

TEST(PointerFeedTest, TheFirstFingerIsThePointerAndEveryFingerCounts) {
  PointerFeed feed;
  feed.FingerDown(7, {100, 100});
  EXPECT_THAT(Frames(feed, 1), ElementsAre("100,100 down 1"));
  feed.FingerDown(8, {300, 300});
  feed.FingerMoved(8, {310, 310});  // not the pointer
  feed.FingerMoved(7, {120, 110});
  EXPECT_THAT(Frames(feed, 1), ElementsAre("120,110 down 2"));
  feed.MouseButton({1, 1}, true);  // a mouse while fingers are down is left out
  feed.FingerUp(7, {125, 115});
  EXPECT_THAT(Frames(feed, 1), ElementsAre("125,115 up 1"));
  // The remaining finger does not become the pointer; the next first finger does.
  feed.FingerMoved(8, {320, 320});
  feed.FingerUp(8, {320, 320});
  feed.FingerDown(9, {50, 60});
  EXPECT_THAT(Frames(feed, 2), ElementsAre("50,60 down 1", "50,60 down 1"));
}

TEST(PointerFeedTest, OnlyTheLatestChangesWaitWhenTooManyComeAtOnce) {
  PointerFeed feed;
  for (int i = 0; i < 20; ++i) feed.MouseButton({static_cast<float>(i), 0}, i % 2 == 0);
  const auto frames = Frames(feed, static_cast<int>(PointerFeed::kMaxPending) + 1);
  EXPECT_EQ(frames.front(), "12,0 down 1");
  EXPECT_EQ(frames[PointerFeed::kMaxPending - 1], "19,0 up 0");
  EXPECT_EQ(frames.back(), "19,0 up 0");
}

class GeometryTest : public HeadlessTest {
 protected:
  // 1280 x 720 pixels showing x in [-6.4, 6.4] and y in [-3.6, 3.6] around (1, 1): 100 px a unit.
  engine::Camera* MakeCamera() {
    engine::Screen::SetSize(1280, 720);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->localPosition({1, 1, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = 3.6f;
    return camera;
  }
};

TEST_F(GeometryTest, WorldCommandsGoThroughTheCameraAndScreenCommandsStayInPixels) {
  engine::Camera* camera = MakeCamera();
  DrawCommand world;
  world.position = {2, 0};  // one unit right of and one below the centre: (740, 460)
  world.size = {2, 1};
  world.pivot = {0.25f, 0.f};  // a quarter from the left, at the bottom
  world.rotation = 30.f;
  const auto quad = engine::sdl::ToScreen(world, camera);
  ASSERT_TRUE(quad);
  EXPECT_FLOAT_EQ(quad->pixelsPerUnit, 100.f);
  EXPECT_FLOAT_EQ(quad->width, 200.f);
  EXPECT_FLOAT_EQ(quad->height, 100.f);
  EXPECT_FLOAT_EQ(quad->pivotX, 50.f);
  EXPECT_FLOAT_EQ(quad->pivotY, 100.f) << "the bottom, from the top";
  EXPECT_FLOAT_EQ(quad->x, 690.f);
  EXPECT_FLOAT_EQ(quad->y, 360.f);
  EXPECT_FLOAT_EQ(quad->angle, -30.f) << "counter-clockwise in the world is clockwise negated";

  DrawCommand screen;
  screen.space = engine::DrawSpace::Screen;
  screen.position = {100, 50};
  screen.size = {40, 20};
  screen.pivot = {0.5f, 0.f};  // the top middle
  const auto pixels = engine::sdl::ToScreen(screen, nullptr);
  ASSERT_TRUE(pixels);
  EXPECT_FLOAT_EQ(pixels->x, 80.f);
  EXPECT_FLOAT_EQ(pixels->y, 50.f);
  EXPECT_FLOAT_EQ(pixels->pixelsPerUnit, 1.f);

  EXPECT_FALSE(engine::sdl::ToScreen(world, nullptr)) << "world commands need a camera";
}

TEST_F(GeometryTest, OnlyRectsThatCanReachTheScreenMayShow) {
  engine::sdl::ScreenQuad quad;
  quad.width = 100;
  quad.height = 10;
  quad.pivotX = 0;
  quad.pivotY = 5;
  struct Case {
    float x, y;
    bool shows;
  };
  for (const Case c : {Case{10, 10, true}, Case{-105, 10, false}, Case{-90, 10, true},
                       Case{1390, 10, false}, Case{10, -60, true}, Case{10, 830, false}}) {
    quad.x = c.x;
    quad.y = c.y;
    EXPECT_EQ(quad.MayShow(1280, 720), c.shows) << c.x << "," << c.y;
  }
}

TEST(RasterSizeTest, SvgPicturesFollowTheScreensDensity) {
  engine::Sprite sprite;
  sprite.width = 96;
  sprite.height = 50;
  struct Case {
    int screenHeight;
    int width, height;
  };
  for (const Case c : {Case{720, 96, 50}, Case{1080, 144, 75}, Case{540, 72, 38}, Case{360, 48, 25},
                       Case{1, 1, 1}}) {
    const auto size = engine::sdl::TextureCache::RasterSize(sprite, c.screenHeight);
    EXPECT_EQ(size, (engine::sdl::TextureCache::Size{c.width, c.height})) << c.screenHeight;
  }
}

class SpriteFilesTest : public HeadlessTest {};

TEST_F(SpriteFilesTest, AManifestFileIsBesideTheManifestOrInTheTwemojiFolder) {
  const fs::path root = fs::path(::testing::TempDir()) / ("cafe_sprite_files_" + std::to_string(::getpid()));
  fs::create_directories(root / "sprites");
  std::ofstream(root / "sprites" / "manifest.json") << R"({
    "counter": {"file": "svg/counter.svg", "w": 10, "h": 10},
    "burger": {"file": "@twemoji/1f354.svg", "w": 10, "h": 10},
    "nameless": {"w": 10, "h": 10}})";
  engine::Resources::SetRoot(root);
  engine::sdl::SpriteFiles::TwemojiFolder("/art/twemoji");
  std::string fault;
  EXPECT_EQ(engine::sdl::SpriteFiles::Of("counter", fault), root / "sprites/svg/counter.svg");
  EXPECT_EQ(engine::sdl::SpriteFiles::Of("burger", fault), fs::path("/art/twemoji/1f354.svg"));
  EXPECT_TRUE(fault.empty());
  EXPECT_EQ(engine::sdl::SpriteFiles::Of("nameless", fault), fs::path());
  EXPECT_EQ(fault, "its manifest entry has no \"file\"");
  EXPECT_EQ(engine::sdl::SpriteFiles::Of("unknown", fault), fs::path());
  EXPECT_EQ(fault, "the sprite manifest has no entry for it");
  fs::remove_all(root);
}

}  // namespace

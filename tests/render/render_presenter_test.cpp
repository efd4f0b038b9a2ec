// Drawing a frame with the window backend's presenter into a picture (SDL's software renderer
// on a surface, so no window is needed): pictures, density, placeholders, rects and text.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "picture.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/sdl/Presenter.h"
#include "platform/sdl/SpriteFiles.h"
#include "support/HeadlessFixture.h"

namespace fs = std::filesystem;
using engine::DrawCommand;
using engine::DrawKind;
using engine::DrawSpace;
using render::Near;
using render::Picture;
using render::Rgba;

namespace {

// The height of 180 is a quarter of 720, which sets the size SVG pictures are rasterised at, and
// with the camera below it gives 100 pixels a world unit.
constexpr int kWidth = 320, kHeight = 180;
// This green is the SVG's fill, #00C800, and also what a green of 0.78 comes to within a small
// tolerance.
const Rgba kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 200, 0}, kMagenta{255, 0, 255};

// Runs the real presenter on sprite files written to a temporary folder. SetUp writes the files
// and manifest, points Resources at them and opens the drawing objects; a test then builds
// commands, passes them to Draw and looks at pixels or at the log of the headless base.
class PresenterTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The font library must be running before Open makes a TextDrawer, and TearDown quits it only
    // after that drawer is gone.
    ASSERT_EQ(TTF_Init(), 0);
    root_ = fs::path(::testing::TempDir()) / ("cafe_presenter_" + std::to_string(::getpid()));
    // Clears whatever an earlier run with the same process number may have left behind.
    fs::remove_all(root_);
    fs::create_directories(root_ / "sprites");
    // A 2 x 1 picture: red on the left, blue on the right.
    SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    static_cast<Uint32*>(halves->pixels)[0] = SDL_MapRGBA(halves->format, 255, 0, 0, 255);
    static_cast<Uint32*>(halves->pixels)[1] = SDL_MapRGBA(halves->format, 0, 0, 255, 255);
    ASSERT_EQ(IMG_SavePNG(halves, (root_ / "sprites" / "halves.png").string().c_str()), 0);
    SDL_FreeSurface(halves);
    std::ofstream(root_ / "sprites" / "wide.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
        << R"(<rect width="200" height="100" fill="#00C800"/></svg>)";
    // The sizes here are those in the design, not in the file: halves.png has 2 x 1 pixels but is
    // listed as 100 x 50. The file for "ghost" is deliberately never written.
    std::ofstream(root_ / "sprites" / "manifest.json") << R"({
      "halves": {"file": "halves.png", "w": 100, "h": 50},
      "wide": {"file": "wide.svg", "w": 200, "h": 100},
      "ghost": {"file": "ghost.png", "w": 100, "h": 100}})";
    engine::Resources::SetRoot(root_);

    target_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    // SVG sizes and the camera's mapping both follow the screen size, so it has to match the
    // target surface.
    engine::Screen::SetSize(kWidth, kHeight);
    Open(engine::sdl::TextDrawer::GameFonts());
  }

  void TearDown() override {
    // Taken down in reverse order of need: the presenter uses the other two, and the text drawer
    // was given the cache's checker. All must be gone before the renderer they draw with.
    presenter_.reset();
    text_.reset();
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    TTF_Quit();
    fs::remove_all(root_);
    HeadlessTest::TearDown();
  }

  // Also called by a test to change the fonts after SetUp. The old presenter and text drawer are
  // dropped first, because replacing the cache would leave them referring to one that no longer
  // exists.
  void Open(std::vector<fs::path> fonts) {
    presenter_.reset();
    text_.reset();
    textures_ = std::make_unique<engine::sdl::TextureCache>(renderer_);
    text_ = std::make_unique<engine::sdl::TextDrawer>(renderer_, std::move(fonts), textures_->Checker());
    presenter_ = std::make_unique<engine::sdl::Presenter>(renderer_, *textures_, *text_);
  }

  // 100 pixels a world unit, the world's origin in the middle, on a white background.
  static void MakeCamera() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->localPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    // Half the visible height in world units: 1.8 units over 180 pixels gives the 100 pixels a
    // unit, and 3.2 units across.
    camera->orthographicSize = 0.9f;
    camera->backgroundColor = engine::Color::White();
  }

  // Stays in world space, so it needs MakeCamera to show up. A size of {1, 0.5} becomes 100 x 50
  // pixels.
  static DrawCommand Sprite(const char* name, engine::Vec2 size) {
    DrawCommand command;
    command.sprite = engine::Resources::LoadSprite(name);
    command.size = size;
    return command;
  }

  static DrawCommand Text(std::vector<engine::TextRun> runs, engine::TextAlign align) {
    DrawCommand command;
    command.kind = DrawKind::Text;
    command.space = DrawSpace::Screen;
    // With its pivot at the top left, the box spans x 20 to 300 and y 40 to 140, so its middle
    // column is 160. The alignment checks rely on these numbers.
    command.position = {20, 40};
    command.size = {280, 100};
    command.pivot = {0, 0};
    command.fontSize = 40;
    command.runs = std::move(runs);
    command.align = align;
    return command;
  }

  // Each call is a whole frame: the presenter clears the target itself, to the camera's background
  // or to black when there is no camera.
  Picture Draw(const std::vector<DrawCommand>& commands) {
    presenter_->Draw(commands);
    return Picture(target_);
  }

  // The leftmost and rightmost columns with a pixel near `colour`; {-1, -1} when there is none.
  static std::pair<int, int> Columns(const Picture& picture, Rgba colour) {
    int left = -1, right = -1;
    for (int x = 0; x < picture.width(); ++x)
      for (int y = 0; y < picture.height(); ++y)
        if (Near(picture.At(x, y), colour, 60)) {
          // Columns are visited from left to right, so the first match fixes the left edge and the
          // last one to match leaves the right edge. The tolerance of 60 lets in slightly smoothed
          // edge pixels of the letters.
          if (left < 0) left = x;
          right = x;
        }
    return {left, right};
  }

  fs::path root_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::sdl::TextureCache> textures_;
  std::unique_ptr<engine::sdl::TextDrawer> text_;
  std::unique_ptr<engine::sdl::Presenter> presenter_;
};

TEST_F(PresenterTest, PicturesAreDrawnAtTheirSizeFlippedAndTurned) {
  MakeCamera();
  // Centred on (160, 90), the picture spans x 110 to 210 and y 65 to 115. The samples at 115 and
  // 205 lie five pixels inside its ends, and 105 lies five outside.
  DrawCommand halves = Sprite("halves", {1.f, 0.5f});  // 100 x 50 pixels, centred
  Picture plain = Draw({halves});
  EXPECT_TRUE(Near(plain.At(115, 90), kRed)) << render::Describe(plain.At(115, 90));
  EXPECT_TRUE(Near(plain.At(205, 90), kBlue));
  EXPECT_TRUE(Near(plain.At(105, 90), {255, 255, 255})) << "outside the picture";
  EXPECT_TRUE(Near(plain.At(160, 60), {255, 255, 255}));

  halves.flipX = true;
  Picture flipped = Draw({halves});
  EXPECT_TRUE(Near(flipped.At(115, 90), kBlue));
  EXPECT_TRUE(Near(flipped.At(205, 90), kRed));

  halves.flipX = false;
  // Turned, it spans x 135 to 185 and y 40 to 140, so (160, 130) and (160, 50) are near its two
  // ends and (115, 90) is background again.
  halves.rotation = 90.f;  // counter-clockwise: the left (red) half ends up at the bottom
  Picture turned = Draw({halves});
  EXPECT_TRUE(Near(turned.At(160, 130), kRed)) << render::Describe(turned.At(160, 130));
  EXPECT_TRUE(Near(turned.At(160, 50), kBlue));
  EXPECT_TRUE(Near(turned.At(115, 90), {255, 255, 255}));

  halves.rotation = 0.f;
  // Half of the red over white keeps the red channel at 255 and brings the other two to about 128.
  halves.color = {1, 1, 1, 0.5f};
  Picture faded = Draw({halves});
  EXPECT_TRUE(Near(faded.At(115, 90), {255, 128, 128}, 10)) << render::Describe(faded.At(115, 90));
}

TEST_F(PresenterTest, SvgPicturesAreRasterisedForTheScreensHeightAndCachedPerSize) {
  const engine::SpritePtr wide = engine::Resources::LoadSprite("wide");
  int width = 0, height = 0;
  SDL_Texture* small = textures_->Get(*wide).texture;
  SDL_QueryTexture(small, nullptr, nullptr, &width, &height);
  // 200 x 180 / 720 = 50 wide and 100 x 180 / 720 = 25 high.
  EXPECT_EQ(width, 50) << "a quarter of 720 pixels high";
  EXPECT_EQ(height, 25);
  EXPECT_EQ(textures_->Get(*wide).texture, small) << "cached";

  // The cache has to notice the new height by itself: at 360 the same sprite needs 100 x 50, and
  // the small texture would look blurred.
  engine::Screen::SetSize(640, 360);
  SDL_QueryTexture(textures_->Get(*wide).texture, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 50);
  EXPECT_FALSE(textures_->Get(*wide).placeholder);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PresenterTest, AMissingPictureIsOneErrorLineAndAVisibleChecker) {
  MakeCamera();
  DrawCommand ghost = Sprite("ghost", {1.f, 1.f});
  ghost.color = {0, 0, 0, 1};  // the checker ignores the tint, so that it shows
  // The frame is drawn twice so that the count of one error below proves a missing picture is
  // reported once, not on each frame.
  Draw({ghost});
  Picture picture = Draw({ghost});
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_EQ(log.Count("Sprite \"ghost\": cannot draw its picture " + (root_ / "sprites" / "ghost.png").string()), 1);
  // The picture's box holds 100 x 100 = 10000 pixels; over 3000 of each colour shows a real
  // pattern and not one plain fill.
  EXPECT_GT(picture.CountNear(110, 40, 210, 140, kMagenta, 10), 3000);
  EXPECT_GT(picture.CountNear(110, 40, 210, 140, {255, 255, 255}, 10), 3000);
}

TEST_F(PresenterTest, RectsAreFilledWithTheirColourAndAlpha) {
  MakeCamera();
  DrawCommand rect;
  rect.kind = DrawKind::Rect;
  rect.space = DrawSpace::Screen;
  rect.position = {10, 10};
  rect.size = {50, 30};
  rect.pivot = {0, 0};
  rect.color = {1, 0, 0, 0.5f};
  Picture picture = Draw({rect});
  EXPECT_TRUE(Near(picture.At(30, 20), {255, 128, 128}, 10)) << render::Describe(picture.At(30, 20));
  // The rect ends at x = 60, so column 70 must be exactly the background, with no tolerance.
  EXPECT_TRUE(Near(picture.At(70, 20), {255, 255, 255}, 0));
}

TEST_F(PresenterTest, TextRunsKeepTheirColoursAndTheBoxAlignsThem) {
  MakeCamera();
  Picture left = Draw({Text({{"AB", {1, 0, 0, 1}}, {"CD", {0, 0, 1, 1}}}, engine::TextAlign::Left)});
  const auto [redLeft, redRight] = Columns(left, kRed);
  const auto [blueLeft, blueRight] = Columns(left, kBlue);
  ASSERT_GE(redLeft, 0) << "no red letters";
  ASSERT_GE(blueLeft, 0) << "no blue letters";
  EXPECT_GE(redLeft, 20);
  // The few columns allowed after 20 leave room for the blank space a font puts before its first
  // letter.
  EXPECT_LT(redLeft, 30) << "left aligned: the text starts at the box";
  EXPECT_LT(redRight, blueLeft) << "the runs follow one another";

  Picture right = Draw({Text({{"AB", {0, 0, 1, 1}}}, engine::TextAlign::Right)});
  const auto [rightLeft, rightRight] = Columns(right, kBlue);
  EXPECT_LE(rightRight, 300);
  EXPECT_GT(rightRight, 290) << "right aligned: the text ends at the box";

  Picture centred = Draw({Text({{"AB", {0, 0, 1, 1}}}, engine::TextAlign::Center)});
  const auto [centreLeft, centreRight] = Columns(centred, kBlue);
  // The blank space beside the first and last letters may differ, so the middle of the visible ink
  // can be slightly off 160.
  EXPECT_NEAR((centreLeft + centreRight) / 2.0, 160.0, 4.0);
}

TEST_F(PresenterTest, WithoutAFontTextsAreCheckersAndTheLogSaysWhichFiles) {
  Open({"/no/such/font.ttf"});
  // Checked before anything is drawn: the fault is logged when the fonts are opened, with the
  // paths that were tried.
  EXPECT_EQ(log.Count("Text: no font could be opened (/no/such/font.ttf)"), 1);
  Picture picture = Draw({Text({{"Hello", {0, 0, 0, 1}}}, engine::TextAlign::Left)});
  EXPECT_GT(picture.CountNear(20, 40, 140, 140, kMagenta, 10), 500);
}

TEST_F(PresenterTest, WithoutACameraOnlyScreenCommandsAreDrawn) {
  // With a camera its red half would cover (115, 90), the pixel checked below. This test never
  // calls MakeCamera, so there is nothing to map world units to pixels.
  DrawCommand world = Sprite("halves", {1.f, 0.5f});
  DrawCommand rect;
  rect.kind = DrawKind::Rect;
  rect.space = DrawSpace::Screen;
  rect.position = {0, 0};
  rect.size = {20, 20};
  rect.pivot = {0, 0};
  rect.color = {0, 0.78f, 0, 1};
  Picture picture = Draw({world, rect});
  EXPECT_TRUE(Near(picture.At(115, 90), {0, 0, 0}, 0)) << "cleared to black, the sprite left out";
  EXPECT_TRUE(Near(picture.At(10, 10), kGreen, 4));
}

}  // namespace

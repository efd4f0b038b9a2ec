// The sprite batch and what it knows of pictures: the order, tint, flips and turns of its quads,
// the draw calls it saves, the covered quads it leaves out (and those it must not), the opaque
// part of a picture, and the busiest-frame draw list. Drawn with SDL's software renderer on a
// surface, so no window is needed.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "picture.h"
#include "platform/sdl/DrawListLog.h"
#include "platform/sdl/OpaqueArea.h"
#include "platform/sdl/SpriteBatch.h"

namespace fs = std::filesystem;
using engine::sdl::BatchQuad;
using engine::sdl::SpriteBatch;
using render::Near;
using render::Picture;
using render::Rgba;

namespace {

// Many tests write quads as 0, 0, 200, 100 to cover the target exactly, so another size here
// changes which quads count as covered, partly off the screen or wholly off it.
constexpr int kWidth = 200, kHeight = 100;
const Rgba kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kBlack{0, 0, 0};

// An RGBA32 surface of one colour, with a see-through frame `border` pixels wide.
SDL_Surface* Filled(int width, int height, SDL_Color colour, int border = 0) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // With a border of 3, a 40 x 20 surface keeps alpha in columns 3 to 36 and rows 3 to 16, a
      // rect of 34 x 14. A border of 0 makes no pixel part of the frame.
      const bool frame = x < border || y < border || x >= width - border || y >= height - border;
      // The pitch is in bytes and a row may be padded, so the row offset comes from pitch / 4 and
      // not from the width. Frame pixels keep their colour and lose only their alpha.
      static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
          SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, frame ? 0 : colour.a);
    }
  return surface;
}

// Every test gets its own target, renderer, textures and batch. Draw paints one list of quads
// through the batch onto target_ and hands the result back as a Picture; the batch's counters are
// then read for that same draw.
class BatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The renderer paints into this surface but does not own it, so TearDown frees it separately,
    // after the renderer.
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    red_ = Texture(Filled(8, 8, {255, 0, 0, 255}));
    blue_ = Texture(Filled(8, 8, {0, 0, 255, 255}));
    // White multiplied by a tint gives the tint itself, which makes the blended colour easy to
    // work out.
    white_ = Texture(Filled(8, 8, {255, 255, 255, 255}));
    // 2 x 1: red on the left, blue on the right.
    SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    static_cast<Uint32*>(halves->pixels)[0] = SDL_MapRGBA(halves->format, 255, 0, 0, 255);
    static_cast<Uint32*>(halves->pixels)[1] = SDL_MapRGBA(halves->format, 0, 0, 255, 255);
    halves_ = Texture(halves);
    batch_ = std::make_unique<SpriteBatch>(renderer_);
  }

  void TearDown() override {
    // The batch goes first because it was built on the renderer. The textures must go before the
    // renderer too: SDL frees a renderer's remaining textures along with it, and destroying them
    // afterwards would free them twice.
    batch_.reset();
    for (SDL_Texture* texture : {red_, blue_, white_, halves_}) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }

  // Takes over the surface: its pixels are copied into the texture and the surface is freed, so
  // callers can pass the result of Filled directly and must not use it again. Blending is set so
  // that a quad's alpha mixes with what lies below.
  SDL_Texture* Texture(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }

  // An opaque quad over the box (x, y, w, h) in pixels.
  static BatchQuad Quad(SDL_Texture* texture, float x, float y, float w, float h) {
    BatchQuad quad;
    quad.texture = texture;
    quad.x = x, quad.y = y, quad.width = w, quad.height = h;
    // The pivot is measured from the quad's own top left corner, in pixels, so half the size makes
    // an angle turn the quad about its middle.
    quad.pivotX = w / 2, quad.pivotY = h / 2;
    // The opaque part is x, y, width and height as fractions of the quad, here all of it. That
    // holds for the solid textures of this fixture; a test that needs less overrides it.
    quad.opaque = {0.f, 0.f, 1.f, 1.f};
    return quad;
  }

  // Starts from opaque black, so a pixel that no quad reaches reads as kBlack. The quads are added
  // in list order, which is also their order from bottom to top.
  Picture Draw(const std::vector<BatchQuad>& quads) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const BatchQuad& quad : quads) batch_->Add(quad);
    batch_->Draw();
    // SDL may queue its drawing commands; without the flush the surface could still lack them when
    // it is read.
    SDL_RenderFlush(renderer_);
    return Picture(target_);
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture *red_ = nullptr, *blue_ = nullptr, *white_ = nullptr, *halves_ = nullptr;
  std::unique_ptr<SpriteBatch> batch_;
};

TEST_F(BatchTest, LaterQuadsAreOnTopWhicheverTextureTheyUse) {
  // Red, blue, red again: one run per change of texture, the last red over the blue.
  Picture picture = Draw({Quad(red_, 10, 10, 60, 60), Quad(blue_, 40, 10, 60, 60), Quad(red_, 70, 10, 60, 60)});
  // The two red quads cannot share a call: the blue one lies between them in the order, and
  // joining the reds would put it on the wrong side of one of them.
  EXPECT_EQ(batch_->DrawCalls(), 3);
  EXPECT_TRUE(Near(picture.At(20, 40), kRed));
  // Column 55 lies in the first red (10 to 70) and in the blue (40 to 100), so it shows which of
  // the two was drawn later. Column 85 does the same for the blue and the second red (70 to 130).
  EXPECT_TRUE(Near(picture.At(55, 40), kBlue)) << "the blue over the first red";
  EXPECT_TRUE(Near(picture.At(85, 40), kRed)) << "the second red over the blue";
  EXPECT_TRUE(Near(picture.At(150, 40), kBlack));

  // Quads that follow one another on one texture are one call, whatever their number.
  Draw({Quad(red_, 0, 0, 10, 10), Quad(red_, 20, 0, 10, 10), Quad(red_, 40, 0, 10, 10), Quad(blue_, 0, 50, 10, 10)});
  // Three reds and a blue make two calls. The count is also that of the latest Draw alone, since
  // the three calls from before are not in it.
  EXPECT_EQ(batch_->DrawCalls(), 2);
}

TEST_F(BatchTest, TintFlipsAndTurnsReachThePixels) {
  // The quad spans x 50 to 150 and y 20 to 70, with the colours meeting at x = 100. The samples at
  // 70 and 130 keep well away from that seam.
  BatchQuad halves = Quad(halves_, 50, 20, 100, 50);  // red left half, blue right half
  Picture plain = Draw({halves});
  EXPECT_TRUE(Near(plain.At(70, 45), kRed)) << render::Describe(plain.At(70, 45));
  EXPECT_TRUE(Near(plain.At(130, 45), kBlue));

  halves.flipX = true;
  Picture flipped = Draw({halves});
  EXPECT_TRUE(Near(flipped.At(70, 45), kBlue));
  EXPECT_TRUE(Near(flipped.At(130, 45), kRed));

  halves.flipX = false;
  halves.angle = 90.f;  // clockwise about the centre (100, 45): the red half ends up on top
  Picture turned = Draw({halves});
  // After a quarter turn the 100 x 50 quad is 50 wide and 100 high: x 75 to 125, y -5 to 95. Both
  // samples on column 100 are inside it, while column 60 is now outside.
  EXPECT_TRUE(Near(turned.At(100, 10), kRed)) << render::Describe(turned.At(100, 10));
  EXPECT_TRUE(Near(turned.At(100, 80), kBlue)) << render::Describe(turned.At(100, 80));
  EXPECT_TRUE(Near(turned.At(60, 45), kBlack)) << "the unturned rect's left end is empty";

  BatchQuad tinted = Quad(white_, 10, 10, 40, 40);
  // An alpha of 128 lets 127/255 of the red through and adds 128/255 of the green, hence about
  // (127, 128, 0). The tolerance of 6 allows for rounding in the blend.
  tinted.tint = {0, 255, 0, 128};
  Picture faded = Draw({Quad(red_, 0, 0, 200, 100), tinted});
  EXPECT_TRUE(Near(faded.At(30, 30), {127, 128, 0}, 6)) << render::Describe(faded.At(30, 30));
  EXPECT_TRUE(Near(faded.At(100, 60), kRed)) << "the tint is the quad's, not the texture's";
}

// A quad may be dropped only when the opaque parts of later, unturned quads hide all of it that is
// on the screen. Each case fixes how many are dropped, with red as the quad that is at stake.
TEST_F(BatchTest, WhatLaterOpaqueQuadsCoverWhollyIsLeftOut) {
  struct Case {
    const char* what;
    std::vector<BatchQuad> quads;
    int leftOut;
  };
  BatchQuad faint = Quad(blue_, 0, 0, 200, 100);
  // One step below full alpha already lets what is underneath show through, so such a quad must
  // not count as cover.
  faint.tint.a = 254;
  BatchQuad turned = Quad(blue_, 0, 0, 200, 100);
  // The turned quad's corners no longer match its box, so even one degree stops it from hiding
  // anything.
  turned.angle = 1.f;
  BatchQuad framed = Quad(blue_, 20, 10, 100, 50);
  framed.opaque = {0.1f, 0.1f, 0.8f, 0.8f};  // opaque from (30, 15) to (110, 55)
  BatchQuad framedFlipped = framed;
  framedFlipped.opaque = {0.f, 0.f, 0.8f, 0.8f};  // opaque (20, 10) to (100, 50) unflipped...
  // A flip mirrors the opaque part inside the quad: 0 to 0.8 becomes 0.2 to 1 on each axis. On a
  // box 100 wide that starts at x = 20, this moves the left edge to 20 + 0.2 x 100 = 40.
  framedFlipped.flipX = framedFlipped.flipY = true;  // ...(40, 20) to (120, 60) flipped
  BatchQuad see_through = Quad(blue_, 0, 0, 200, 100);
  see_through.opaque = {};
  // In the cases with two halves neither blue quad covers the red alone, so cover has to be added
  // up across quads. At the smoothed edge, the red starts exactly on the corner (30, 15) of the
  // opaque part and must still be drawn, because filtering can blend that edge with the
  // see-through frame.
  const std::vector<Case> cases = {
      {"inside an opaque quad", {Quad(red_, 10, 10, 30, 30), Quad(blue_, 0, 0, 200, 100)}, 1},
      {"under two halves side by side", {Quad(red_, 50, 10, 100, 30), Quad(blue_, 0, 0, 100, 100), Quad(blue_, 100, 0, 100, 100)}, 1},
      {"under two halves one above the other", {Quad(red_, 50, 10, 100, 80), Quad(blue_, 0, 0, 200, 50), Quad(blue_, 0, 50, 200, 50)}, 1},
      {"partly off the screen, the rest covered", {Quad(red_, -50, -50, 100, 100), Quad(blue_, 0, 0, 100, 100)}, 1},
      {"wholly off the screen", {Quad(red_, 300, 10, 30, 30)}, 1},
      {"only partly covered", {Quad(red_, 150, 10, 80, 30), Quad(blue_, 0, 0, 180, 100)}, 0},
      {"drawn over, not under", {Quad(blue_, 0, 0, 200, 100), Quad(red_, 10, 10, 30, 30)}, 0},
      {"under a quad not quite opaque", {Quad(red_, 10, 10, 30, 30), faint}, 0},
      {"under a turned quad", {Quad(red_, 10, 10, 30, 30), turned}, 0},
      {"under a picture with no opaque part", {Quad(red_, 10, 10, 30, 30), see_through}, 0},
      {"inside the opaque part of a framed picture", {Quad(red_, 40, 20, 60, 30), framed}, 1},
      {"reaching into its see-through frame", {Quad(red_, 25, 20, 60, 30), framed}, 0},
      {"at the smoothed edge of its opaque part", {Quad(red_, 30, 15, 60, 30), framed}, 0},
      {"inside the flipped opaque part", {Quad(red_, 50, 30, 60, 20), framedFlipped}, 1},
      {"where the opaque part was before the flip", {Quad(red_, 25, 15, 30, 20), framedFlipped}, 0},
  };
  for (const Case& c : cases) {
    Picture drawn = Draw(c.quads);
    EXPECT_EQ(batch_->QuadsLeftOut(), c.leftOut) << c.what;
    // Whatever was left out, the picture is that of every quad drawn.
    for (const BatchQuad& quad : c.quads) batch_->Add(quad);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const BatchQuad& quad : c.quads) {
      const SDL_FRect box{quad.x, quad.y, quad.width, quad.height};
      const SDL_FPoint centre{quad.pivotX, quad.pivotY};
      SDL_SetTextureAlphaMod(quad.texture, quad.tint.a);
      SDL_RenderCopyExF(renderer_, quad.texture, nullptr, &box, quad.angle, &centre,
                        static_cast<SDL_RendererFlip>((quad.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                      (quad.flipY ? SDL_FLIP_VERTICAL : 0)));
      // The alpha mod stays on the texture, and the quads share a few textures, so leaving it at
      // 254 would fade later quads as well.
      SDL_SetTextureAlphaMod(quad.texture, 255);
    }
    batch_->Draw();  // drops what was added: nothing more is drawn over the reference
    SDL_RenderFlush(renderer_);
    Picture reference(target_);
    EXPECT_EQ(drawn.CountNear(0, 0, kWidth, kHeight, kRed, 0), reference.CountNear(0, 0, kWidth, kHeight, kRed, 0))
        << c.what;
  }
}

TEST(OpaqueAreaTest, FindsARectOfOpaquePixelsOnly) {
  struct Case {
    const char* what;
    SDL_Surface* picture;
    SDL_Rect expected;
  };
  // New surfaces are zeroed, so both RGB24 pictures are black. Without a key that is opaque
  // throughout; with the key set to 0 every pixel matches it and is see-through.
  SDL_Surface* noAlpha = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 24, SDL_PIXELFORMAT_RGB24);
  SDL_Surface* keyed = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 24, SDL_PIXELFORMAT_RGB24);
  SDL_SetColorKey(keyed, SDL_TRUE, 0);
  SDL_Surface* holed = Filled(40, 20, {255, 0, 0, 255});
  // The expected answer is an empty rect although, for example, the 20 columns left of this pixel
  // are fully opaque.
  static_cast<Uint32*>(holed->pixels)[10 * holed->pitch / 4 + 20] = 0;  // the centre pixel
  SDL_Surface* notch = Filled(40, 40, {255, 0, 0, 255});
  // Clears column 35 in rows 0 to 9 only. Opaque rects that avoid it include columns 0 to 34 at
  // full height (1400 pixels) and rows 10 to 39 at full width (1200 pixels).
  for (int y = 0; y < 10; ++y) static_cast<Uint32*>(notch->pixels)[y * notch->pitch / 4 + 35] = 0;
  const std::vector<Case> cases = {
      {"opaque throughout", Filled(40, 20, {255, 0, 0, 255}), {0, 0, 40, 20}},
      {"a see-through frame", Filled(40, 20, {255, 0, 0, 255}, 3), {3, 3, 34, 14}},
      {"faint throughout", Filled(40, 20, {255, 0, 0, 254}), {}},
      {"no alpha channel", noAlpha, {0, 0, 40, 20}},
      {"a colour key", keyed, {}},
      {"a see-through centre", holed, {}},
      {"too small to matter", Filled(15, 40, {255, 0, 0, 255}), {}},
  };
  for (const Case& c : cases) {
    const SDL_Rect area = engine::sdl::OpaqueArea(c.picture);
    // SDL_Rect has no comparison operator of its own, so both rects are compared as lists of four
    // numbers, which also print readably on a failure.
    EXPECT_EQ(std::vector<int>({area.x, area.y, area.w, area.h}),
              std::vector<int>({c.expected.x, c.expected.y, c.expected.w, c.expected.h}))
        << c.what;
    // Each case owns its surface, and it is freed once its area has been checked.
    SDL_FreeSurface(c.picture);
  }
  // With a notch at the top right, the rect may be smaller than the picture but holds no
  // see-through pixel.
  const SDL_Rect area = engine::sdl::OpaqueArea(notch);
  // Asks for more than half of the 1600 pixels without fixing which rect is chosen, so a better
  // search can change the answer without breaking the test.
  EXPECT_GT(area.w * area.h, 40 * 40 / 2);
  EXPECT_FALSE(area.x <= 35 && area.x + area.w > 35 && area.y < 10) << area.x << "," << area.y << " " << area.w << "x" << area.h;
  SDL_FreeSurface(notch);
}

TEST(DrawListLogTest, KeepsTheBusiestFrame) {
  const fs::path file = fs::path(::testing::TempDir()) / ("cafe_draw_list_" + std::to_string(::getpid()));
  engine::sdl::DrawListLog log(file);
  // Reads the file anew on each call, so every check sees what the latest EndFrame left on disk.
  auto lines = [&] {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  BatchQuad quad;
  quad.texelWidth = 64, quad.texelHeight = 32;
  quad.x = 10, quad.y = 20, quad.width = 128, quad.height = 64;
  quad.tint = {255, 128, 0, 200};
  int texture = 0;  // any address names a texture
  quad.texture = reinterpret_cast<SDL_Texture*>(&texture);
  log.Note(quad);
  log.Note(quad);
  BatchQuad text = quad;
  text.kind = BatchQuad::Kind::Text;
  // A second, distinct address, which the list shows as texture 1; textures are numbered in the
  // order they first appear.
  text.texture = reinterpret_cast<SDL_Texture*>(&texture + 1);
  text.angle = 30;
  log.Note(text);
  log.EndFrame(320, 180);
  EXPECT_THAT(lines(), ::testing::ElementsAre("# cafe draw list: frame 1 of 320x180, 3 quads, 2 textures",
                                              "picture 0 64 32 10 20 128 64 0 0 0 255 128 0 200",
                                              "picture 0 64 32 10 20 128 64 0 0 0 255 128 0 200",
                                              "text 1 64 32 10 20 128 64 30 0 0 255 128 0 200"));
  // One quad against three: the file keeps its header and three quad lines. The frame is still
  // counted, which is why the next one written is frame 3.
  log.Note(quad);
  log.EndFrame(320, 180);
  EXPECT_EQ(lines().size(), 4u) << "a frame of fewer quads leaves the file alone";
  for (int i = 0; i < 4; ++i) log.Note(quad);
  // Four quads beat three, so the file is replaced as a whole. The texture count starts again with
  // each frame: only one was used in this one.
  log.EndFrame(640, 360);
  EXPECT_EQ(lines().front(), "# cafe draw list: frame 3 of 640x360, 4 quads, 1 textures");
  fs::remove(file);
}

}  // namespace

// The rasterised-picture cache: entries read back exactly, anything damaged, stale or unwritable
// is rasterised again with one log line, and a picture drawn from the cache is the picture itself.
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/TextureCache.h"
#include "support/HeadlessFixture.h"

namespace fs = std::filesystem;
using engine::sdl::PictureCache;

namespace {

// Checks a disk cache of rasterised pictures at two levels. The lower tests hand made-up source
// text and pixel bytes straight to the cache, so an entry can be damaged, aged or pushed out
// without drawing anything. The upper ones draw a real SVG through the texture cache into a memory
// surface and compare the pixels with and without a kept entry. Both work in a folder of their own
// per process, emptied before and after each test, and both read the log, because a silent miss, a
// stale entry and a damaged one are told apart there.
constexpr int kSide = 16;
const std::string kSource = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"/>)";

// Fills one 16 x 16 RGBA picture (1024 bytes) with a pattern that wraps at 256: seed 1 gives 1, 8,
// 15, and byte 37 is 260, stored as 4. Two different seeds differ in every byte, so pixels from
// the wrong entry cannot pass for the right ones.
std::vector<std::uint8_t> Pixels(std::uint8_t seed) {
  std::vector<std::uint8_t> pixels(kSide * kSide * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(seed + i * 7);
  return pixels;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class PictureCacheTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The process id keeps test programs running at the same time out of each other's folder; the
    // removal that follows clears what an earlier process with the same id may have left.
    root_ = fs::path(::testing::TempDir()) / ("cafe_picture_cache_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    fs::remove_all(root_);
    HeadlessTest::TearDown();
  }

  bool Read(PictureCache& cache, const fs::path& source, const std::string& bytes,
            std::vector<std::uint8_t>& pixels, int side = kSide) {
    // The buffer gets its full size before the cache fills it, and the zeros wipe the last result,
    // so a comparison after a hit cannot succeed on old pixels.
    pixels.assign(static_cast<std::size_t>(side) * side * 4, 0);
    return cache.Read(source, bytes, side, side, pixels);
  }

  fs::path root_;
  // No such file is created: the cache gets the path and the content separately, so a test can
  // change one and keep the other.
  const fs::path source_ = "/pictures/cup.svg";
};

TEST_F(PictureCacheTest, AnEntryReadsBackExactlyAndOnlyForItsPictureAndSize) {
  PictureCache cache(root_ / "pictures");
  std::vector<std::uint8_t> pixels;
  EXPECT_FALSE(Read(cache, source_, kSource, pixels)) << "nothing kept yet";
  cache.Write(source_, kSource, kSide, kSide, Pixels(1));
  // 32 x 32 x 4 bytes is 4096, written here as 16 x 16 x 16. It follows the small entry on
  // purpose: the small one must still read back afterwards.
  cache.Write(source_, kSource, kSide * 2, kSide * 2, std::vector<std::uint8_t>(kSide * kSide * 16, 9));

  ASSERT_TRUE(Read(cache, source_, kSource, pixels));
  EXPECT_EQ(pixels, Pixels(1));
  ASSERT_TRUE(Read(cache, source_, kSource, pixels, kSide * 2)) << "each size has its entry";
  EXPECT_EQ(pixels, std::vector<std::uint8_t>(kSide * kSide * 16, 9));
  EXPECT_FALSE(Read(cache, "/pictures/plate.svg", kSource, pixels)) << "another picture";
  EXPECT_FALSE(Read(cache, source_, kSource, pixels, kSide / 2)) << "a size never kept";
  // A second run reads what the first one kept.
  PictureCache later(root_ / "pictures");
  EXPECT_TRUE(Read(later, source_, kSource, pixels));
  EXPECT_TRUE(log.Lines().empty()) << "misses of pictures never kept say nothing";
}

TEST_F(PictureCacheTest, ADamagedEntryIsAMissWithOneWarningAndIsWrittenAnew) {
  PictureCache cache(root_);
  cache.Write(source_, kSource, kSide, kSide, Pixels(1));
  const fs::path entry = cache.EntryFile(source_, kSide, kSide);
  const std::string good = Bytes(entry);
  // An entry is larger than its 1024 pixel bytes, which leaves room for the header that the
  // damages below aim at.
  ASSERT_GT(good.size(), Pixels(1).size());

  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string flippedPixel = good, flippedMagic = good, wrongSize = good;
  // The pixels end the entry, so 100 bytes from the end is inside them. One flipped bit leaves the
  // header and the length right, and only a check of the content can notice it.
  flippedPixel[good.size() - 100] ^= 0x10;
  flippedMagic[0] = 'X';
  wrongSize[8] = static_cast<char>(kSide + 1);  // the width, first after the magic
  const std::vector<Damage> damages = {
      {"truncated in the pixels", good.substr(0, good.size() - 1)},
      {"truncated in the header", good.substr(0, 20)},
      {"empty", ""},
      {"one pixel byte changed", flippedPixel},
      {"not an entry", flippedMagic},
      {"a header of another size", wrongSize},
      {"bytes after the pixels", good + "x"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    log.Clear();
    Overwrite(entry, damage.bytes);
    std::vector<std::uint8_t> pixels;
    EXPECT_FALSE(Read(cache, source_, kSource, pixels));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
                ::testing::ElementsAre("Picture cache: " + entry.string() + " is damaged; " + source_.string() +
                                       " is rasterised again"));
    // Writing over the damaged file has to replace it completely; the next round then starts from
    // a good entry.
    cache.Write(source_, kSource, kSide, kSide, Pixels(1));
    ASSERT_TRUE(Read(cache, source_, kSource, pixels)) << "written anew";
    EXPECT_EQ(pixels, Pixels(1));
  }
}

TEST_F(PictureCacheTest, APictureWhoseSourceChangedIsRasterisedAgain) {
  PictureCache cache(root_);
  cache.Write(source_, kSource, kSide, kSide, Pixels(1));
  std::string sameLength = kSource;
  sameLength[sameLength.find("16")] = '1';
  sameLength[sameLength.find("16")] = '2';
  // The first edit keeps the length (width 16 has become 26), so comparing lengths would miss it;
  // the second adds one byte. Nothing is written between the rounds, yet both expect the "has
  // changed" line, so a stale read must not turn the entry into one never kept, which would be a
  // silent miss.
  for (const std::string& edited : {sameLength, kSource + " "}) {
    SCOPED_TRACE(edited);
    log.Clear();
    std::vector<std::uint8_t> pixels;
    EXPECT_FALSE(Read(cache, source_, edited, pixels));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Texts(engine::LogLevel::Message),
                ::testing::ElementsAre("Picture cache: " + source_.string() + " has changed; it is rasterised again"));
  }
  // Same path and size as before, so this takes the place of the old entry instead of standing
  // beside it.
  cache.Write(source_, sameLength, kSide, kSide, Pixels(2));
  std::vector<std::uint8_t> pixels;
  ASSERT_TRUE(Read(cache, source_, sameLength, pixels));
  EXPECT_EQ(pixels, Pixels(2));
  EXPECT_FALSE(Read(cache, source_, kSource, pixels)) << "the old content does not come back either";
}

TEST_F(PictureCacheTest, AFolderThatCannotBeWrittenIsOneWarningForTheWholeRun) {
  // A plain file stands where a parent folder is needed, so creating the cache folder fails
  // whatever rights the user has.
  Overwrite(root_ / "file", "not a folder");
  PictureCache cache(root_ / "file" / "pictures");
  cache.Write(source_, kSource, kSide, kSide, Pixels(1));
  cache.Write("/pictures/plate.svg", kSource, kSide, kSide, Pixels(2));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ::testing::ElementsAre(::testing::HasSubstr("pictures are not kept this run")));
  std::vector<std::uint8_t> pixels;
  EXPECT_FALSE(Read(cache, source_, kSource, pixels));
}

TEST_F(PictureCacheTest, PastItsBudgetTheLongestUnusedEntriesGo) {
  // The 100 bytes are room for the header. The budget is 3 x 1124 = 3372 bytes, while the pixels
  // of four entries alone take 4096, so the fourth write must push something out.
  const std::uintmax_t entrySize = kSide * kSide * 4 + 100;
  PictureCache cache(root_, entrySize * 3);
  const fs::path first = "/a.svg", second = "/b.svg", third = "/c.svg", fourth = "/d.svg";
  cache.Write(first, kSource, kSide, kSide, Pixels(1));
  cache.Write(second, kSource, kSide, kSide, Pixels(2));
  cache.Write(third, kSource, kSide, kSide, Pixels(3));
  // All three get the same old time, so what sets the first apart is the read below, which renews
  // its file time. The third ties with the second in age, and its fate is not asserted.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const fs::path& source : {first, second, third})
    fs::last_write_time(cache.EntryFile(source, kSide, kSide), old);
  std::vector<std::uint8_t> pixels;
  ASSERT_TRUE(Read(cache, first, kSource, pixels)) << "used again: it stays";

  cache.Write(fourth, kSource, kSide, kSide, Pixels(4));
  EXPECT_TRUE(fs::exists(cache.EntryFile(first, kSide, kSide)));
  EXPECT_FALSE(fs::exists(cache.EntryFile(second, kSide, kSide)));
  EXPECT_TRUE(fs::exists(cache.EntryFile(fourth, kSide, kSide)));
}

TEST(ContentHashTest, AnyOneChangedByteChangesTheHash) {
  std::vector<std::uint8_t> bytes(100);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  const std::uint64_t whole = engine::sdl::ContentHash(bytes.data(), bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] ^= 1;
    EXPECT_NE(engine::sdl::ContentHash(bytes.data(), bytes.size()), whole) << "byte " << i;
    // The second flip restores the byte, so each round differs from the original in one place.
    bytes[i] ^= 1;
  }
  EXPECT_NE(engine::sdl::ContentHash(bytes.data(), bytes.size() - 1), whole) << "one byte shorter";
  // A trailing zero would vanish in a plain sum of the bytes; the length has to count too.
  bytes.push_back(0);
  EXPECT_NE(engine::sdl::ContentHash(bytes.data(), bytes.size()), whole) << "a zero byte longer";
}

// Pictures through the window backend's texture cache, drawn by SDL's software renderer.
class CachedPictureTest : public PictureCacheTest {
 protected:
  void SetUp() override {
    // The base makes root_, which everything below writes into. The 200 x 100 sprite comes out at
    // 50 x 25 on the 320 x 180 screen, so the screen size and the two picture constants must
    // change together.
    PictureCacheTest::SetUp();
    fs::create_directories(root_ / "sprites");
    WriteSvg("#00C800");
    std::ofstream(root_ / "sprites" / "manifest.json") << R"({"wide": {"file": "wide.svg", "w": 200, "h": 100}})";
    engine::Resources::SetRoot(root_);
    engine::Screen::SetSize(320, 180);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, kPictureHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    PictureCache::UseFolder(root_ / "cache");
  }
  void TearDown() override {
    // The folder is set for the whole process, so it is switched off before the base deletes it
    // and before another test runs. The renderer goes before the surface it draws on.
    PictureCache::UseFolder({});
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    PictureCacheTest::TearDown();
  }

  // The drawing has opaque, half-transparent and empty parts, so a loss in the alpha channel would
  // show in the comparison as well.
  void WriteSvg(const char* fill) {
    std::ofstream(root_ / "sprites" / "wide.svg", std::ios::trunc)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
        << R"(<rect width="120" height="100" fill=")" << fill << R"("/>)"
        << R"(<circle cx="150" cy="50" r="40" fill="#3050F0" opacity="0.5"/></svg>)";
  }

  // The sprite's picture (50 x 25 pixels on this screen) as a new texture cache, as in a new
  // run, makes it: its RGBA pixels, copied unblended.
  std::vector<std::uint8_t> Picture() {
    // A new texture cache holds no textures from the call before, so what carries over between two
    // calls is the folder on disk.
    engine::sdl::TextureCache textures(renderer_);
    const engine::sdl::TextureCache::Picture picture = textures.Get(*engine::Resources::LoadSprite("wide"));
    EXPECT_FALSE(picture.placeholder);
    // Without blending the copy replaces colour and alpha alike; otherwise the half-transparent
    // circle would mix with what the last call left on the target.
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, picture.texture, nullptr, nullptr);
    std::vector<std::uint8_t> pixels(kPictureWidth * kPictureHeight * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kPictureWidth * 4);
    return pixels;
  }

  fs::path Entry() const {
    return PictureCache::Shared().EntryFile(root_ / "sprites" / "wide.svg", kPictureWidth, kPictureHeight);
  }

  static constexpr int kPictureWidth = 50, kPictureHeight = 25;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(CachedPictureTest, AWarmCacheGivesThePicturesOwnPixels) {
  const std::vector<std::uint8_t> rasterised = Picture();
  ASSERT_TRUE(fs::exists(Entry())) << "kept after rasterising";
  // Set back an hour, the entry shows a recent time again only if the second drawing touched it.
  fs::last_write_time(Entry(), fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(Picture(), rasterised);
  EXPECT_GT(fs::last_write_time(Entry()), fs::file_time_type::clock::now() - std::chrono::minutes(1))
      << "the picture came from the cache";
  // Rewriting the entry would renew its time too, but rejecting an existing entry logs a line, so
  // the silence confirms a hit.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CachedPictureTest, AnEntryWithOtherPixelsIsNeverShown) {
  const std::vector<std::uint8_t> rasterised = Picture();
  std::string entry = Bytes(Entry());
  // The offset where the pixels begin: the entry's size less the 50 x 25 x 4 = 5000 pixel bytes at
  // its end. The loop then sets the first byte of each pixel and leaves the header and the length
  // as they were.
  const std::size_t pixels = entry.size() - rasterised.size();
  for (std::size_t i = pixels; i < entry.size(); i += 4) entry[i] = static_cast<char>(0xFF);
  Overwrite(Entry(), entry);
  EXPECT_EQ(Picture(), rasterised);
  EXPECT_EQ(log.Count("Picture cache: " + Entry().string() + " is damaged; " +
                      (root_ / "sprites" / "wide.svg").string() + " is rasterised again"),
            1);
  log.Clear();
  EXPECT_EQ(Picture(), rasterised);
  EXPECT_TRUE(log.Lines().empty()) << "the entry was written anew";
}

TEST_F(CachedPictureTest, AnEditedPictureIsShownAsItIsNow) {
  const std::vector<std::uint8_t> green = Picture();
  // Both colours have seven characters, so the file keeps its length and the change is in the
  // content alone.
  WriteSvg("#C80000");
  const std::vector<std::uint8_t> red = Picture();
  EXPECT_NE(red, green);
  EXPECT_EQ(log.Count("Picture cache: " + (root_ / "sprites" / "wide.svg").string() +
                      " has changed; it is rasterised again"),
            1);
  // With the cache off the picture is rasterised directly, which gives a reference that no entry
  // can have influenced.
  PictureCache::UseFolder({});
  EXPECT_EQ(red, Picture()) << "the same as without a cache";
}

}  // namespace

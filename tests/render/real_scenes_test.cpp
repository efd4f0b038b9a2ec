// The real game on its real assets, in its window under Xvfb: the menu as a new player first
// sees it (the daily gift over it), and café 0's room (the menu scene swapped for the café in a
// copy of the assets). Each check takes the median colour of a small box of the 1280 x 720
// screenshot.
#include <gmock/gmock.h>

#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "picture.h"

namespace fs = std::filesystem;
using render::Picture;
using render::Rgba;

namespace {

// Long enough for the start scene to hand over to the menu and for its curtain to open.
constexpr int kFrames = 150;

// A box of the screenshot, [left, right) x [top, bottom), and the colour it should show.
struct Region {
  const char* what;
  int left, top, right, bottom;
  Rgba colour;
  int tolerance = 24;
};

// Channel by channel.
Rgba MedianColour(const Picture& picture, const Region& box) {
  std::vector<int> r, g, b;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      const Rgba c = picture.At(x, y);
      r.push_back(c.r);
      g.push_back(c.g);
      b.push_back(c.b);
    }
  auto median = [](std::vector<int>& values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
  };
  return {median(r), median(g), median(b)};
}

std::vector<std::string> ErrorLines(const std::string& log) {
  std::vector<std::string> errors;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("error: ")) errors.push_back(line);
  return errors;
}

class RealScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process in the name: other checkouts' tests may run at the same time.
    dir_ = fs::path(::testing::TempDir()) / ("cafe_real_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The game's assets as authored, except that the menu scene "Main" is `scene`: every folder but
  // scenes/ is linked, the scenes are copied.
  fs::path AssetsWithMainReplacedBy(const std::string& scene) {
    const fs::path real(CAFE_ASSETS_DIR);
    const fs::path copy = dir_ / "assets";
    fs::create_directories(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator(real))
      if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
    fs::copy(real / "scenes", copy / "scenes");
    fs::copy_file(real / "scenes" / (scene + ".json"), copy / "scenes" / "Main.json",
                  fs::copy_options::overwrite_existing);
    return copy;
  }

  // Runs the game in a 1280 x 720 window for kFrames frames and loads its last frame; the game's
  // error output goes to log_.
  std::optional<Picture> Screenshot(const fs::path& assets = CAFE_ASSETS_DIR) {
    const fs::path shot = dir_ / "shot.png";
    const fs::path logFile = dir_ / "stderr.txt";
    const std::string command = "\"" CAFE_EXE "\" --window 1280x720 --frames " + std::to_string(kFrames) +
                                " --assets \"" + assets.string() + "\" --data-dir \"" + (dir_ / "data").string() +
                                "\" --screenshot \"" + shot.string() + "\" 2>\"" + logFile.string() +
                                "\" >/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    log_ = text.str();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game failed; log:\n" << log_;
    return Picture::Load(shot);
  }

  void ExpectRegions(const Picture& picture, const std::vector<Region>& regions) {
    ASSERT_EQ(picture.width(), 1280);
    ASSERT_EQ(picture.height(), 720);
    EXPECT_GT(picture.DistinctColours(), 8) << "a blank or uniform frame";
    for (const Region& region : regions) {
      const Rgba seen = MedianColour(picture, region);
      EXPECT_TRUE(render::Near(seen, region.colour, region.tolerance))
          << region.what << " at [" << region.left << ", " << region.right << ") x [" << region.top << ", "
          << region.bottom << "): saw " << render::Describe(seen) << ", expected near "
          << render::Describe(region.colour);
    }
    EXPECT_THAT(ErrorLines(log_), ::testing::IsEmpty()) << log_;
  }

  fs::path dir_;
  std::string log_;
};

// A new player's first visit of the day: the daily gift's window over the dimmed menu, with its
// red title ribbon and green Collect button.
TEST_F(RealScenesTest, TheMenuOpensWithTheDailyGiftOverTheDimmedStreet) {
  const std::optional<Picture> picture = Screenshot();
  ASSERT_TRUE(picture) << "no readable screenshot; log:\n" << log_;
  const Rgba dimmedSky{58, 82, 99};
  const Rgba ribbon{221, 46, 68};
  const Rgba collect{120, 178, 84};
  ExpectRegions(*picture, {
                              {"the dimmed sky, top left", 4, 100, 28, 124, dimmedSky},
                              {"the gift's ribbon, left of its title", 450, 96, 520, 110, ribbon},
                              {"the gift's ribbon, right of its title", 760, 96, 830, 110, ribbon},
                              {"the Collect button, left of its text", 505, 565, 560, 590, collect},
                              {"the Collect button, right of its text", 720, 565, 775, 590, collect},
                          });
}

// Café 0 opens behind its closed curtain with the start-of-day window in front: its red title
// ribbon and its green Play button.
TEST_F(RealScenesTest, CafeZeroOpensWithTheStartOfDayWindowInFrontOfTheCurtain) {
  const std::optional<Picture> picture = Screenshot(AssetsWithMainReplacedBy("RestaurantS"));
  ASSERT_TRUE(picture) << "no readable screenshot; log:\n" << log_;
  const Rgba ribbon{221, 46, 68};
  const Rgba play{119, 178, 85};
  ExpectRegions(*picture, {
                              {"the curtain, left", 20, 300, 250, 420, {76, 10, 20}, 32},
                              {"the curtain, right", 1030, 300, 1260, 420, {76, 10, 20}, 32},
                              {"the window's ribbon, left of the title", 455, 105, 520, 135, ribbon},
                              {"the window's ribbon, right of the title", 760, 105, 830, 135, ribbon},
                              {"the window's panel", 600, 470, 680, 500, {255, 232, 182}},
                              {"the Play button, left of its arrow", 530, 590, 590, 610, play},
                              {"the Play button, right of its arrow", 690, 590, 750, 610, play},
                          });
}

}  // namespace

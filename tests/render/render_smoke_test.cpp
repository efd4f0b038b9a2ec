// The real game in its window (under Xvfb: the test command runs this program in xvfb-run): the
// fixture scene drawn, saved with --screenshot and checked pixel by pixel; and no display.
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "picture.h"

namespace fs = std::filesystem;
using render::Picture;
using render::Rgba;

namespace {

// These are the colours expected in the screenshot, so a change to the fixture's pictures or
// camera has to be repeated here.
const Rgba kSky{79, 195, 247};       // the camera's background
const Rgba kCream{255, 232, 176};    // the backdrop sprite
const Rgba kRed{229, 57, 53};
const Rgba kGreen{67, 160, 71};
const Rgba kYellow{253, 216, 53};
const Rgba kBlue{30, 136, 229};
const Rgba kBrown{93, 64, 55};       // the title text
const Rgba kMagenta{255, 0, 255};
const Rgba kWhite{255, 255, 255};
const Rgba kWorktop{232, 195, 158};  // the game's own counter picture
const Rgba kSaucer{204, 214, 221};   // Twemoji's coffee cup

class SmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process in the name: other checkouts' tests may run at the same time.
    dir_ = fs::path(::testing::TempDir()) / ("cafe_render_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the game with `arguments` (and `environment` before it); its exit code, and its error
  // output in `log`.
  int Cafe(const std::string& arguments, std::string& log, const std::string& environment = "") {
    const fs::path logFile = dir_ / "stderr.txt";
    // CAFE_EXE is a string literal joined to its neighbours by the preprocessor's concatenation.
    // The paths are quoted for the shell, the data folder keeps saved progress inside dir_, and
    // standard output is dropped so that the log holds error output alone.
    const std::string command = environment + " \"" CAFE_EXE "\" " + arguments + " --data-dir \"" +
                                (dir_ / "data").string() + "\" 2>\"" + logFile.string() + "\" >/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    log = text.str();
    // The status of std::system is a wait status and has to be unpacked. -1 stands for a shell
    // that could not be started or did not exit normally, so it cannot be mistaken for an exit
    // code of the game.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
};

// Picks the lines that begin with "error: ", so a message that merely mentions an error further
// along is not counted.
std::vector<std::string> ErrorLines(const std::string& log) {
  std::vector<std::string> errors;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("error: ")) errors.push_back(line);
  return errors;
}

// The parameter is the window size as text. It goes unchanged to --window and is compared with the
// size of the saved picture.
class FixtureSceneTest : public SmokeTest, public ::testing::WithParamInterface<const char*> {};

// Every check is at a place of the 1280 x 720 layout, scaled to the window's size.
TEST_P(FixtureSceneTest, ShowsTheSceneInItsColoursAndPlaces) {
  const fs::path shot = dir_ / "shot.png";
  std::string log;
  // The frame limit makes the game end by itself; Cafe waits for the process, so without it the
  // test would hang.
  ASSERT_EQ(Cafe(std::string("--assets \"" CAFE_TEST_DATA_DIR "/fixtures/assets\" --frames 5 --window ") +
                     GetParam() + " --screenshot \"" + shot.string() + "\"",
                 log),
            0)
      << log;
  const std::optional<Picture> picture = Picture::Load(shot);
  ASSERT_TRUE(picture) << "no readable screenshot; log:\n" << log;
  EXPECT_EQ(std::to_string(picture->width()) + "x" + std::to_string(picture->height()), GetParam());
  EXPECT_GT(picture->DistinctColours(), 8) << "a uniform frame";

  struct Spot {
    const char* what;
    int x, y;
    Rgba colour;
  };
  // The tile is centred on (640, 360). A point 95 to the left is covered only once it is turned,
  // and a point 70 left and 70 up only while it is not, so the two together prove the rotation.
  const Spot spots[] = {
      {"the camera's background around the backdrop", 20, 20, kSky},
      {"the backdrop", 300, 200, kCream},
      {"the red ball", 240, 360, kRed},
      {"the middle of the turned tile", 640, 360, kGreen},
      {"a point of the turned tile beyond the unturned square", 545, 360, kGreen},
      {"a corner of the unturned square, outside the turned one", 570, 290, kCream},
      {"the dot on the Effects layer over the tile (higher order, lower layer)", 725, 360, kYellow},
      {"the flipped corner's filled half", 1110, 360, kBlue},
      {"the flipped corner's empty half", 970, 360, kCream},
  };
  // From the 1280 x 720 layout to this picture.
  const double scale = picture->height() / 720.0;
  // Truncates to a whole pixel: in the 960 x 540 window the scale is 0.75, and 725 becomes 543.75
  // and then 543. One scale serves both axes because both window sizes are 16:9.
  auto px = [scale](int reference) { return static_cast<int>(reference * scale); };
  for (const Spot& spot : spots) {
    const Rgba seen = picture->At(px(spot.x), px(spot.y));
    EXPECT_TRUE(render::Near(seen, spot.colour)) << spot.what << ": " << render::Describe(seen);
  }
  // Pixel counts shrink with the square of the scale: at 0.75 the area is 0.5625, so a threshold
  // of 4,000 becomes 2,250.
  const double area = scale * scale;
  EXPECT_GT(picture->CountNear(px(540), px(85), px(740), px(175), kBrown, 40), 1500 * area)
      << "the title text";
  // Two placeholder checkers, each looked for in a box of 120 x 120 or 14,400 reference pixels.
  // Asking for 4,000 of both colours rules out a box filled with just one.
  for (int left : {380, 780}) {
    const int right = left + 120;
    EXPECT_GT(picture->CountNear(px(left), px(520), px(right), px(640), kMagenta, 30), 4000 * area) << left;
    EXPECT_GT(picture->CountNear(px(left), px(520), px(right), px(640), kWhite, 30), 4000 * area) << left;
  }
  // The game's own pictures and Twemoji's, reused through the fixture's manifest.
  EXPECT_GT(picture->CountNear(px(900), px(109), px(1140), px(171), kWorktop, 12), 5000 * area)
      << "the counter";
  EXPECT_GT(picture->CountNear(px(160), px(80), px(280), px(200), kSaucer, 12), 1000 * area)
      << "the coffee cup";
  // No magenta where the cup belongs: the real picture was drawn there and not a placeholder.
  EXPECT_EQ(picture->CountNear(px(160), px(80), px(280), px(200), kMagenta, 30), 0);
  // The match is exact apart from the order, so any further error line fails the test as well.
  EXPECT_THAT(ErrorLines(log),
              ::testing::UnorderedElementsAre(::testing::HasSubstr("Sprite \"ghost\": cannot draw its picture"),
                                              ::testing::HasSubstr("Sprite \"broken\": cannot draw its picture")));
  EXPECT_THAT(log, ::testing::HasSubstr("sprites/broken.svg"));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, FixtureSceneTest, ::testing::Values("1280x720", "960x540"));

TEST_F(SmokeTest, WithoutADisplayTheGameSaysSoAndExitsWithThree) {
  std::string log;
  // xvfb-run supplies DISPLAY to this program, and the child would inherit it; env -u takes it
  // away along with the other variables that could lead SDL to a display or a driver.
  EXPECT_EQ(Cafe("--frames 5", log, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"), 3) << log;
  EXPECT_THAT(log, ::testing::HasSubstr("cafe: cannot open the window: there is no display"));
  EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.json")) << "a game that never started saves nothing";
}

TEST_F(SmokeTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  std::string log;
  // Nothing creates no-such-folder, so the write has to fail. The scene itself runs normally, and
  // the exit code of 1 differs from the 3 for a missing display.
  EXPECT_EQ(Cafe("--assets \"" CAFE_TEST_DATA_DIR "/fixtures/assets\" --frames 2 --screenshot \"" +
                     (dir_ / "no-such-folder" / "shot.png").string() + "\"",
                 log),
            1);
  EXPECT_THAT(log, ::testing::HasSubstr("error: Screenshot: cannot write"));
}

}  // namespace

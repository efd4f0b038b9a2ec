// The game's start: hooks in order, the start scene, the pump, and progress kept across runs.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/lib/CommandLine.h"
#include "app/lib/Startup.h"
#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "platform/Culture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "support/HeadlessFixture.h"

namespace {

// Tests the way from the command line to the first scene. The startup tests boot the game on the
// real assets with a save file in a scratch folder and check its state before and after the first
// step; a second boot on the same folder shows that progress lasts. The command line tests call
// the parser, the help text and the cache folder rule directly, without a fixture. The language
// tests need the assets, because a language is accepted or refused by what they hold.
class StartupTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    dir_ = std::filesystem::path(::testing::TempDir()) / "cafe_startup_test";
    // Cleared before the test as well as after it, so that a save left by an interrupted run
    // cannot pass for progress.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    std::filesystem::remove_all(dir_);
  }

  // Starts the game as the program does, with the real assets and a real save file.
  void StartGame() {
    // The reset lets one test start the game twice. Assets, prefs file and device locale are set
    // before the boot because the tests find the game's config, the saved player and the device
    // conventions in place right after it, before any step.
    engine::Reset();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
    engine::Prefs::UseFile(dir_ / "prefs.json");
    engine::Culture::DeviceName("de_DE.UTF-8");
    app::AddStartupHooks();
    engine::Engine::Boot(app::kStartScene);
  }

  std::filesystem::path dir_;
};

TEST_F(StartupTest, BootsIntoTheStartSceneWithOnePumpAndTheUsConventions) {
  StartGame();
  EXPECT_EQ(Game::Config().Restaurants.size(), 5u) << "the game service is ready before any scene";
  EXPECT_EQ(engine::Culture::Current().Name(), "de-DE") << "device conventions until the scene loads";
  Step();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Start");
  EXPECT_EQ(engine::Culture::Current().Name(), "en-US");
  EXPECT_EQ(engine::Prefs::GetInt("PATH_VERSION"), 3) << "a first run never needs patching";
  ASSERT_NE(engine::GameObject::Find("NotifierEvents"), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<Core::NotifierEvents>().size(), 1u);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(StartupTest, TheNextStartFindsTheSavedProgress) {
  StartGame();
  Step();
  Game::AddMoney(40, 0);
  Game::Player().Restaurants[0].DayNumber = 6;
  // The day number above is a plain assignment, so it takes this save to carry it into the next
  // start.
  Game::SavePlayer();

  StartGame();
  EXPECT_EQ(Game::Player().Money, Money(140, 2));
  EXPECT_EQ(Game::Player().Restaurants[0].DayNumber, 6);
}

TEST(CommandLineTest, ReadsEveryOption) {
  app::Options options;
  std::string error;
  // 4294967295 is the largest 32-bit unsigned number; the refusal test below tries the one after
  // it.
  ASSERT_TRUE(app::ParseCommandLine({"--frames", "120", "--data-dir", "/tmp/x", "--assets", "/a",
                                     "--art", "/art", "--screenshot", "shot.png", "--lang", "ru",
                                     "--seed", "4294967295", "--window", "960x540", "--fullscreen"},
                                    options, error))
      << error;
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.help);
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_EQ(options.assetsDir, "/a");
  EXPECT_EQ(options.artDir, "/art");
  EXPECT_EQ(options.screenshot, "shot.png");
  EXPECT_EQ(options.language, "ru");
  EXPECT_EQ(options.seed, 4294967295u);
  EXPECT_EQ(options.window, (app::WindowSize{960, 540}));
  EXPECT_TRUE(options.fullscreen);

  // Headless mode needs a command line of its own, since it is refused together with --screenshot
  // or --fullscreen. A window size is still accepted with it.
  app::Options headless;
  ASSERT_TRUE(app::ParseCommandLine({"--headless", "--window", "1280x720", "--help"}, headless, error));
  EXPECT_TRUE(headless.headless);
  EXPECT_TRUE(headless.help);
  EXPECT_FALSE(headless.seed) << "main gives headless runs their repeatable seed";
}

TEST(CommandLineTest, RefusesBadOnesWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  // Numbers must be used up to the last character, so "5x" fails, as does "1280x720x2" for a size.
  // 300x100 is wider than high and still refused, so the shape alone is not enough. An empty value
  // counts as a missing one. The two rows with --headless put it first and last, because the clash
  // must be found in either order.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--frames", "-1"}, "--frames needs a whole number"},
      {{"--frames", "5x"}, "--frames needs a whole number"},
      {{"--seed", "-3"}, "--seed needs a whole number"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--window", "720x1280"}, "--window needs a landscape size"},
      {{"--window", "300x100"}, "--window needs a landscape size"},
      {{"--window", "1280"}, "--window needs a landscape size"},
      {{"--window", "1280x720x2"}, "--window needs a landscape size"},
      {{"--lang", ""}, "--lang needs a value"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window"},
      {{"--fullscreen", "--headless"}, "--fullscreen needs the window"},
      {{"--window-size"}, "unknown option \"--window-size\""},
  };
  for (const Case& c : cases) {
    app::Options options;
    std::string error;
    EXPECT_FALSE(app::ParseCommandLine(c.args, options, error)) << c.args[0];
    EXPECT_THAT(error, ::testing::HasSubstr(c.reason)) << c.args[0];
  }
}

TEST(CommandLineTest, TheHelpNamesEveryOption) {
  // This list is kept by hand: a new option is checked here once it is added, along with the
  // placeholder for its value.
  for (const char* option : {"--headless", "--frames N", "--data-dir DIR", "--assets DIR", "--art DIR",
                             "--lang LANG", "--seed N", "--window WxH", "--fullscreen",
                             "--screenshot FILE", "--help"})
    EXPECT_THAT(app::Usage(), ::testing::HasSubstr(option));
}

TEST(CommandLineTest, PicturesAreCachedBesideAGivenDataFolderElseInTheUsersCacheFolder) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // Copied into a string, because setenv and unsetenv below may invalidate the text getenv points
  // to. Afterwards the pointer itself only tells whether the variable was set.
  const std::string savedXdg = xdg ? xdg : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  struct Case {
    const char* dataDir;
    const char* xdgCacheHome;  // null: not set
    std::filesystem::path folder;
  };
  // A given data folder wins even when XDG_CACHE_HOME is set. An empty variable is treated like an
  // unset one, and both fall back to the home folder.
  const Case cases[] = {
      {"/games/save", "/xdg-cache", "/games/save/cache/pictures"},
      {"", "/xdg-cache", "/xdg-cache/cafe/pictures"},
      {"", "", std::filesystem::path(home) / ".cache" / "cafe" / "pictures"},
      {"", nullptr, std::filesystem::path(home) / ".cache" / "cafe" / "pictures"},
  };
  for (const Case& c : cases) {
    if (c.xdgCacheHome) ::setenv("XDG_CACHE_HOME", c.xdgCacheHome, 1);
    else ::unsetenv("XDG_CACHE_HOME");
    app::Options options;
    options.dataDir = c.dataDir;
    EXPECT_EQ(app::PictureCacheDirOf(options), c.folder) << c.dataDir << " " << (c.xdgCacheHome ? c.xdgCacheHome : "unset");
  }
  // Puts the environment back for later tests in this process, keeping unset apart from empty. The
  // loop uses EXPECT, which does not leave the test on failure, so this is still reached.
  if (xdg) ::setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1);
  else ::unsetenv("XDG_CACHE_HOME");
}

class LanguageTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  }
};

TEST_F(LanguageTest, ALanguageIsChosenByNameOrLocaleAndAnUnknownOneIsRefused) {
  struct Case {
    const char* wanted;
    const char* language;  // null: refused
  };
  // A language goes by its name or its code, whatever the code's case ("EN"), and a locale's
  // country and encoding are ignored. "fr" is a real code but is refused like "xx".
  const Case cases[] = {{"Russian", "Russian"}, {"de", "German"}, {"de_DE.UTF-8", "German"},
                        {"EN", "English"},      {"xx", nullptr},  {"Klingon", nullptr},
                        {"fr", nullptr}};
  for (const Case& c : cases) {
    // Set again for each row, so that a refused row can show that the language stayed as it was,
    // whatever the row before chose.
    engine::Localization::CurrentLanguage("English");
    std::string error;
    const bool chosen = app::ChooseLanguage(c.wanted, error);
    EXPECT_EQ(chosen, c.language != nullptr) << c.wanted;
    if (c.language != nullptr) {
      EXPECT_EQ(engine::Localization::CurrentLanguage(), c.language) << c.wanted;
      EXPECT_EQ(engine::Localization::DeviceLanguage(), c.language) << c.wanted;
    } else {
      EXPECT_EQ(error, std::string("--lang: there is no language \"") + c.wanted + "\" in the assets");
      EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    }
  }
}

}  // namespace

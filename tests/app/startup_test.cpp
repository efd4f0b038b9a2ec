// The game's start: hooks in order, the start scene, the pump, and progress kept across runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/lib/CommandLine.h"
#include "app/lib/Startup.h"
#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "platform/Culture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "support/HeadlessFixture.h"

namespace {

class StartupTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    dir_ = std::filesystem::path(::testing::TempDir()) / "cafe_startup_test";
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    std::filesystem::remove_all(dir_);
  }

  // Starts the game as the program does, with the real assets and a real save file.
  void StartGame() {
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
  EXPECT_EQ(Game::Config().Restaurants.size(), 1u) << "the game service is ready before any scene";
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
  Game::SavePlayer();

  StartGame();
  EXPECT_EQ(Game::Player().Money, Money(140, 2));
  EXPECT_EQ(Game::Player().Restaurants[0].DayNumber, 6);
}

TEST(CommandLineTest, ReadsTheOptionsAndRefusesBadOnes) {
  app::Options options;
  std::string error;
  ASSERT_TRUE(app::ParseCommandLine({"--headless", "--frames", "120", "--data-dir", "/tmp/x"}, options, error));
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.dataDir, "/tmp/x");

  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--frames", "5x"}, {"--window-size"}};
  for (const auto& args : bad) {
    app::Options o;
    std::string e;
    EXPECT_FALSE(app::ParseCommandLine(args, o, e)) << args[0];
    EXPECT_FALSE(e.empty());
  }
}

}  // namespace

// Save safety: the game (`cafe --headless --bot`) killed while it saves, over and over, at random
// moments and exactly at the write, sync and rename points of a save (AtomicFile.h's stop
// points), never loses its progress nor rolls it back past the last save that completed, and the
// next start reads its store without a warning.
#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "data/progress/PlayerJson.h"
#include "platform/FileText.h"
#include "platform/PrefsText.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The game run as a child process; killed with SIGKILL when it is still there at the end.
class Game {
 public:
  Game(const fs::path& dataDir, int days, const std::string& stopAt) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    if (!stopAt.empty()) ::setenv("CAFE_SAVE_STOP_AT", stopAt.c_str(), 1);
    const std::string daysText = std::to_string(days);
    // The game's own output is of no interest here.
    ::freopen("/dev/null", "w", stdout);
    ::freopen("/dev/null", "w", stderr);
    ::execl(CAFE_EXE, CAFE_EXE, "--headless", "--bot", "--days", daysText.c_str(), "--data-dir",
            dataDir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ~Game() { Kill(); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Waits until the game stops itself at its stop point (true) or ends (false).
  bool WaitForStop() {
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
      const pid_t got = ::waitpid(pid_, &status, WUNTRACED | WNOHANG);
      if (got == pid_ && WIFSTOPPED(status)) return true;
      if (got == pid_) {
        ended_ = true;
        return false;
      }
      std::this_thread::sleep_for(1ms);
    }
    ADD_FAILURE() << "the game neither stopped nor ended within 20 s";
    return false;
  }
  void Kill() {
    if (ended_) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ended_ = true;
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

// What the store's file holds: its bytes, and the days played in every café (the progress a
// kill could roll back).
struct Save {
  std::string bytes;
  int days = 0;
};

// The store's file as the game would read it at its next start; a failed expectation when it
// does not read back whole.
std::optional<Save> ReadSave(const fs::path& dataDir) {
  const auto bytes = engine::ReadFileText(dataDir / "prefs.json");
  if (!bytes) return std::nullopt;
  engine::PrefsText prefs;
  std::string error;
  EXPECT_TRUE(engine::ReadPrefsText(*bytes, prefs, error)) << error;
  EXPECT_TRUE(prefs.dropped.empty());
  Save save{*bytes, 0};
  for (const auto& [key, value] : prefs.values) {
    if (key != "PlayerData") continue;
    const std::string& text = std::get<std::string>(value);
    PlayerData player;
    EXPECT_TRUE(PlayerDataFromText(text, player, error)) << error;
    for (const RestaurantData& cafe : player.Restaurants) save.days += cafe.DayNumber;
  }
  return save;
}

class SaveSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "cafe_save_safety_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }
  // After a kill: nothing was moved aside as unreadable.
  void ExpectNoRescue() { EXPECT_FALSE(fs::exists(dataDir / "prefs.json.broken")); }

  fs::path dataDir;
};

// Stopped at a point of the n-th save, the game is killed there: the store's file is then
// exactly what it held at that moment (the save before, or for "rename" the new one), and the
// next run goes on from it.
TEST_F(SaveSafetyTest, AKillAtTheWriteSyncOrRenameOfASaveKeepsTheLastCompletedOne) {
  int kills = 0;
  for (const char* point : {"write", "sync", "rename"}) {
    for (int n : {1, 2, 5, 11, 23}) {
      SCOPED_TRACE(std::string(point) + ", save " + std::to_string(n));
      Game game(dataDir, 2, std::string(point) + ":" + std::to_string(n));
      if (!game.WaitForStop()) continue;  // the run saved fewer times
      const std::optional<Save> atStop = ReadSave(dataDir);
      game.Kill();
      ++kills;
      const std::optional<Save> afterKill = ReadSave(dataDir);
      ASSERT_EQ(afterKill.has_value(), atStop.has_value());
      if (atStop) {
        EXPECT_EQ(afterKill->bytes, atStop->bytes);
      }
      ExpectNoRescue();
    }
  }
  EXPECT_GE(kills, 12);
}

// Killed at random moments of a run that saves some ten times a day: the days played never go
// below what the store held just before the kill. The moments are drawn up to one and a half
// times what a whole day takes on this machine and build (timed first), so that some runs get
// as far as the end of a day and most die in the middle of one.
TEST_F(SaveSafetyTest, AKillAtARandomMomentNeverRollsTheProgressBack) {
  const auto start = std::chrono::steady_clock::now();
  {
    Game firstDay(dataDir, 1, "");
    ASSERT_FALSE(firstDay.WaitForStop()) << "the first day ended";
  }
  const auto day = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  std::optional<Save> last = ReadSave(dataDir);
  ASSERT_TRUE(last) << "a whole day saved nothing";

  std::mt19937 random(20270103);
  std::uniform_int_distribution<long> wait(0, day.count() * 3 / 2);
  int kills = 0, progressed = 0, midSave = 0;
  for (int run = 0; run < 100; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    Game game(dataDir, 1000, "");
    std::this_thread::sleep_for(std::chrono::milliseconds(wait(random)));
    const std::optional<Save> before = ReadSave(dataDir);
    game.Kill();
    ++kills;
    const std::optional<Save> after = ReadSave(dataDir);
    if (fs::exists(dataDir / "prefs.json.tmp")) ++midSave;  // killed between a write and its rename
    ASSERT_TRUE(before && after) << "the store's file is gone";
    EXPECT_GE(after->days, before->days);
    EXPECT_GE(after->days, last->days);
    if (after->days > last->days) ++progressed;
    last = after;
    ExpectNoRescue();
  }
  EXPECT_EQ(kills, 100);
  EXPECT_GT(progressed, 0) << "no run got as far as the end of a day";
  RecordProperty("kills_between_write_and_rename", midSave);
}

}  // namespace

// The game service: start-up repair, day change, balance, café availability, saving.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "data/Game.h"
#include "data/PatchSystem.h"
#include "data/progress/PlayerJson.h"
#include "core/events/NotifierEvents.h"
#include "platform/Clock.h"
#include "platform/Culture.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "support/HeadlessFixture.h"

namespace {

using namespace std::chrono;
using json = nlohmann::ordered_json;

// Builds a local time from calendar parts, with no time zone applied. The hour defaults to 10, the
// same hour the fixture's clock shows, so a test gives one only when the time of day matters.
engine::LocalDateTime At(int y, unsigned m, unsigned d, int hour = 10) {
  return local_days{year{y} / month{m} / day{d}} + hours{hour};
}

// The levels are default-constructed entries. Their number matters here, not their contents.
UpgradeConfig Upgrade(const std::string& key, int levels = 3) {
  UpgradeConfig config(key, key + "_Name", 0);
  config.Levels.resize(levels);
  return config;
}

// Gives each upgrade key an item with three levels. The default condition of 30 is the one that
// the availability tests meet at a stored level of 29.
RestaurantConfig Cafe(std::vector<std::string> upgrades, int levelCondition = 30) {
  RestaurantConfig cafe;
  cafe.RestaurantNameKey = "Restaurant_0_Name";
  cafe.levelCondition = levelCondition;
  for (auto& key : upgrades) cafe.Upgrades.push_back(Upgrade(key));
  return cafe;
}

// Each test starts from the same pinned state: the fixture resources, the "en-US" culture and a
// clock standing at 23 December 2026, 10:00. Dates are stored as text in the culture's form and
// day changes are counted from the clock, so the expected values below hold only while all three
// are fixed.
class GameTest : public HeadlessTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the settings below are the ones a test starts with. The path
    // is joined by the compiler, which needs CAFE_TEST_DATA_DIR to be a string literal.
    HeadlessTest::SetUp();
    engine::Resources::SetRoot(CAFE_TEST_DATA_DIR "/game_fixtures");
    engine::Culture::Set("en-US");
    engine::Clock::Set(At(2026, 12, 23));
  }

  // The two cafés differ in their items, "Plate" being in the first only, so a repair that mixed
  // them up would show. lastAvailable is independent of the list's length, which lets a test
  // release fewer or more cafés than are configured.
  static ConfigGame TwoCafes(int lastAvailable = 2) {
    ConfigGame config;
    config.LastAvailableRestaurant = lastAvailable;
    config.Restaurants = {Cafe({"Griddle", "Plate"}), Cafe({"Griddle"}, 30)};
    return config;
  }

  // Formats with the culture current at the time of the call, so the same time gives another text
  // after Culture::Set. Expected texts must be made under the culture the tested code writes with.
  static std::string DateText(engine::LocalDateTime t) {
    return engine::Culture::Current().FormatGeneral(t);
  }

  // Only sets the value in the preferences. A test that compares the file on disk has to call
  // Prefs::Save itself.
  void Store(const PlayerData& player) { engine::Prefs::SetString("PlayerData", PlayerDataToText(player)); }
};

TEST_F(GameTest, FirstRunStartsFromTheInitialRecord) {
  Game::Init();
  PatchSystem::Ini();
  const PlayerData& p = Game::Player();
  EXPECT_EQ(p.Money, Money(100, 2)) << "the authored initial record";
  EXPECT_EQ(p.Restaurants.size(), 2u);
  // Stops the test here if the list is empty, since the next line reads its first element.
  ASSERT_FALSE(p.Restaurants.empty());
  EXPECT_TRUE(p.Restaurants[0].IsOpen);
  EXPECT_EQ(p.Combo, 0);
  EXPECT_EQ(p.LastSession, DateText(At(2026, 12, 23)));
  EXPECT_EQ(engine::Prefs::GetInt("PATH_VERSION"), 3);
  EXPECT_FALSE(engine::Prefs::HasKey("PlayerData")) << "Init does not save";
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 0u);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 0u);
}

// The stored record knows one café with a kept item and an outdated one, and the configuration has
// two cafés. The repair has to add café 1 closed, give "Plate" level 0, drop "Toaster" and leave
// the level 2 of "Griddle" alone.
TEST_F(GameTest, RepairAddsCafesAndUpgradeItemsAndDropsUnknownItems) {
  PlayerData p;
  p.Restaurants.emplace_back();
  p.Restaurants[0].Levels.Add("Griddle", 2);
  p.Restaurants[0].Levels.Add("Toaster", 1);  // no longer configured
  Game::RepairAgainstConfig(p, TwoCafes());

  ASSERT_EQ(p.Restaurants.size(), 2u);
  EXPECT_TRUE(p.Restaurants[0].IsOpen);
  EXPECT_FALSE(p.Restaurants[1].IsOpen);
  EXPECT_EQ(p.Restaurants[0].Levels.Keys(), (std::vector<std::string>{"Griddle", "Plate"}));
  EXPECT_EQ(p.Restaurants[0].Levels.Get("Griddle"), 2) << "known levels are kept";
  EXPECT_EQ(p.Restaurants[0].Levels.Get("Plate"), 0);
  EXPECT_EQ(p.Restaurants[1].Levels.Keys(), (std::vector<std::string>{"Griddle"}));

  p.Restaurants.emplace_back();  // surplus entries stay
  Game::RepairAgainstConfig(p, TwoCafes());
  EXPECT_EQ(p.Restaurants.size(), 3u);
}

// Days are counted by calendar date, not by elapsed hours. 22 December 23:00 is only 11 hours
// before the clock's time and 22 December 08:00 is 26 hours before it, yet both count as
// yesterday. A negative streak marks a step that is due and not yet taken, so 2 becomes -2 when
// the next day comes.
TEST_F(GameTest, DayChangeMovesTheBonusStreak) {
  struct Case {
    int combo;
    engine::LocalDateTime last;
    int expectedCombo;
    bool sessionMoves;
  };
  const auto today = At(2026, 12, 23, 10);
  const Case cases[] = {
      {2, At(2026, 12, 22, 23), -2, true},  // step 1 taken yesterday: step 2 due
      {3, At(2026, 12, 22, 8), 0, true},    // step 2 taken yesterday: the streak starts again
      {2, At(2026, 12, 21), 0, true},       // a gap of two days
      {-1, At(2026, 12, 23, 1), -1, false}, // same day: nothing changes
      {1, At(2026, 12, 23, 9), 1, false},
      {2, At(2027, 1, 5), 2, false},        // a clock set back changes nothing
  };
  for (const Case& c : cases) {
    PlayerData p;
    p.Combo = c.combo;
    p.LastSession = DateText(c.last);
    Game::ApplyDayChange(p);
    EXPECT_EQ(p.Combo, c.expectedCombo) << p.LastSession;
    // LastSession must move together with the streak and stay put otherwise. The case dated 5
    // January 2027 keeps its later date, so setting the clock back gains no new day.
    EXPECT_EQ(p.LastSession, c.sessionMoves ? DateText(today) : DateText(c.last));
  }

  // A date that cannot be read counts as a broken streak: the step that was due is lost. Today's
  // date replaces the text, so the next start has a readable one.
  PlayerData unreadable;
  unreadable.Combo = -2;
  unreadable.LastSession = "not a date";
  Game::ApplyDayChange(unreadable);
  EXPECT_EQ(unreadable.Combo, 0);
  EXPECT_EQ(unreadable.LastSession, DateText(today));

  // Opening twice on the same day: the second start changes nothing.
  PlayerData twice;
  twice.Combo = 2;
  twice.LastSession = DateText(At(2026, 12, 22));
  Game::ApplyDayChange(twice);
  // The first call stored today's date, so this one finds no day change and the step stays due.
  // Without that stored date the streak would be changed again at every start.
  Game::ApplyDayChange(twice);
  EXPECT_EQ(twice.Combo, -2);
}

// Day-first text has to be read as 22 December, one day before the clock, and the new date is
// written back in the same form.
TEST_F(GameTest, DayChangeReadsDatesWrittenWithTheDeviceConventions) {
  engine::Culture::Set("de-DE");
  PlayerData p;
  p.Combo = 2;
  p.LastSession = "22.12.2026 18:30:00";
  Game::ApplyDayChange(p);
  EXPECT_EQ(p.Combo, -2);
  EXPECT_EQ(p.LastSession, "23.12.2026 10:00:00");
}

// The single configured level makes _level 1 the finished state. The dates tried are 21 and 20
// December at 22:00. The second is only two and a half days before the clock's time but three
// calendar days, and that is enough to repeat.
TEST_F(GameTest, CompletedGoodServiceAchievementRepeatsAfterThreeDays) {
  AchievementConfig good;
  good.Event = EventAchievementType::ClientServedGood;
  good.Levels = {{1, AchievementPriceType::Coin, 10}};
  for (int daysAgo : {2, 3}) {
    PlayerData p;
    p.Restaurants.emplace_back();
    auto date = AchievementDate::InitNew(good);
    date._level = 1;  // complete and collected
    p.Restaurants[0].Achievements.push_back(date);
    p.LastAchiviementGet = DateText(At(2026, 12, 23 - daysAgo, 22));
    Game::RefreshRepeatingAchievement(p);
    const bool repeated = daysAgo >= 3;
    EXPECT_EQ(p.Restaurants[0].Achievements[0]._level, repeated ? 0 : 1) << daysAgo;
    // The date is emptied together with the level's reset, and kept while the wait is still
    // running.
    EXPECT_EQ(p.LastAchiviementGet.empty(), repeated) << daysAgo;
  }
}

// Under "de-DE" the day comes first, so the stored text would give 19 as the month. The date must
// still be understood as 19 December, four days back, or the finished achievement would not
// repeat.
TEST_F(GameTest, AchievementDateWrittenInUsFormIsReadOnOtherDevices) {
  AchievementConfig good;
  good.Event = EventAchievementType::ClientServedGood;
  good.Levels = {{1, AchievementPriceType::Coin, 10}};
  PlayerData p;
  p.Restaurants.emplace_back();
  auto date = AchievementDate::InitNew(good);
  date._level = 1;
  p.Restaurants[0].Achievements.push_back(date);
  p.LastAchiviementGet = DateText(At(2026, 12, 19));  // written after start-up, in "en-US" form
  engine::Culture::Set("de-DE");                      // start-up reads with the device's conventions
  Game::RefreshRepeatingAchievement(p);
  EXPECT_EQ(p.Restaurants[0].Achievements[0]._level, 0);
  EXPECT_TRUE(p.LastAchiviementGet.empty());
}

TEST_F(GameTest, SavedProgressIsFoundByTheNextStart) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "game_save_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Prefs::UseFile(dir / "prefs.json");
  Game::Init();
  Game::AddMoney(25, 1);
  Game::Player().Restaurants[0].Level = 4;
  Game::SavePlayer();

  // The player quits and starts again.
  engine::Prefs::UseMemory();
  // Passing through the memory store first makes this call open the file anew, so the values
  // checked below have to come from what SavePlayer wrote. The initial 100 coins and 2 crystals
  // plus 25 and 1 give 125 and 3.
  engine::Prefs::UseFile(dir / "prefs.json");
  PatchSystem::SaveLastPatch();
  Game::Init();
  EXPECT_EQ(Game::Player().Money, Money(125, 3));
  EXPECT_EQ(Game::Player().Restaurants[0].Level, 4);
  std::filesystem::remove_all(dir);
}

TEST_F(GameTest, UnreadableProgressFallsBackAndKeepsTheStoredText) {
  // The bucket refers to slot 5, but the map has no slots. The 900 coins are readable by
  // themselves and still must not be used: a damaged map refuses the whole record.
  const std::string broken = R"({"Money": {"Coins": 900}, "Restaurants": [{"Levels": {"_Buckets": [5]}}]})";
  engine::Prefs::SetString("PlayerData", broken);
  Game::Init();
  EXPECT_EQ(Game::Player().Money, Money(100, 2)) << "the initial record";
  ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("Restaurants[0].Levels"), std::string::npos);
  EXPECT_EQ(engine::Prefs::GetString("PlayerData"), broken) << "kept until the next save";
  // The copy under a second key is what remains once the next save overwrites "PlayerData".
  EXPECT_EQ(engine::Prefs::GetString("PlayerDataBroken"), broken);
}

// Texts that must not reach a parser: each is kept aside, costs one error line, and the player
// starts from the initial record.
TEST_F(GameTest, HostileStoredTextsAreKeptAsideAndTheGameStartsAfresh) {
  const int kDeep = 100000;  // deep enough to exhaust the stack of any reader that recursed
  struct Case {
    std::string text;
    const char* reason;
  };
  // The first text closes every bracket it opens, so its depth is the reason for refusal and not
  // its syntax. The second is flat, but its string alone fills the size limit and the JSON around
  // it goes over.
  const Case cases[] = {
      // Nested inside the upgrade map's stored form, where the quick reader builds a tree.
      {R"({"Money": {"Coins": 900}, "Restaurants": [{"Levels": {"_Buckets": )" + std::string(kDeep, '[') +
           std::string(kDeep, ']') + "}}]}",
       "nested deeper than 128 levels"},
      {R"({"Money": {"Coins": 900}, "LastSession": ")" + std::string(kPlayerTextMaxBytes, 'x') + R"("})",
       "more than a progress record may take"},
  };
  for (const Case& c : cases) {
    // Also removes the "PlayerDataBroken" of the case before, so the copy checked below was made
    // in this round.
    engine::Prefs::DeleteAll();
    log.Clear();
    engine::Prefs::SetString("PlayerData", c.text);
    Game::Init();
    EXPECT_EQ(Game::Player().Money, Money(100, 2)) << c.reason;
    const auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << c.reason;
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0].substr(0, 200);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, each more than 100000
    // characters long, on a failure.
    EXPECT_TRUE(engine::Prefs::GetString("PlayerDataBroken") == c.text) << c.reason;
    EXPECT_TRUE(Game::CanSavePlayer()) << "the fresh record is a finished start";
  }
}

// A stored record with one value out of range still loads: only that value is repaired.
TEST_F(GameTest, AStoredRecordWithNegativeCoinsKeepsEverythingElse) {
  const std::string stored =
      R"({"Money": {"Coins": -20, "Crystals": 9}, "Restaurants": [{"IsOpen": true, "Level": 7}]})";
  engine::Prefs::SetString("PlayerData", stored);
  Game::Init();
  // The counts are unsigned, so -20 has to become 0 and not wrap round to 4294967276. The crystals
  // beside it are kept.
  EXPECT_EQ(Game::Player().Money, Money(0, 9));
  ASSERT_FALSE(Game::Player().Restaurants.empty());
  EXPECT_EQ(Game::Player().Restaurants[0].Level, 7);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  EXPECT_FALSE(engine::Prefs::HasKey("PlayerDataBroken"));
}

// The configuration does not parse (a number no double holds): start-up stops with a clear error,
// and whatever is asked to save afterwards, the player's saved progress stays as it was on disk.
TEST_F(GameTest, AStartUpThatDidNotFinishSavesNothing) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "game_unfinished_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "config");
  std::ofstream(dir / "config" / "Game.json") << R"({"LastAvailableRestaurant": 1e400})";
  PlayerData saved;
  saved.Money = {5000, 7};
  saved.Restaurants.emplace_back();
  saved.Restaurants[0].Level = 12;
  engine::Prefs::UseFile(dir / "prefs.json");
  Store(saved);
  // The progress must be on disk before the failing start, because the test compares the file's
  // bytes from before and after it.
  ASSERT_TRUE(engine::Prefs::Save());
  // Reads in binary mode so that line ends are not translated and the comparison is of the exact
  // bytes.
  const auto fileText = [&] {
    std::ifstream in(dir / "prefs.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = fileText();

  engine::Resources::SetRoot(dir);
  ASSERT_NO_THROW(Game::Init());
  EXPECT_FALSE(Game::CanSavePlayer());
  // Both calls would normally write the record. Init logged two errors, and these two refusals
  // share one line, which makes the three counted below.
  Game::SavePlayer();
  Game::RestartProgress();
  EXPECT_EQ(fileText(), before);
  EXPECT_EQ(engine::Prefs::GetString("PlayerData"), PlayerDataToText(saved));
  const auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("Game: LastAvailableRestaurant: Game.json is not valid JSON"), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("cannot start without its configuration"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("nothing is saved"), std::string::npos) << "one line for every refusal";

  // Mended, the next start finds the progress and saves again.
  engine::Resources::SetRoot(CAFE_TEST_DATA_DIR "/game_fixtures");
  engine::Prefs::UseFile(dir / "prefs.json");
  Game::Init();
  EXPECT_TRUE(Game::CanSavePlayer());
  EXPECT_EQ(Game::Player().Money, Money(5000, 7));
  // Changes the balance, so a save that really happens must leave a different text in the file.
  Game::AddMoney(1, 0);
  Game::SavePlayer();
  EXPECT_NE(fileText(), before);
  std::filesystem::remove_all(dir);
}

// An empty text counts as no saved progress and not as damage: LoadPlayer returns false without
// the error line that a broken text costs.
TEST_F(GameTest, EmptyStoredTextUsesTheInitialRecordSilently) {
  engine::Prefs::SetString("PlayerData", "");
  EXPECT_FALSE(Game::LoadPlayer());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameTest, ADoubledUpgradeKeyKeepsItsFirstStoredLevel) {
  SerializableDictionary<std::string, int> levels;
  levels.Add("Griddle", 2);
  levels.Add("Plate", 5);
  // The map is edited in its stored form because Add refuses a key that is already present. Slots
  // 0 and 1 then both say "Griddle", with levels 2 and 5, and the first slot has to win.
  json stored = levels.ToJson();
  stored["_Keys"][1] = "Griddle";  // an old save holds the key twice
  PlayerData old;
  old.Restaurants.emplace_back();
  json record = PlayerDataToJson(old);
  record["Restaurants"][0]["Levels"] = stored;

  // Version 2 goes through the patch for older records and version 3 does not, yet both must give
  // the same repaired map.
  for (int version : {2, 3}) {
    log.Clear();
    engine::Prefs::SetString("PlayerData", record.dump());
    engine::Prefs::SetInt("PATH_VERSION", version);
    ASSERT_TRUE(Game::LoadPlayer()) << version;
    const auto& patched = Game::Player().Restaurants[0].Levels;
    EXPECT_EQ(patched.Keys(), std::vector<std::string>{"Griddle"}) << version;
    EXPECT_EQ(patched.Get("Griddle"), 2) << version;
    EXPECT_EQ(engine::Prefs::GetInt("PATH_VERSION"), 3);
    EXPECT_EQ(log.Count("Restaurants[0].Levels"), 1) << "one line says what was repaired";
  }
}

TEST_F(GameTest, OlderRecordsArePatchedOnlyBeforeTheCurrentVersion) {
  PlayerData p;
  p.Restaurants.emplace_back();
  p.Restaurants[0].Levels.Add("Griddle", 1);
  p.Restaurants[0].Levels.Add("Plate", 2);
  p.Restaurants[0].Levels.Remove("Griddle");  // leaves a free slot that a rebuild would reuse
  engine::Prefs::SetString("PlayerData", PlayerDataToText(p));
  // The stored form includes slots, chains and free list, so comparing it reveals a rebuild even
  // when the entries are equal. Here "Plate" sits in slot 1 behind the free slot 0.
  const json before = PlayerDataToJson(p)["Restaurants"][0]["Levels"];

  engine::Prefs::SetInt("PATH_VERSION", 3);
  ASSERT_TRUE(Game::LoadPlayer());
  EXPECT_EQ(PlayerDataToJson(Game::Player())["Restaurants"][0]["Levels"], before) << "used as stored";

  engine::Prefs::SetInt("PATH_VERSION", 1);
  ASSERT_TRUE(Game::LoadPlayer());
  EXPECT_NE(PlayerDataToJson(Game::Player())["Restaurants"][0]["Levels"], before) << "rebuilt";
  EXPECT_EQ(Game::Player().Restaurants[0].Levels.Get("Plate"), 2);
}

// From 100 coins and 2 crystals, charging 30 and 5 leaves 70 and 0: each count stops at zero
// separately, and the charge still goes through.
TEST_F(GameTest, MoneyNeverGoesBelowZeroAndEveryChangeIsAnnounced) {
  Game::Init();
  int heard = 0;
  auto handler = Core::Handler(this, [&heard] { ++heard; });
  Game::EventMoneyChange.Subscribe(handler);

  Game::RemoveMoney(30, 5);
  EXPECT_EQ(Game::Player().Money, Money(70, 0));
  Game::RemoveMoney(500, 0);
  EXPECT_EQ(Game::Player().Money, Money(0, 0));
  // Removing nothing is announced too, which makes four announcements with the other three calls.
  // They are not merged: one pump step delivers all four.
  Game::RemoveMoney(0, 0);
  Game::AddMoney(12, 3);
  EXPECT_EQ(Game::Player().Money, Money(12, 3));
  EXPECT_EQ(heard, 0) << "subscribers hear of it at the pump's next step";
  Core::NotifierEvents::PumpStep();
  EXPECT_EQ(heard, 4);

  engine::Reset();
  // Queues one more announcement after the reset, so the unchanged count shows that the old
  // handler is gone and not merely that nothing was sent.
  Game::EventMoneyChange.Register();
  Core::NotifierEvents::PumpStep();
  EXPECT_EQ(heard, 4) << "a fresh process state has no subscribers";
}

// Money at the bounds of a count: a full purse stays full, a balance charged more stays at zero.
TEST_F(GameTest, MoneyStopsAtTheBoundsOfACount) {
  const uint32_t kMax = std::numeric_limits<uint32_t>::max();
  // Plain unsigned arithmetic would wrap: the largest value less 1, plus 5, would give 3, and 2 -
  // 5 would give 4294967293. Each count is bounded separately, so one can stop at its limit while
  // the other is computed as usual.
  EXPECT_EQ(Money(kMax - 1, 3) + Money(5, kMax), Money(kMax, kMax));
  EXPECT_EQ(Money(2, 3) - Money(5, 1), Money(0, 2));

  Game::Init();
  Game::Player().Money = {kMax - 10, 0};
  Game::AddMoney(100, 1);
  EXPECT_EQ(Game::Player().Money, Money(kMax, 1));
}

// An int reaches from -2147483648 to 2147483647, so the lowest value has no positive counterpart
// and negating it would be undefined. The result stops at the largest int instead.
TEST_F(GameTest, TheLowestStreakIsNegatedWithoutOverflow) {
  PlayerData p;
  p.Combo = std::numeric_limits<int>::min();
  p.LastSession = DateText(At(2026, 12, 22));
  Game::ApplyDayChange(p);
  EXPECT_EQ(p.Combo, std::numeric_limits<int>::max());
}

TEST_F(GameTest, CafeAvailabilityFollowsTheRulesInOrder) {
  Game::Init();
  // A reference into the live record, so the edits below are what the next availability query
  // sees.
  auto& cafes = Game::Player().Restaurants;
  using A = RestaurantAvailabilityType;

  cafes[0].IsOpen = false;
  EXPECT_EQ(Game::RestaurantAvailability(0), A::Open);
  EXPECT_TRUE(cafes[0].IsOpen) << "café 0 is opened and saved";
  EXPECT_TRUE(engine::Prefs::HasKey("PlayerData"));

  cafes[0].Level = 28;
  EXPECT_EQ(Game::RestaurantAvailability(1), A::LevelCondition);
  // Stored levels count from 0, so 29 is the thirtieth level and meets the condition of 30, while
  // 28 falls one short.
  cafes[0].Level = 29;
  EXPECT_EQ(Game::RestaurantAvailability(1), A::Buy);
  cafes[1].IsOpen = true;
  EXPECT_EQ(Game::RestaurantAvailability(1), A::Open);
  EXPECT_EQ(Game::RestaurantAvailability(2), A::NotExsist);

  // The café before is checked ahead of the café's own state: café 1 is still open in the record,
  // but with café 0 closed it is not available.
  cafes[0].IsOpen = false;
  EXPECT_EQ(Game::RestaurantAvailability(1), A::AvailabilytyCondition);
}

TEST_F(GameTest, UnreleasedAndUnconfiguredCafes) {
  using A = RestaurantAvailabilityType;
  Game::Init();
  // Replaces the configuration that Init loaded, so this has to come after it. Level 40 meets the
  // level condition, which leaves the missing release as the reason for the answer.
  Game::SetConfigForTests(TwoCafes(/*lastAvailable=*/1));
  Game::Player().Restaurants[0].Level = 40;
  EXPECT_EQ(Game::RestaurantAvailability(1), A::NotCreated) << "configured but not released";

  // More cafés announced than configured: the index past the list is answered without reading it.
  Game::SetConfigForTests(TwoCafes(/*lastAvailable=*/4));
  // Café 1 now meets what index 2 asks of the café before it, so the query gets as far as the
  // missing configuration. Index 3 fails earlier, because there is no open café 2 before it.
  Game::Player().Restaurants[1].IsOpen = true;
  Game::Player().Restaurants[1].Level = 40;
  EXPECT_EQ(Game::RestaurantAvailability(2), A::NotExsist);
  EXPECT_EQ(Game::RestaurantAvailability(3), A::AvailabilytyCondition);
}

// The second argument is the value returned for an index outside the list, below as well as above.
// It is 7 here so that it cannot be mistaken for the configured 30.
TEST_F(GameTest, CafeLookupsOutsideTheListGiveTheDefaults) {
  Game::Init();
  EXPECT_EQ(Game::RestaurantLevelCondition(1, 7), 30);
  EXPECT_EQ(Game::RestaurantLevelCondition(-1, 7), 7);
  EXPECT_EQ(Game::RestaurantLevelCondition(2, 7), 7);
  EXPECT_EQ(Game::LocalazedRestaurantName(0, "?"), "Burger Café");
  EXPECT_EQ(Game::LocalazedRestaurantName(5, "?"), "?");

  engine::Prefs::SetInt("LastRestaurantIndex", 9);
  // The stored index is clamped to the two cafés there are: 9 becomes 1 and -3 becomes 0.
  EXPECT_EQ(Game::IndexLastRestaurant(), 1) << "always a valid index";
  engine::Prefs::SetInt("LastRestaurantIndex", -3);
  EXPECT_EQ(Game::IndexLastRestaurant(), 0);
}

TEST_F(GameTest, RestartLeavesAPlayableSavedRecord) {
  Game::Init();
  Game::AddMoney(1000, 10);
  Game::Player().Restaurants[0].Level = 12;
  Game::RestartProgress();

  const PlayerData& p = Game::Player();
  // A restart gives an empty purse, not the 100 coins and 2 crystals of a first run. The cafés and
  // their upgrade items are there again at once, so the record can be played without another Init.
  EXPECT_EQ(p.Money, Money(0, 0));
  ASSERT_EQ(p.Restaurants.size(), 2u);
  EXPECT_TRUE(p.Restaurants[0].IsOpen);
  EXPECT_EQ(p.Restaurants[0].Level, 0);
  EXPECT_TRUE(p.Restaurants[0].Levels.ContainsKey("Plate"));
  EXPECT_TRUE(p.MusicOn);
  EXPECT_EQ(engine::Prefs::GetString("PlayerData"), PlayerDataToText(p));
}

}  // namespace

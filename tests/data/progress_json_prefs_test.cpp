// The progress record as the preferences file keeps it: the file holds the bytes the JSON
// library writes for the whole store, and gives the record back unchanged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "data/progress/PlayerJson.h"
#include "platform/Prefs.h"
#include "support/HeadlessFixture.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// Gives each test its own new folder, so the preferences file and the copy set aside for bad
// content cannot meet those of another run.
class ProgressPrefsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "cafe_progress_XXXXXX").string();
    // `mkdtemp` writes the final name over the six X characters in place, so it needs a writable
    // buffer, and the folder path may be taken only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    file = folder / "prefs.json";
  }
  // The error code overload keeps a failed removal from throwing out of the tear-down.
  void TearDown() override {
    HeadlessTest::TearDown();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // Reads in binary mode because the tests compare exact bytes. A missing file gives an empty
  // text.
  std::string FileText() const {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }

  fs::path folder;
  fs::path file;
};

// Saves one store that mixes record text, numbers, control characters, emoji and invalid UTF-8,
// then compares the file byte for byte with the library's own output.
TEST_F(ProgressPrefsTest, TheFileHoldsTheStoreAsTheJsonLibraryWritesIt) {
  PlayerData player;
  player.Restaurants.emplace_back();
  player.Restaurants[0].Levels.Add("Griddle", 2);
  player.LastSession = "12/23/2026 9:00:00 AM";
  const std::string record = PlayerDataToText(player);
  std::string controls;
  // Covers 0x01 to 0x1f, which JSON must escape. Of the four characters added next, the quote and
  // backslash need escaping too, while the slash and 0x7f may stand as they are.
  for (char c = 1; c < 0x20; ++c) controls += c;
  controls += "\"\\/\x7f";

  // The store keeps its keys in byte order, and so does the file.
  std::map<std::string, json> values = {
      {"PlayerData", record},   {"PATH_VERSION", 3},           {"negative", -7},
      {"empty", ""},            {"controls", controls},        {"name", "Бургерная ☕ 🍰"},
      {"broken", "caf\xff, \xe2\x82"}, {"key \"quoted\" \xff", 1},
  };
  engine::Prefs::UseFile(file);
  // This JSON type keeps insertion order, so filling it from the sorted map gives byte order:
  // "PATH_VERSION" comes before "PlayerData".
  json expected = json::object();
  for (const auto& [key, value] : values) {
    expected[key] = value;
    if (value.is_string())
      engine::Prefs::SetString(key, value.get<std::string>());
    else
      engine::Prefs::SetInt(key, value.get<int>());
  }
  ASSERT_TRUE(engine::Prefs::Save());
  // The replace handler writes U+FFFD for invalid UTF-8, where the library's default would throw.
  EXPECT_EQ(FileText(), expected.dump(2, ' ', false, json::error_handler_t::replace) + "\n");

  engine::Prefs::UseFile(file);
  EXPECT_EQ(engine::Prefs::GetString("PlayerData"), record);
  EXPECT_EQ(engine::Prefs::GetString("controls"), controls);
  EXPECT_EQ(engine::Prefs::GetInt("negative"), -7);
  // The bad byte does not survive saving: three letters plus the three bytes of U+FFFD make the
  // six compared here.
  EXPECT_EQ(engine::Prefs::GetString("broken").substr(0, 6), "caf\xEF\xBF\xBD");
  EXPECT_TRUE(log.Lines().empty());

  engine::Prefs::DeleteAll();
  ASSERT_TRUE(engine::Prefs::Save());
  EXPECT_EQ(FileText(), "{}\n");
}

// The key changes from number to long text to short text, so neither the old type nor a tail of
// the 5000 characters may remain, in memory or after reloading.
TEST_F(ProgressPrefsTest, ARewrittenRecordReplacesTheOldOne) {
  engine::Prefs::UseFile(file);
  engine::Prefs::SetInt("PlayerData", 1);
  engine::Prefs::SetString("PlayerData", std::string(5000, 'x'));
  engine::Prefs::SetString("PlayerData", "short");
  EXPECT_EQ(engine::Prefs::GetString("PlayerData"), "short");
  EXPECT_EQ(engine::Prefs::GetInt("PlayerData", -1), -1) << "the key now holds a text";
  ASSERT_TRUE(engine::Prefs::Save());
  engine::Prefs::UseFile(file);
  EXPECT_EQ(engine::Prefs::GetString("PlayerData"), "short");
}

// 1e400 is beyond the largest double, about 1.8e308, and the library reports that as a range
// error, not a syntax error. The whole file is rejected, so "PlayerData" is missing too although
// its own value is fine.
TEST_F(ProgressPrefsTest, AFileWithANumberNoDoubleHoldsIsABadFileNotACrash) {
  {
    // The enclosing block closes the stream, so the bytes are on disk before the store opens the
    // file.
    std::ofstream out(file, std::ios::binary);
    out << R"({"PlayerData": "{}", "LastRestaurantIndex": 1e400})";
  }
  ASSERT_NO_THROW(engine::Prefs::UseFile(file));
  EXPECT_FALSE(engine::Prefs::HasKey("PlayerData"));
  EXPECT_EQ(log.Count("is not valid JSON"), 1);
  engine::Prefs::SetInt("PATH_VERSION", 3);
  ASSERT_TRUE(engine::Prefs::Save());
  EXPECT_TRUE(fs::exists(folder / "prefs.json.broken")) << "the bad content is kept aside";
}

}  // namespace

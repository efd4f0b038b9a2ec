/*
 * Exercises a store of texts and ints by key that is held in memory and written to a JSON file by
 * Save. UseFile picks the file and reads it, the Set and Delete calls change memory only, and a
 * second UseFile of the same path reads the disk again, which is how the tests prove what was
 * really written. The store is static and shared, and UseMemory or the reset hooks cut it off from
 * its file. Files that cannot be fully used give one warning and are moved aside by the next Save,
 * not overwritten.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "platform/JsonLimits.h"
#include "platform/Prefs.h"
#include "services_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Prefs;
using services_test::ReadFile;
using services_test::ScratchFolder;
using services_test::WriteFile;

// Lists the names directly inside the folder. A set is used because directory_iterator promises no
// order, and comparing whole sets also exposes a leftover file that no test names.
std::set<std::string> FolderContent(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Gives each test a prefs path in a fresh scratch folder. The file does not exist until a test or
// Save writes it, and folder comes before file because file is built from it.
class PrefsTest : public services_test::ServicesTest {
 protected:
  ScratchFolder folder;
  fs::path file = folder / "prefs.json";
};

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
  Prefs::UseFile(file);
  // The value is itself JSON text with quotes, backslashes and Cyrillic letters, so it must be
  // escaped inside the file and come back byte for byte.
  Prefs::SetString("PlayerData", R"({"Money":{"Coins":5}, "name":"Бургерная \"1\""})");
  Prefs::SetInt("PATH_VERSION", 3);
  Prefs::SetInt("negative", -7);
  Prefs::SetString("empty", "");
  Prefs::SetString("gone", "soon");
  Prefs::DeleteKey("gone");
  ASSERT_TRUE(Prefs::Save());

  // Drops the values held in memory, so that what is read after the next UseFile can only come
  // from the disk.
  Prefs::UseMemory();
  EXPECT_FALSE(Prefs::HasKey("PATH_VERSION"));
  Prefs::UseFile(file);
  EXPECT_EQ(Prefs::GetString("PlayerData"), R"({"Money":{"Coins":5}, "name":"Бургерная \"1\""})");
  EXPECT_EQ(Prefs::GetInt("PATH_VERSION"), 3);
  EXPECT_EQ(Prefs::GetInt("negative"), -7);
  EXPECT_TRUE(Prefs::HasKey("empty"));
  // The key exists with an empty text, so the default is not used.
  EXPECT_EQ(Prefs::GetString("empty", "default"), "");
  EXPECT_FALSE(Prefs::HasKey("gone"));
  EXPECT_TRUE(log.Lines().empty());

  // Deleting is a change like any other and reaches the file only through Save.
  Prefs::DeleteAll();
  ASSERT_TRUE(Prefs::Save());
  Prefs::UseFile(file);
  EXPECT_FALSE(Prefs::HasKey("PlayerData"));
}

TEST_F(PrefsTest, SetWritesNothingUntilSave) {
  Prefs::UseFile(file);
  Prefs::SetInt("LastRestaurantIndex", 2);
  EXPECT_FALSE(fs::exists(file));
  ASSERT_TRUE(Prefs::Save());
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(PrefsTest, SaveCreatesTheDataFolder) {
  // Two levels of folders are missing here, and Save has to make both.
  const fs::path nested = folder / "data" / "player" / "prefs.json";
  Prefs::UseFile(nested);
  Prefs::SetInt("a", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::UseFile(nested);
  EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, ValueOfTheOtherTypeGivesTheDefault) {
  Prefs::SetString("text", "12");
  Prefs::SetInt("number", 3);
  // The text "12" is not converted: a value of the other type counts as missing for the getter,
  // though HasKey still finds it.
  EXPECT_EQ(Prefs::GetInt("text", 5), 5);
  EXPECT_EQ(Prefs::GetString("number", "none"), "none");
  EXPECT_TRUE(Prefs::HasKey("text"));
  EXPECT_TRUE(Prefs::HasKey("number"));
  EXPECT_EQ(Prefs::GetInt("missing", -1), -1);
  EXPECT_EQ(Prefs::GetString("missing", "def"), "def");

  Prefs::SetInt("text", 8);  // a Set replaces the type too
  EXPECT_EQ(Prefs::GetInt("text"), 8);
  EXPECT_EQ(Prefs::GetString("text", "none"), "none");
}

TEST_F(PrefsTest, SaveLeavesNoTempFile) {
  Prefs::UseFile(file);
  Prefs::SetInt("a", 1);
  ASSERT_TRUE(Prefs::Save());
  // The second Save replaces an existing file, unlike the first, and must clean up after itself as
  // well.
  Prefs::SetInt("a", 2);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(FolderContent(folder.Path()), std::set<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, CrashBeforeRenameKeepsTheOldContent) {
  // A crash between writing the temp file and renaming it leaves both behind.
  WriteFile(file, R"({"PlayerData": "old"})");
  // Cut off in the middle of a value, as a half-finished write would be. Loading ignores it
  // without a warning, and the next Save reuses or removes it, since only prefs.json remains
  // afterwards.
  WriteFile(folder / "prefs.json.tmp", R"({"PlayerData": "ne)");

  Prefs::UseFile(file);
  EXPECT_EQ(Prefs::GetString("PlayerData"), "old");
  EXPECT_TRUE(log.Lines().empty());

  Prefs::SetString("PlayerData", "new");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(FolderContent(folder.Path()), std::set<std::string>{"prefs.json"});
  Prefs::UseFile(file);
  EXPECT_EQ(Prefs::GetString("PlayerData"), "new");
}

TEST_F(PrefsTest, FailedSaveIsReportedAndRetriedLater) {
  // A plain file where the data folder should be makes the write fail.
  const fs::path blocker = folder / "data";
  WriteFile(blocker, "not a folder");
  Prefs::UseFile(blocker / "prefs.json");
  Prefs::SetInt("a", 1);

  EXPECT_FALSE(Prefs::Save());
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Contains((blocker).string()));

  fs::remove(blocker);
  // No Set comes between the two calls: a failed Save must keep the change marked as unsaved, or
  // this one would find nothing to write.
  EXPECT_TRUE(Prefs::Save());
  Prefs::UseFile(blocker / "prefs.json");
  EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, MissingFileIsSilentlyEmpty) {
  Prefs::UseFile(file);
  EXPECT_FALSE(Prefs::HasKey("PlayerData"));
  // Having nothing to write counts as success.
  EXPECT_TRUE(Prefs::Save());
  EXPECT_FALSE(fs::exists(file));  // nothing changed, nothing written
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsTest, MemoryStoreIsNeverWritten) {
  Prefs::UseFile(file);
  Prefs::UseMemory();
  Prefs::SetInt("a", 1);
  // Save reports success for a memory store too, so callers need not know which kind is in use.
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::GetInt("a"), 1);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrefsTest, ResetGivesAnEmptyMemoryStore) {
  Prefs::UseFile(file);
  Prefs::SetInt("a", 1);
  // The hooks drop both the values and the link to the file, so the later Save has no file to
  // write.
  engine::RunResetHooks();
  EXPECT_FALSE(Prefs::HasKey("a"));
  Prefs::SetInt("b", 2);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrefsTest, InvalidUtf8TextIsStoredReplaced) {
  Prefs::UseFile(file);
  // The byte 0xFF cannot occur in UTF-8, and the JSON library by default throws when asked to
  // write it. It comes back as U+FFFD, bytes EF BF BD, and the other key is saved as usual.
  Prefs::SetString("name", "caf\xff");
  Prefs::SetInt("kept", 4);
  ASSERT_TRUE(Prefs::Save());
  Prefs::UseFile(file);
  EXPECT_EQ(Prefs::GetString("name"), "caf\xEF\xBF\xBD");
  EXPECT_EQ(Prefs::GetInt("kept"), 4);
}

// Every kind of bad file: one warning naming the file and the fault, the readable values kept,
// and the bad content kept aside as prefs.json.broken by the first Save.
struct BadFile {
  // Becomes part of the gtest test name, so it may hold only letters and digits.
  const char* name;
  const char* content;  // null: a folder stands where the file should be
  const char* fault;
  // The values that must still be readable after loading, and again after Save and a reload. They
  // default to empty for files from which no value is expected.
  std::vector<std::pair<std::string, std::string>> keptTexts = {};
  std::vector<std::pair<std::string, int>> keptInts = {};
};

// A member whose value nests one level more than the readers take.
const std::string& NestedTooDeep() {
  // Static, because a BadFile row keeps only the pointer from c_str() and uses it long after this
  // call. The object itself is level 1, so 128 arrays inside it make 129.
  static const std::string text = R"({"name": "Ann", "deep": )" +
                                  std::string(engine::kJsonMaxDepth, '[') +
                                  std::string(engine::kJsonMaxDepth, ']') + "}";
  return text;
}

class PrefsBadFileTest : public PrefsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PrefsBadFileTest, WarnsOnceKeepsReadableValuesAndTheBrokenFile) {
  const BadFile& bad = GetParam();
  // For the folder case the file written inside makes the folder, and later proves that the folder
  // was moved whole.
  if (bad.content)
    WriteFile(file, bad.content);
  else
    WriteFile(file / "inside.txt", "kept");

  Prefs::UseFile(file);
  // Fatal on failure, because the next line reads the first entry.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(log.Contains(file.string()));
  EXPECT_TRUE(log.Contains(bad.fault)) << log.Lines()[0].text;
  for (const auto& [key, text] : bad.keptTexts) EXPECT_EQ(Prefs::GetString(key), text);
  for (const auto& [key, number] : bad.keptInts) EXPECT_EQ(Prefs::GetInt(key), number);
  EXPECT_FALSE(Prefs::HasKey("ratio"));

  // Until a Save the bad file stays as it is.
  const fs::path broken = folder / "prefs.json.broken";
  EXPECT_FALSE(fs::exists(broken));

  // Adds a change, so that Save has a reason to write.
  Prefs::SetInt("after", 1);
  ASSERT_TRUE(Prefs::Save());
  if (bad.content)
    EXPECT_EQ(ReadFile(broken), std::string(bad.content));
  else
    EXPECT_EQ(ReadFile(broken / "inside.txt"), "kept");

  Prefs::UseFile(file);
  // The new file holds the added value together with those rescued from the bad one.
  EXPECT_EQ(Prefs::GetInt("after"), 1);
  for (const auto& [key, text] : bad.keptTexts) EXPECT_EQ(Prefs::GetString(key), text);
  for (const auto& [key, number] : bad.keptInts) EXPECT_EQ(Prefs::GetInt(key), number);
  EXPECT_EQ(log.Lines().size(), 1u);  // the new file reads cleanly
}

// In WrongValueTypes 9999999999 is a whole number but above 2147483647, the largest 32-bit int, so
// it is dropped like the fraction 1.5; the warning names dropped keys in file order. A syntax
// fault or 1e400 spoils the whole parse instead, so those rows list no kept values.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsBadFileTest,
    ::testing::Values(
        BadFile{"NotJson", "hello world", "is not valid JSON", {}},
        BadFile{"Truncated", R"({"PlayerData": "{\"Money\":)", "is not valid JSON", {}},
        BadFile{"InvalidUtf8", "{\"name\": \"caf\xff\"}", "is not valid JSON", {}},
        BadFile{"Empty", "", "is empty", {}},
        BadFile{"NotAnObject", "[1, 2]", "does not hold a JSON object", {}},
        BadFile{"Folder", nullptr, "it is a folder", {}},
        BadFile{"NumberNoDoubleHolds", R"({"a": 1, "b": 1e400})", "is not valid JSON", {}},
        BadFile{"NestedTooDeep", NestedTooDeep().c_str(), "is nested deeper than 128 levels", {}},
        BadFile{"WrongValueTypes",
                R"({"name": "Ann", "level": 3, "ratio": 1.5, "flags": [1], "on": true,
                    "big": 9999999999, "none": null, "inner": {"a": 1}})",
                "dropped values that are neither text nor int: ratio, flags, on, big, none, inner",
                {{"name", "Ann"}},
                {{"level", 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What is not a regular file of a sane size is never opened for reading (a FIFO would block the
// start for ever, /dev/zero would be read without end): one warning, an empty store, and the
// first Save moves the thing aside whole and writes a regular file in its place.
TEST_F(PrefsTest, FilesThatAreNotPlainFilesAreMovedAsideUnread) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* fault;
  };
  const Case cases[] = {
      {"fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       "it is not a regular file"},
      {"link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       "it is not a regular file"},
      // Sparse: no disk space is used, the size alone refuses it.
      {"too large", [](const fs::path& at) {
         // Starts as a tiny file and is stretched to one byte past the limit.
         WriteFile(at, "{");
         fs::resize_file(at, engine::kJsonMaxFileBytes + 1);
       },
       "it is larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each row, so that no prefs.json.broken from the row before is in the way.
    ScratchFolder here;
    const fs::path prefs = here / "prefs.json";
    c.make(prefs);
    // symlink_status looks at the link itself, not its target. Comparing the type later shows that
    // the link was moved aside, not the device it points to.
    const fs::file_status before = fs::symlink_status(prefs);
    log.Clear();

    Prefs::UseFile(prefs);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains(c.fault)) << log.Lines()[0].text;

    Prefs::SetInt("after", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(prefs)));
    EXPECT_EQ(fs::symlink_status(here / "prefs.json.broken").type(), before.type());
    Prefs::UseFile(prefs);
    EXPECT_EQ(Prefs::GetInt("after"), 1);
    // Still the one warning from the first load: the regular file written by Save reads without
    // another.
    EXPECT_EQ(log.Lines().size(), 1u);
  }
}

TEST_F(PrefsTest, AKeyGivenTwiceCountsWithItsLastValue) {
  // The last value decides the type as well: "c" ends as an array and is dropped although it was 3
  // before, while "d" ends as a text and is kept, so the warning names "c" alone.
  WriteFile(file, R"({"a": 1, "b": "x", "a": 2, "c": 3, "c": [3], "d": [4], "d": "four"})");
  Prefs::UseFile(file);
  EXPECT_EQ(Prefs::GetInt("a"), 2);
  EXPECT_EQ(Prefs::GetString("b"), "x");
  EXPECT_FALSE(Prefs::HasKey("c"));
  EXPECT_EQ(Prefs::GetString("d"), "four");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("neither text nor int: c;")) << log.Lines()[0].text;
}

// A file of many keys reads in one pass; the warning about dropped ones stays one short line.
TEST_F(PrefsTest, ManyDroppedKeysAreCountedNotAllNamed) {
  std::string text = R"({"kept": 7)";
  // Makes 1000 array values, which are all dropped. The first key is 500 letters and a "0", the
  // others are k1, k2 and so on, so the warning must shorten a long name as well as a long list.
  for (int i = 0; i < 1000; ++i)
    text += ",\"" + std::string(i == 0 ? 500 : 1, 'k') + std::to_string(i) + "\": [" + std::to_string(i) + "]";
  WriteFile(file, text + "}");

  Prefs::UseFile(file);
  EXPECT_EQ(Prefs::GetInt("kept"), 7);
  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string& line = log.Lines()[0].text;
  EXPECT_TRUE(log.Contains("k1, k2, k3")) << line;
  // 1000 dropped keys less 988 leaves 12 that are named.
  EXPECT_TRUE(log.Contains(" and 988 more;")) << line;
  EXPECT_LT(line.size(), 400u) << line;
}

TEST_F(PrefsTest, BadFileIsNotOverwrittenWhenItCannotBeKept) {
  WriteFile(file, "hello");
  // A folder with a file in it cannot be replaced by renaming a file onto it, so the bad file
  // cannot be moved aside.
  WriteFile(folder / "prefs.json.broken" / "blocker", "x");  // the copy cannot take this place
  Prefs::UseFile(file);
  Prefs::SetInt("a", 1);

  // Save gives up before touching prefs.json, because writing it now would destroy the only copy
  // of the bad content. The new value stays in memory alone.
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_EQ(ReadFile(file), "hello");
}

}  // namespace

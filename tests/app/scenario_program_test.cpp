// `cafe --headless --scenario FILE`: its exit codes, its one line, the dump at exit and where the
// preferences live.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>

#include "app/scenario/GameVersion.h"
#include "app/scenario/PrefsFile.h"
#include "app/scenario/ScenarioProgram.h"
#include "platform/FileText.h"
#include "platform/Prefs.h"
#include "scenario_fixture.h"

namespace {

// Each test plays a scenario file through RunScenarioProgram inside the test process and checks
// the exit code, the captured output and the files left behind. Play puts the file in the test's
// folder, sets the two options every run needs and returns an Outcome. Other options are set on
// the shared member before Play and stay set for later calls, so a test that plays twice resets
// the engine and clears what it no longer wants. The command line test at the end only parses
// arguments and plays nothing.
class ScenarioProgramTest : public ScenarioTest {
 protected:
  struct Outcome {
    int code;
    std::string out, err;
  };
  // Wraps the text in a function that writes it, so both overloads share one path. The temporary
  // stream is closed at the end of its statement, before the program reads the file.
  Outcome Play(const std::string& text) {
    return Play([&text](const std::filesystem::path& file) { std::ofstream(file) << text; });
  }
  // `make` puts the scenario file in place.
  Outcome Play(const std::function<void(const std::filesystem::path&)>& make) {
    const auto file = dir_ / "scenario.json";
    make(file);
    options.headless = true;
    options.scenario = file;
    // The three callbacks build the scene, save the preferences and supply an empty JSON object.
    app::scenario::GameProcess process{[] { BuildScene(); }, [] { return engine::Prefs::Save(); },
                                       [] { return nlohmann::ordered_json::object(); }};
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = app::scenario::RunScenarioProgram(options, process);
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string err = ::testing::internal::GetCapturedStderr();
    return {code, out, err};
  }
  std::string File() const { return (dir_ / "scenario.json").string(); }

  app::Options options;
};

TEST_F(ScenarioProgramTest, ExitCodesAndTheirOneLine) {
  struct Case {
    std::string scenario;
    int code;
    std::string err;
  };
  // Code 0 is a pass, 1 a failed expectation or a file from another game version, and 2 a file
  // that cannot be read as a scenario. An empty err with code 2 means that only the start of the
  // line is checked, as the rest is the JSON library's wording.
  const Case cases[] = {
      {R"({"steps": [{"frames": 2}, {"tap": "Button"}]})", 0, ""},
      {R"({"steps": [{"frames": 2}, {"expect": {"path": "Board/Slot:1", "active": false}}]})", 1,
       "scenario: step 1 (expect): expected \"Board/Slot:1\" to be inactive, it is active\n"},
      {R"({"steps": [{"frames": 2}, {"jump": 1}]})", 2,
       "scenario: " + File() + ": steps[1]: no step kind among \"jump\" (the steps are: frames, seconds, tap, "
                               "drag, touches, focus, pause, until, expect, restart, clock, dump, pointer, window)\n"},
      {R"({"steps": [)", 2, ""},
      {R"({"version": "0.0.9", "steps": []})", 1,
       "scenario: " + File() + ": recorded by version 0.0.9 of the game; this is version " + app::kGameVersion + "\n"},
      {std::string(R"({"version": ")") + app::kGameVersion + R"(", "steps": []})", 0, ""},
  };
  for (const Case& c : cases) {
    // All cases run in one process, so each needs the engine cleared of the scene before it.
    engine::Reset();
    const Outcome outcome = Play(c.scenario);
    EXPECT_EQ(outcome.code, c.code) << c.scenario;
    if (c.code == 0) {
      EXPECT_THAT(outcome.out, ::testing::StartsWith("scenario: passed, ")) << c.scenario;
    }
    if (!c.err.empty()) {
      EXPECT_EQ(outcome.err, c.err) << c.scenario;
    } else if (c.code == 2) {
      EXPECT_THAT(outcome.err, ::testing::StartsWith("scenario: " + File() + ": not JSON: "));
    }
  }
}

// Hostile files: each exits 2 with one short line naming the file, instead of aborting, crashing
// on deep nesting or waiting for ever on a FIFO.
TEST_F(ScenarioProgramTest, FilesThatDoNotReadExitTwoWithOneShortLine) {
  // 100000 levels against a limit of 128, closed properly so that depth is the only fault in the
  // nesting.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* name;
    std::string text;  // empty: `make` puts the file there
    std::function<void(const std::filesystem::path&)> make;
    const char* why;
  };
  const Case cases[] = {
      {"number no double holds", R"({"steps": [{"frames": 1e400}]})", nullptr, "not JSON: "},
      {"deep value of a step", R"({"steps": [{"frames": )" + deep + "}]}", nullptr, "nested deeper than 128 levels"},
      {"deep record in the prefs", R"({"prefs": {"PlayerData": {"a": )" + deep + "}}}", nullptr,
       "nested deeper than 128 levels"},
      {"long value", R"({"seed": ")" + std::string(100000, 's') + R"("})", nullptr, "seed: needs a whole number"},
      {"fifo", "", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); },
       "cannot be read: it is not a regular file"},
      {"folder", "", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
       "cannot be read: it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Reset();
    // The cases share one path. A FIFO left there would block the next write or stop the folder
    // from being created, so whatever stands there goes first.
    std::filesystem::remove_all(dir_ / "scenario.json");
    // An empty std::function tests false, so the cases with nullptr are written from their text.
    const Outcome outcome = c.make ? Play(c.make) : Play(c.text);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_THAT(outcome.err, ::testing::StartsWith("scenario: " + File() + ": "));
    EXPECT_THAT(outcome.err, ::testing::HasSubstr(c.why));
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    // The bound matters for the 100000-character seed: the line may quote only a part of it.
    EXPECT_LT(outcome.err.size(), 300u) << outcome.err;
  }
}

TEST_F(ScenarioProgramTest, DumpsAtExitEvenAfterAFailure) {
  options.dump = dir_ / "end.json";
  // The expectation fails after three frames, so the run ends with code 1, yet the dump still
  // shows frame 3.
  const Outcome outcome = Play(R"({"steps": [{"frames": 3}, {"expect": {"log": "never"}}]})");
  EXPECT_EQ(outcome.code, 1);
  const auto text = engine::ReadFileText(options.dump);
  ASSERT_TRUE(text);
  EXPECT_EQ(nlohmann::ordered_json::parse(*text)["frame"], 3);
}

TEST_F(ScenarioProgramTest, ThePreferencesLiveInTheDataFolderOnlyWhenOneIsGiven) {
  options.dataDir = dir_ / "data";
  std::filesystem::create_directories(options.dataDir);
  // Coins is in both the file and the scenario, Kept only in the file. After the run Coins is the
  // scenario's 40 and Kept is still 1, so the scenario's preferences are laid over the stored ones
  // and saved back.
  std::ofstream(options.dataDir / "prefs.json") << R"({"Kept": 1, "Coins": 2})";
  EXPECT_EQ(Play(R"({"prefs": {"Coins": 40}, "steps": [{"frames": 1}]})").code, 0);
  EXPECT_EQ(app::scenario::ReadPrefsFile(options.dataDir / "prefs.json").dump(), R"({"Coins":40,"Kept":1})");

  // Without one, the player's own save (the default data folder) is never touched.
  engine::Reset();
  // The options still hold the folder from the first run, so it must be cleared to play without
  // one.
  options.dataDir.clear();
  const auto home = dir_ / "xdg";
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  // Checks that the default folder really moved under the test's own; otherwise the absence of
  // that folder after the run would prove nothing.
  ASSERT_EQ(app::DefaultDataDir(), home / "cafe");
  EXPECT_EQ(Play(R"({"prefs": {"Coins": 41}, "steps": [{"frames": 1}]})").code, 0);
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_FALSE(std::filesystem::exists(home));
}

TEST(ScenarioCommandLineTest, TheScenarioOptionsAndWhatTheyCannotGoWith) {
  app::Options options;
  std::string error;
  ASSERT_TRUE(app::ParseCommandLine({"--headless", "--scenario", "a.json", "--dump", "d.json"}, options, error)) << error;
  EXPECT_EQ(options.scenario, "a.json");
  EXPECT_EQ(options.dump, "d.json");
  // A fresh Options, because --record is refused together with the --headless that the first one
  // holds.
  app::Options windowed;
  ASSERT_TRUE(app::ParseCommandLine({"--record", "s.json", "--dump", "d.json"}, windowed, error)) << error;
  EXPECT_EQ(windowed.record, "s.json");

  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Conflicts between options and missing values. An empty argument counts as no value, just as an
  // option at the end of the line does.
  const Case cases[] = {
      {{"--scenario", "a.json"}, "--scenario plays headless: add --headless"},
      {{"--headless", "--scenario", "a.json", "--frames", "3"},
       "--frames cannot go with --scenario: the scenario's steps say how long it runs"},
      {{"--headless", "--record", "s.json"}, "--record needs the window: it cannot go with --headless"},
      {{"--headless", "--scenario"}, "--scenario needs a value"},
      {{"--dump", ""}, "--dump needs a value"},
  };
  for (const Case& c : cases) {
    app::Options refused;
    EXPECT_FALSE(app::ParseCommandLine(c.args, refused, error)) << c.args[0];
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace

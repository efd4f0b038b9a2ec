// The log: which lines reach stderr, sinks that come and go while a line is handed out, and the
// log file (rotation, the line format, buffering, files that cannot be written).
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/Log.h"
#include "platform/LogFile.h"
#include "services_fixture.h"

namespace {

using engine::Log;
using engine::LogFile;
using engine::LogLevel;
using services_test::ReadFile;
using services_test::ScratchFolder;
using services_test::ServicesTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Checks which log lines reach stderr and how sinks behave. The echo settings outlive a test, so
// TearDown puts them back to warnings and above with the echo off.
class LogEchoTest : public ServicesTest {
 protected:
  void TearDown() override {
    Log::EchoLevel(LogLevel::Warning);
    Log::EchoToStderr(false);
    ServicesTest::TearDown();
  }

  // What one line of each level puts on stderr.
  static std::string EchoOfEachLevel() {
    ::testing::internal::CaptureStderr();
    Log::Message("a message");
    Log::Warning("a warning");
    Log::Error("an error");
    // Ends the capture begun above. gtest allows one stderr capture at a time, so each must be
    // closed before the next row starts another.
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(LogEchoTest, StderrShowsWarningsAndErrorsUnlessToldToShowAllOrNone) {
  struct Case {
    const char* what;
    bool echo;
    LogLevel lowest;
    const char* stderrText;
  };
  // A plain message carries no prefix, unlike the other two levels. The muted row asks for the
  // lowest level to show that the on/off switch wins over it.
  const Case cases[] = {
      {"by default", true, LogLevel::Warning, "warning: a warning\nerror: an error\n"},
      {"verbose", true, LogLevel::Message, "a message\nwarning: a warning\nerror: an error\n"},
      {"errors only", true, LogLevel::Error, "error: an error\n"},
      {"muted", false, LogLevel::Message, ""},
  };
  for (const Case& c : cases) {
    Log::EchoToStderr(c.echo);
    Log::EchoLevel(c.lowest);
    // Cleared for each row, so that the count of 3 covers this row's lines alone.
    log.Clear();
    EXPECT_EQ(EchoOfEachLevel(), c.stderrText) << c.what;
    EXPECT_EQ(log.Lines().size(), 3u) << c.what << ": the sinks hear every line whatever stderr shows";
  }
}

TEST_F(LogEchoTest, ASinkMayRemoveItselfAndAddAnotherWhileALineIsHandedOut) {
  std::vector<std::string> first, second, added;
  int firstId = 0, addedId = 0;
  // firstId is captured by reference since it is assigned only after AddSink returns. On "one"
  // this sink records the line, removes itself and adds another; on "two" it is gone and the added
  // one hears its first line.
  firstId = Log::AddSink([&](const engine::LogLine& line) {
    first.push_back(line.text);
    Log::RemoveSink(firstId);
    addedId = Log::AddSink([&](const engine::LogLine& later) { added.push_back(later.text); });
  });
  const int secondId = Log::AddSink([&](const engine::LogLine& line) { second.push_back(line.text); });
  Log::Message("one");
  Log::Message("two");
  EXPECT_THAT(first, ElementsAre("one")) << "removed while it ran";
  EXPECT_THAT(second, ElementsAre("one", "two")) << "the sink after it still heard the line";
  EXPECT_THAT(added, ElementsAre("two")) << "a sink added during a line hears the next one";
  // The sinks hold references to the local vectors, so they have to be gone before the test
  // returns.
  Log::RemoveSink(secondId);
  Log::RemoveSink(addedId);
  Log::Message("three");
  EXPECT_THAT(second, ElementsAre("one", "two"));
  EXPECT_THAT(added, ElementsAre("two"));
}

// Gives each test a log path in a scratch folder of its own; the "data" folder in it does not
// exist until Open or the test makes it.
class LogFileTest : public ServicesTest {
 protected:
  std::string Text(const std::filesystem::path& file) { return ReadFile(file).value_or("<missing>"); }

  // Declared before path, whose initialiser uses it: members are initialised in the order of their
  // declaration.
  ScratchFolder folder;
  const std::filesystem::path path = folder / "data" / "cafe.log";
};

TEST_F(LogFileTest, EachRunStartsAFreshFileAndKeepsTheLastRunsBesideIt) {
  std::string error;
  for (const char* run : {"first run", "second run", "third run"}) {
    // The file closes at the end of each pass, which ends one run. The next Open moves cafe.log to
    // cafe.log.1, replacing what was there: after three runs the third is in cafe.log, the second
    // in cafe.log.1 and the first is gone.
    LogFile file;
    ASSERT_TRUE(file.Open(path, error)) << error;
    Log::Message(run);
  }
  EXPECT_THAT(Text(path), HasSubstr("third run"));
  EXPECT_THAT(Text(path), Not(HasSubstr("second run")));
  EXPECT_THAT(Text(folder / "data" / "cafe.log.1"), HasSubstr("second run"));
  EXPECT_THAT(Text(folder / "data" / "cafe.log.1"), Not(HasSubstr("first run"))) << "one old run is kept";
}

TEST_F(LogFileTest, LinesCarryTheirTimeAndLevel) {
  std::string error;
  {
    // The inner block closes the file before it is read back, so no line is still waiting in the
    // buffer.
    LogFile file;
    ASSERT_TRUE(file.Open(path, error)) << error;
    Log::Message("Window: 1280x720");
    Log::Warning("Hero: no patience bar");
    Log::Error("Sprite \"ghost\": cannot draw its picture");
  }
  std::istringstream lines(Text(path));
  std::vector<std::string> read;
  for (std::string line; std::getline(lines, line);) read.push_back(line);
  // Three lines were logged; the fourth is the heading that Open writes first.
  ASSERT_EQ(read.size(), 4u) << Text(path);
  EXPECT_THAT(read[0], StartsWith("Log started 2"));
  const std::string texts[] = {"Window: 1280x720", "warning: Hero: no patience bar",
                               "error: Sprite \"ghost\": cannot draw its picture"};
  for (size_t i = 0; i < 3; ++i) {
    const std::string& line = read[i + 1];
    ASSERT_GT(line.size(), 11u);
    // A line is ten characters of time, one separator and then the text, which therefore starts at
    // index 11.
    EXPECT_EQ(line.substr(11), texts[i]);
    // Starts below zero, so a time that does not parse also fails the check that follows.
    double seconds = -1.0;
    EXPECT_NO_THROW(seconds = std::stod(line.substr(0, 10))) << line;
    EXPECT_GE(seconds, 0.0) << line;
    EXPECT_LT(seconds, 60.0) << line;
  }
}

TEST_F(LogFileTest, MessagesWaitInTheBufferAWarningOrASecondWritesThemOut) {
  std::string error;
  LogFile file;
  ASSERT_TRUE(file.Open(path, error)) << error;
  Log::Message("quiet line");
  file.FlushIfDue();
  EXPECT_THAT(Text(path), Not(HasSubstr("quiet line"))) << "buffered: not a second old yet";
  // A warning empties the whole buffer, not just its own line, which keeps the lines on disk in
  // the order they were logged.
  Log::Warning("loud line");
  EXPECT_THAT(Text(path), HasSubstr("quiet line\n")) << "a warning writes out what waits before it";
  EXPECT_THAT(Text(path), HasSubstr("warning: loud line\n"));

  Log::Message("late line");
  // Waits 50 ms past the interval so that the flush is surely due. FlushIfDue has to be called for
  // it: the test relies on no writing in the background.
  std::this_thread::sleep_for(LogFile::kFlushInterval + std::chrono::milliseconds(50));
  file.FlushIfDue();
  EXPECT_THAT(Text(path), HasSubstr("late line\n")) << "a quiet second ends on disk";

  Log::Message("last line");
  file.Close();
  EXPECT_THAT(Text(path), HasSubstr("last line\n")) << "closing writes out the rest";
  Log::Message("after closing");
  EXPECT_THAT(Text(path), Not(HasSubstr("after closing")));
}

TEST_F(LogFileTest, AFullBufferIsWrittenOutBeforeItOverflows) {
  std::string error;
  LogFile file;
  ASSERT_TRUE(file.Open(path, error)) << error;
  const std::string line(200, 'x');
  // Ten lines more than fill the buffer, so it has to be written out at least once. With a buffer
  // of 65536 bytes this would be 327 + 10 = 337 lines, or 67400 bytes of text alone.
  const size_t lines = LogFile::kBufferBytes / line.size() + 10;
  for (size_t i = 0; i < lines; ++i) Log::Message(line);
  const size_t onDisk = Text(path).size();
  EXPECT_GT(onDisk, LogFile::kBufferBytes / 2) << "written out on the way";
  // The 12 bytes are the 11 before the text and the line break. Less than the full total on disk
  // means that some lines still wait in the buffer.
  EXPECT_LT(onDisk, lines * (line.size() + 12)) << "but not line by line";
  file.Close();
  const std::string all = Text(path);
  // The extra line is the heading.
  EXPECT_EQ(static_cast<size_t>(std::count(all.begin(), all.end(), '\n')), lines + 1) << "every line, once";
}

TEST_F(LogFileTest, AFileThatCannotBeMadeIsRefusedWithTheReason) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    const char* reason;
  };
  const std::filesystem::path data = folder / "data";
  const Case cases[] = {
      {"the data folder is a file", [&] { services_test::WriteFile(data, "not a folder"); },
       "Log: cannot make the folder"},
      {"the last run's name is taken by a folder",
       [&] {
         // A file cannot be renamed onto a folder, so the last run's log has nowhere to go.
         services_test::WriteFile(data / "cafe.log", "last run\n");
         services_test::WriteFile(data / "cafe.log.1" / "keep", "x");
       },
       "Log: cannot keep the last run's log as"},
      {"the log's name is taken by a folder",
       [&] {
         // A folder could be renamed onto an empty folder; the file "keep" inside the target makes
         // that rename fail.
         services_test::WriteFile(data / "cafe.log" / "keep", "x");
         services_test::WriteFile(data / "cafe.log.1" / "keep", "x");
       },
       "Log: cannot keep the last run's log as"},
  };
  for (const Case& c : cases) {
    // Removes what the row before left in the way, so each row meets only its own obstacle.
    std::filesystem::remove_all(data);
    c.prepare();
    LogFile file;
    std::string error;
    EXPECT_FALSE(file.Open(path, error)) << c.what;
    EXPECT_THAT(error, HasSubstr(c.reason)) << c.what;
    EXPECT_THAT(error, HasSubstr("on stderr only")) << c.what;
    EXPECT_FALSE(file.isOpen()) << c.what;
    // Logged while the refused LogFile still exists, to show that a failed Open leaves it harmless
    // to the log.
    Log::Message("goes nowhere");  // and nothing breaks
  }
  EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty()) << "the caller says it, once";
}

// A write that fails (here: past a file size limit of 4 KiB) warns once and the file takes no
// more lines. Run in a child process: the limit is the process's. Exits 0 when it went so.
[[noreturn]] void WriteUntilTheLimitStopsIt(const std::filesystem::path& path) {
  // By default this signal ends the process; ignored, the write past the limit returns an error
  // that LogFile can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit small{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &small);
  engine::LogCapture seen;
  LogFile file;
  std::string error;
  if (!file.Open(path, error)) std::exit(2);
  // Warnings are written out at once, so the limit is met on the way: a line takes 11 + 9 + 100 +
  // 1 = 121 bytes, and about 33 of the 200 fit into 4096.
  for (int i = 0; i < 200; ++i) Log::Warning(std::string(100, 'w'));
  // Exit code 0 needs exactly one warning about the write and a closed file; 1 means that either
  // failed, and 2 above means that the log never opened.
  std::exit(seen.Count("Log: cannot write") == 1 && !file.isOpen() ? 0 : 1);
}

TEST_F(LogFileTest, AWriteThatFailsWarnsOnceAndTheRunGoesOn) {
  EXPECT_EXIT(WriteUntilTheLimitStopsIt(path), ::testing::ExitedWithCode(0), "");
}

}  // namespace

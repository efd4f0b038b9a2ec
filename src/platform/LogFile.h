#pragma once
// LogFile: every line of the log (Log.h), kept in a file, such as "cafe.log" in the player's data
// folder.
//
//   LogFile file;
//   std::string error;
//   if (!file.Open(dataDir / "cafe.log", error)) Log::Warning(error);   // the run goes on
//
// Open makes the folder when needed, keeps the previous run's file as "cafe.log.1" (in place of
// the one before it), starts the file afresh with a line saying when, and listens to the log
// until Close (or destruction). Each line reads "<seconds since Open> <level prefix><text>":
//
//   Log started 2026-01-05 09:00:00
//      0.012 Window: 1280x720, drawn by opengl
//     41.530 warning: Hero: no patience bar ...
//
// Lines are buffered and written out when the buffer is full, at once for a warning or an error,
// when a line comes a second or more after the last write-out, at FlushIfDue (called every
// frame, so a quiet second still ends on disk) and at Close. A write that fails warns once (on
// stderr, like every warning) and the file takes no more lines; the game goes on.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Log.h"

namespace engine {

class LogFile {
 public:
  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // False, with the reason in `error`, when the file cannot be made or written.
  bool Open(const std::filesystem::path& file, std::string& error);
  void Close();
  bool isOpen() const { return file_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

  void Write(const LogLine& line);
  void Flush();
  // Writes out what is buffered when the last write-out is a second old or more.
  void FlushIfDue();

  // The buffer's size: a full buffer is written out before the next line.
  static constexpr size_t kBufferBytes = 64 * 1024;
  static constexpr std::chrono::milliseconds kFlushInterval{1000};

 private:
  using Clock = std::chrono::steady_clock;
  // Stops taking lines after a failed write, and says so once.
  void Fail(const std::string& why);

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::string buffer_;
  Clock::time_point opened_;
  Clock::time_point flushed_;
  int sink_ = 0;
};

}  // namespace engine

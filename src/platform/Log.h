#pragma once
// The debug log: plain text lines at three levels. Every line goes to every registered sink (the
// log file, LogFile.h; the scenario runner's history; a test's LogCapture) and, when it is at
// least the echo level, to stderr: warnings and errors by default ("warning: ...", "error: ..."),
// every line when asked for (`cafe --verbose`), none when muted (the tests assert on what they
// capture instead).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Message(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Returns an id for RemoveSink. A sink may add or remove sinks while it is called; one added
  // then first hears the next line.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Lines of `lowest` and above are echoed to stderr (Warning unless changed).
  static void EchoLevel(LogLevel lowest);
  // False mutes the echo altogether; true brings it back at its level.
  static void EchoToStderr(bool echo);
  // "warning: " and "error: ", nothing for a message: how stderr and the log file mark a line.
  static std::string_view Prefix(LogLevel level);
};

// Collects every line written while it exists.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  // Lines of one level, text only.
  std::vector<std::string> Texts(LogLevel level) const;
  // True when some line (of any level) contains the fragment.
  bool Contains(std::string_view fragment) const;
  // Number of lines (of any level) containing the fragment.
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_id_;
};

}  // namespace engine

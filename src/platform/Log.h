#pragma once
// The debug log: plain text lines at three levels. Lines go to stderr (unless muted) and to every
// registered sink; tests attach a LogCapture and assert on the exact lines the game writes.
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

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Lines are echoed to stderr by default; tests usually mute the echo.
  static void EchoToStderr(bool echo);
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

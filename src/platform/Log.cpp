/*
 * Fans each log line out to stderr and to the registered sinks, all through Log::Write. The
 * process-wide state holds the sinks, the next id and the echo flag. LogCapture is itself a sink:
 * it registers on construction, stores lines, and unregisters on destruction.
 */
#include "platform/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::map<int, Log::Sink> sinks;
  int next_id = 1;
  bool echo = true;
};

// Built on first use, so logging also works from other static initialisers.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.echo) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (state.sinks.empty()) return;
  LogLine line{level, std::string(text)};
  // A sink may remove itself while being called: iterate over a copy.
  auto sinks = state.sinks;
  // Sinks run in id order; one removed during this loop still receives the current line.
  for (auto& [id, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  int id = state.next_id++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

void Log::EchoToStderr(bool echo) { State().echo = echo; }

LogCapture::LogCapture()
    : sink_id_(Log::AddSink([this](const LogLine& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sink_id_); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& line : lines_)
    if (line.level == level) out.push_back(line.text);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a fragment appearing twice in one line adds 1.
int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine

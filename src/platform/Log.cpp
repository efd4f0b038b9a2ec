#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>

namespace engine {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
  bool removed = false;  // while lines were being handed out; dropped afterwards
};

struct LogState {
  // A deque: a sink added while another runs leaves the running one where it is.
  std::deque<SinkEntry> sinks;
  int next_id = 1;
  int dispatching = 0;  // Write calls under way (a sink may log, too)
  bool removed = false;  // entries emptied during a dispatch, to drop afterwards
  bool echo = true;
  LogLevel echo_level = LogLevel::Warning;
};

// Built on first use, so logging also works from other static initialisers.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

std::string_view Log::Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.echo && level >= state.echo_level) {
    const std::string_view prefix = Prefix(level);
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
                 static_cast<int>(text.size()), text.data());
  }
  if (state.sinks.empty()) return;
  const LogLine line{level, std::string(text)};
  ++state.dispatching;
  // By index: a sink may add sinks (heard from the next line on) or remove them (marked).
  const size_t count = state.sinks.size();
  for (size_t i = 0; i < count; ++i)
    if (!state.sinks[i].removed) state.sinks[i].sink(line);
  if (--state.dispatching == 0 && state.removed) {
    std::erase_if(state.sinks, [](const SinkEntry& entry) { return entry.removed; });
    state.removed = false;
  }
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  const int id = state.next_id++;
  state.sinks.push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  const auto found = std::find_if(state.sinks.begin(), state.sinks.end(), [id](const SinkEntry& entry) {
    return entry.id == id && !entry.removed;
  });
  if (found == state.sinks.end()) return;
  if (state.dispatching > 0) {
    found->removed = true;
    state.removed = true;
  } else {
    state.sinks.erase(found);
  }
}

void Log::EchoLevel(LogLevel lowest) { State().echo_level = lowest; }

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

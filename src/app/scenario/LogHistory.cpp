/*
 * Collects lines through a log sink that lives exactly as long as the object.
 */
#include "app/scenario/LogHistory.h"

namespace app::scenario {

// The sink keeps `this`, so the destructor must remove it. lines_ is declared before sink_ and
// thus exists before a line can arrive.
LogHistory::LogHistory()
    : sink_(engine::Log::AddSink([this](const engine::LogLine& line) { lines_.push_back(line); })) {}

LogHistory::~LogHistory() { engine::Log::RemoveSink(sink_); }

// The pointer leads into lines_ and may dangle once another line is logged.
const engine::LogLine* LogHistory::Find(std::string_view fragment) const {
  for (const engine::LogLine& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return &line;
  return nullptr;
}

}  // namespace app::scenario

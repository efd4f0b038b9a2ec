#pragma once
// Every log line written while it exists, in order: what the scenario's log conditions search
// and what the state dump hands out.
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace app::scenario {

class LogHistory {
 public:
  LogHistory();
  ~LogHistory();
  LogHistory(const LogHistory&) = delete;
  LogHistory& operator=(const LogHistory&) = delete;

  const std::vector<engine::LogLine>& Lines() const { return lines_; }
  // The first line containing `fragment`, or null.
  const engine::LogLine* Find(std::string_view fragment) const;

 private:
  std::vector<engine::LogLine> lines_;
  int sink_;
};

}  // namespace app::scenario

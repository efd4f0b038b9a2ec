#pragma once
// The analytics service as the platform offers it: custom events, each a name and an optional
// object of named values.
//
//   AnalyticsService::Send("LevCompl_0_3");
//   AnalyticsService::Send("Level complete", {{"Level0", 3}});
//
// This build has no analytics backend: every event becomes one log line, "Analytics: <name>" or
// "Analytics: <name> (<key> = <value>, ...)" (texts unquoted, other values as JSON), and goes to
// every listener (the state dump lists the events a run sent). Like log sinks, listeners stay
// through engine::Reset.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct AnalyticsEvent {
  std::string name;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

class AnalyticsService {
 public:
  using Listener = std::function<void(const AnalyticsEvent&)>;

  static void Send(std::string name,
                   nlohmann::ordered_json values = nlohmann::ordered_json::object());

  // Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

}  // namespace engine

/*
 * Writes each event to the log, then hands it to the registered listeners in the order of their
 * ids.
 */
#include "platform/AnalyticsService.h"

#include <map>

#include "platform/Log.h"

namespace engine {
namespace {

std::map<int, AnalyticsService::Listener>& Listeners() {
  // Allocated and never freed, so the map can still be used while other statics are destroyed at
  // exit.
  static auto& listeners = *new std::map<int, AnalyticsService::Listener>();
  return listeners;
}

std::string LogText(const AnalyticsEvent& event) {
  std::string text = "Analytics: " + event.name;
  if (!event.values.is_object() || event.values.empty()) return text;
  std::string values;
  for (const auto& [key, value] : event.values.items())
    values += (values.empty() ? "" : ", ") + key + " = " +
              (value.is_string() ? value.get<std::string>()
                                 : value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  return text + " (" + values + ")";
}

}  // namespace

void AnalyticsService::Send(std::string name, nlohmann::ordered_json values) {
  const AnalyticsEvent event{std::move(name), std::move(values)};
  Log::Message(LogText(event));
  // Walks a copy, so a listener may add or remove listeners during the call; one removed midway
  // still gets this event.
  for (const auto& [id, listener] : std::map<int, Listener>(Listeners())) listener(event);
}

int AnalyticsService::AddListener(Listener listener) {
  // Ids count up from 1 and are not reused after a removal.
  static int last = 0;
  Listeners().emplace(++last, std::move(listener));
  return last;
}

void AnalyticsService::RemoveListener(int id) { Listeners().erase(id); }

}  // namespace engine

/*
 * Writes the tally as JSON; kNames follows the values of VisitorKind, so the two must change
 * together.
 */
#include "app/bot/VisitorTally.h"

namespace bot {

nlohmann::ordered_json VisitorTally::ToJson() const {
  static constexpr const char* kNames[] = {"bum", "cat", "bird", "spider"};
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < kinds.size(); ++i)
    out[kNames[i]] = {{"seen", kinds[i].seen}, {"dealt", kinds[i].dealt}};
  return out;
}

}  // namespace bot

#pragma once
// What the game did besides writing log lines, noted while this exists, for the state dump: the
// sounds started (AudioSource::AddStartListener), the achievement events (each delivery of a
// channel of AchievementController::Instate(); the history subscribes to the live controller's
// channels at the start of every frame) and the analytics events sent (AnalyticsService).
//
// Each list is JSON, oldest first:
//   sounds        {"clip": NAME, "object": PATH of the source's object, "loop": bool,
//                  "oneShot": bool}
//   achievements  {"event": number of the EventAchievementType, "name": its name}
//   analytics     {"name": NAME, "values": {KEY: VALUE, ...}}
#include <cstddef>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/achievements/AchievementController.h"
#include "platform/Ref.h"

namespace app::scenario {

class GameEventHistory {
 public:
  GameEventHistory();
  ~GameEventHistory();
  GameEventHistory(const GameEventHistory&) = delete;
  GameEventHistory& operator=(const GameEventHistory&) = delete;

  const std::vector<nlohmann::ordered_json>& Sounds() const { return sounds_; }
  const std::vector<nlohmann::ordered_json>& Achievements() const { return achievements_; }
  const std::vector<nlohmann::ordered_json>& Analytics() const { return analytics_; }

 private:
  // Subscribes to every channel of the live controller not subscribed to yet.
  void WatchAchievements();
  void Unwatch();

  std::vector<nlohmann::ordered_json> sounds_, achievements_, analytics_;
  int soundListener_ = 0, analyticsListener_ = 0, frameHook_ = 0;
  engine::Ref<AchievementController> watched_;
  std::set<const void*> channels_;  // of watched_, subscribed to
};

}  // namespace app::scenario

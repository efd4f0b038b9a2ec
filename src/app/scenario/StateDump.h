#pragma once
// The state dump: the game's state as one JSON object, for scenario files ({"dump": FILE}) and
// `--dump FILE` at exit.
//
//   "frame", "time", "unscaledTime", "timeScale"   engine::Time now
//   "clock"       the local clock ("2026-12-23T09:00:00")
//   "scene"       the active scene
//   "player"      the progress record in its stored JSON form
//   "prefs"       every preference, key -> int or text
//   "day"         the day being played, as IngameProcessController keeps it (its last values
//                 between café scenes): {"type": DayType (0 Common, 1 Tutorial), "phase": DayState
//                 (0 StartWindow, 1 Gameplay, 2 EndWindow)}
//   "log"         the lines written since the previous dump: [{"level": "message" | "warning" |
//                 "error", "text": ...}]
//   "sounds", "achievements", "analytics"
//                 the sounds started, achievement events delivered and analytics events sent
//                 since the previous dump, oldest first (GameEventHistory.h)
//   "objects"     every object under the PATH roots (ObjectPath.h), depth first, by PATH:
//                 {"active": in the hierarchy, "position": world [x, y, z], "scale": local
//                  [x, y, z], "components": {TYPE: {"enabled": ..., field: value, ...}}} with the
//                 fields of the component registry (ComponentRegistry::Dump); a type an object
//                 holds twice appears as "TYPE", "TYPE:1", ...
//
// To list every preference the store is saved and its file read (PrefsFile.h). The sounds and
// events are noted from the dump's construction on.
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scenario/GameEventHistory.h"
#include "app/scenario/LogHistory.h"

namespace app::scenario {

class StateDump {
 public:
  StateDump(const LogHistory& log, std::filesystem::path prefsFile,
            std::function<nlohmann::ordered_json()> player);

  nlohmann::ordered_json Take();
  // Take(), written to `file` (2-space indented). False, with the reason, when it cannot be.
  bool Write(const std::filesystem::path& file, std::string& error);

 private:
  const LogHistory& log_;
  std::filesystem::path prefsFile_;
  std::function<nlohmann::ordered_json()> player_;
  GameEventHistory events_;
  std::size_t logTaken_ = 0, soundsTaken_ = 0, achievementsTaken_ = 0, analyticsTaken_ = 0;
};

}  // namespace app::scenario

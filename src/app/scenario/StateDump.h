#pragma once
// The state dump: the game's state as one JSON object, for scenario files ({"dump": FILE}) and
// `--dump FILE` at exit.
//
//   "frame", "time", "unscaledTime", "timeScale"   engine::Time now
//   "clock"       the local clock ("2026-12-23T09:00:00")
//   "scene"       the active scene
//   "player"      the progress record in its stored JSON form
//   "prefs"       every preference, key -> int or text
//   "log"         the lines written since the previous dump: [{"level": "message" | "warning" |
//                 "error", "text": ...}]
//   "objects"     every object under the PATH roots (ObjectPath.h), depth first, by PATH:
//                 {"active": in the hierarchy, "position": world [x, y, z],
//                  "components": {TYPE: {"enabled": ..., field: value, ...}}} with the fields
//                 of the component registry (ComponentRegistry::Dump); a type an object holds
//                 twice appears as "TYPE", "TYPE:1", ...
//
// To list every preference the store is saved and its file read (PrefsFile.h).
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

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
  std::size_t logTaken_ = 0;
};

}  // namespace app::scenario

/*
 * Gathers a snapshot of the running game into one JSON value and writes it to a file. Take fills
 * the sections in a fixed order and uses the helpers above it for the object tree and the event
 * lists. Log, sounds, achievements and analytics are incremental: a counter per list marks how far
 * earlier calls got, so two calls in a row do not report the same entry twice. Write goes through
 * Take and therefore moves those counters too.
 */
#include "app/scenario/StateDump.h"

#include <fstream>
#include <map>
#include <string_view>

#include "app/scenario/LocalTime.h"
#include "app/scenario/ObjectPath.h"
#include "app/scenario/PrefsFile.h"
#include "day/IngameProcessController.h"
#include "platform/ComponentRegistry.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace app::scenario {
namespace {

using Json = nlohmann::ordered_json;

const char* LevelName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Warning: return "warning";
    case engine::LogLevel::Error: return "error";
    default: return "message";
  }
}

Json Components(const engine::GameObject& object) {
  Json out = Json::object();
  std::map<std::string, int> seen;
  for (const engine::Component* component : object.components()) {
    Json fields = engine::ComponentRegistry::Dump(*component);
    std::string key = fields["type"].get<std::string>();
    // The count is kept under the bare type, before the suffix is added, so a third "T" becomes
    // "T:2" and not "T:1:1".
    if (const int n = seen[key]++; n > 0) key += ":" + std::to_string(n);
    fields.erase("type");
    out[key] = std::move(fields);
  }
  return out;
}

// Each object's PATH is its parent's and one segment, so a deep tree dumps in linear time.
void AddObjects(const std::vector<engine::GameObject*>& level, const std::string& parentPath, Json& out) {
  // Needs two passes: the first of several namesakes already carries an index, so the totals must
  // be known before any path is built. Siblings A, B, A become "A:0", "B", "A:1".
  std::map<std::string_view, int> total, seen;
  for (const engine::GameObject* object : level) ++total[object->name()];
  for (const engine::GameObject* object : level) {
    const int index = seen[object->name()]++;
    std::string path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
    if (total[object->name()] > 1) path += ":" + std::to_string(index);
    const engine::Vec3 p = object->position();
    const engine::Vec3 s = object->localScale();
    Json entry = {{"active", object->activeInHierarchy()},
                  {"position", {engine::detail::FloatJson(p.x), engine::detail::FloatJson(p.y),
                                engine::detail::FloatJson(p.z)}},
                  {"scale", {engine::detail::FloatJson(s.x), engine::detail::FloatJson(s.y),
                             engine::detail::FloatJson(s.z)}},
                  {"components", Components(*object)}};
    // Stored before the recursion because ordered_json keeps insertion order; this puts a parent
    // ahead of its children.
    out[path] = std::move(entry);
    AddObjects(object->children(), path, out);
  }
}

// The entries of `all` from `taken` on; `taken` moves to the end.
Json Since(const std::vector<Json>& all, std::size_t& taken) {
  Json out = Json::array();
  for (std::size_t i = taken; i < all.size(); ++i) out.push_back(all[i]);
  taken = all.size();
  return out;
}

}  // namespace

// Keeps a reference to `log`, which must outlive this object. The counters start at 0, so the
// first dump includes lines logged before construction.
StateDump::StateDump(const LogHistory& log, std::filesystem::path prefsFile,
                     std::function<nlohmann::ordered_json()> player)
    : log_(log), prefsFile_(std::move(prefsFile)), player_(std::move(player)) {}

nlohmann::ordered_json StateDump::Take() {
  Json out;
  out["frame"] = engine::Time::frameCount();
  out["time"] = engine::detail::FloatJson(engine::Time::time());
  out["unscaledTime"] = engine::detail::FloatJson(engine::Time::unscaledTime());
  out["timeScale"] = engine::detail::FloatJson(engine::Time::timeScale());
  out["clock"] = LocalTimeText(engine::Clock::Now());
  out["scene"] = engine::SceneManager::ActiveSceneName();
  out["player"] = player_ ? player_() : Json();
  // Must come before the read below, which sees the file and not the values in memory.
  engine::Prefs::Save();
  out["prefs"] = ReadPrefsFile(prefsFile_);

  out["day"] = {{"type", static_cast<int>(IngameProcessController::DayType())},
                {"phase", static_cast<int>(IngameProcessController::DayState())}};

  Json lines = Json::array();
  const auto& all = log_.Lines();
  // The counter is an index into the history, so it holds as long as entries are only appended.
  for (std::size_t i = logTaken_; i < all.size(); ++i)
    lines.push_back({{"level", LevelName(all[i].level)}, {"text", all[i].text}});
  logTaken_ = all.size();
  out["log"] = std::move(lines);
  out["sounds"] = Since(events_.Sounds(), soundsTaken_);
  out["achievements"] = Since(events_.Achievements(), achievementsTaken_);
  out["analytics"] = Since(events_.Analytics(), analyticsTaken_);

  Json objects = Json::object();
  AddObjects(PathRoots(), "", objects);
  out["objects"] = std::move(objects);
  return out;
}

bool StateDump::Write(const std::filesystem::path& file, std::string& error) {
  // Invalid UTF-8 in names or log text is replaced instead of making dump() throw.
  const std::string text = Take().dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so the test below also catches a write that fails this late.
  out.close();
  if (!out) {
    error = "cannot write the dump " + file.string();
    return false;
  }
  return true;
}

}  // namespace app::scenario

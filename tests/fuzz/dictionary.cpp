// Harness: the stored form of SerializableDictionary (the progress record's upgrade maps) and its
// authored plain form, for text keys and int, float and bool values. A map that reads must
// enumerate its Count entries, find each by its key, take a new key and give it back, and store
// a form that reads back to the same form.
#include <cstring>
#include <optional>

#include "FuzzHarness.h"
#include "data/SerializableDictionary.h"
#include "platform/JsonLimits.h"

namespace {

using Json = nlohmann::ordered_json;

template <class V>
bool Same(const V& a, const V& b) {
  if constexpr (std::is_same_v<V, float>) return std::memcmp(&a, &b, sizeof a) == 0;
  else return a == b;
}

template <class V>
void CheckMap(SerializableDictionary<std::string, V>& map, const char* form) {
  using Map = SerializableDictionary<std::string, V>;
  const std::string what = std::string("a map read from its ") + form + " form ";
  int entries = 0;
  for (const auto& [key, value] : map) {
    ++entries;
    V found{};
    if (!map.TryGetValue(key, found) || !Same(found, value)) fuzz::Finding(what + "does not find one of its keys");
  }
  if (entries != map.Count()) fuzz::Finding(what + "enumerates another count than Count()");

  std::string added = "fuzz";
  while (map.ContainsKey(added)) added += "+";
  map.Add(added, V{});
  if (!map.ContainsKey(added) || map.Count() != entries + 1) fuzz::Finding(what + "does not take a new key");
  map.Remove(added);
  if (map.ContainsKey(added) || map.Count() != entries) fuzz::Finding(what + "does not give a key back");

  const Json stored = map.ToJson();
  Map again;
  std::string error;
  if (!Map::FromJson(stored, again, error)) fuzz::Finding(what + "stores a form that does not read: " + error);
  if (again.ToJson() != stored) fuzz::Finding(what + "stores a form that reads back to another");
}

template <class V>
void Read(const Json& json) {
  using Map = SerializableDictionary<std::string, V>;
  std::string error;
  Map stored;
  if (Map::FromJson(json, stored, error)) CheckMap(stored, "stored");
  std::vector<std::pair<std::string, V>> entries;
  Map::ReadStoredEntries(json, entries, error);
  Map plain;
  if (json.is_object() && Map::FromPlainJson(json, plain, error)) CheckMap(plain, "plain");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::optional<Json> json = engine::ParseJsonText<Json>(fuzz::Text(data, size), error);
  if (!json) return 0;
  Read<int>(*json);
  Read<float>(*json);
  Read<bool>(*json);
  return 0;
}

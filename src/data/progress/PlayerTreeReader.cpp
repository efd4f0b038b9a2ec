#include "data/progress/PlayerTreeReader.h"

#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/progress/PlayerFields.h"
#include "data/progress/StoredValue.h"
#include "platform/Resources.h"

namespace {

using json = nlohmann::ordered_json;

struct ReadError {
  std::string text;
};

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw ReadError{path + ": " + what};
}

void ReadBool(const json& j, const std::string& path, bool& out) {
  if (!j.is_boolean()) Fail(path, "expected true or false");
  out = j.get<bool>();
}

// Reads a tree over a record, reporting clamped values at one level.
class TreeReader {
 public:
  explicit TreeReader(engine::LogLevel clampLevel) : clampLevel_(clampLevel) {}

  // Reads `j` over `out`: a record member by member (members missing from the tree keep their
  // values), anything else whole. `path` names the value in error lines ("" for the record).
  template <class V>
  void Read(const json& j, const std::string& path, V& out, const FieldRange<V>& range = {}) const;

 private:
  template <class Whole>
  void ReadWhole(const json& j, const std::string& path, Whole& out,
                 const FieldRange<Whole>& range) const;

  engine::LogLevel clampLevel_;
};

// A whole number held within `range`: one outside it (and within 64 bits, beyond which the JSON
// library keeps a number as a double) is clamped to the nearer bound, with one line.
template <class Whole>
void TreeReader::ReadWhole(const json& j, const std::string& path, Whole& out,
                           const FieldRange<Whole>& range) const {
  if (!j.is_number_integer()) Fail(path, "expected a whole number");
  const auto clamp = [&](auto value) {
    if (std::cmp_less(value, range.min)) return range.min;
    if (std::cmp_greater(value, range.max)) return range.max;
    return static_cast<Whole>(value);
  };
  const Whole value = j.is_number_unsigned() ? clamp(j.get<uint64_t>()) : clamp(j.get<int64_t>());
  const bool inRange = j.is_number_unsigned() ? std::cmp_equal(value, j.get<uint64_t>())
                                              : std::cmp_equal(value, j.get<int64_t>());
  if (!inRange)
    engine::Log::Write(clampLevel_, "PlayerData: " + path + ": " + j.dump() + " is outside " +
                                        std::to_string(range.min) + ".." +
                                        std::to_string(range.max) + "; read as " +
                                        std::to_string(value) + ".");
  out = value;
}

// The writer stores a non-finite float as null; it reads back as NaN rather than making the
// whole record unreadable.
void ReadFloat(const json& j, const std::string& path, float& out) {
  if (j.is_null()) {
    out = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  if (!j.is_number()) Fail(path, "expected a number");
  out = j.get<float>();
}

// A missing text is stored as "" and may come back as null.
void ReadString(const json& j, const std::string& path, std::string& out) {
  if (j.is_null()) {
    out.clear();
    return;
  }
  if (!j.is_string()) Fail(path, "expected a text");
  out = j.get<std::string>();
}

// Older saves may hold a key twice or chains that no longer match their keys. When the entries
// themselves read, the map is rebuilt from them, the first stored entry of a key winning, rather
// than losing the whole record.
void ReadMap(const json& j, const std::string& path, SerializableDictionary<std::string, int>& out) {
  using Map = SerializableDictionary<std::string, int>;
  std::string error;
  Map map;
  if (!Map::FromJson(j, map, error)) {
    std::vector<std::pair<std::string, int>> entries;
    std::string shapeError;
    if (!Map::ReadStoredEntries(j, entries, shapeError)) Fail(path, error);
    engine::Log::Warning("PlayerData: " + path + ": " + error + "; rebuilt from its stored entries.");
    for (const auto& [key, value] : entries)
      if (!map.ContainsKey(key)) map.Add(key, value);
  }
  out = std::move(map);
}

template <class V>
void TreeReader::Read(const json& j, const std::string& path, V& out,
                      const FieldRange<V>& range) const {
  if constexpr (IsRecord<V>) {
    if (!j.is_object()) Fail(path.empty() ? "PlayerData" : path, "expected an object");
    ForEachField<V>([&](const auto& field) {
      const auto it = j.find(field.name);
      if (it == j.end()) return;
      Read(*it, path.empty() ? std::string(field.name) : path + "." + std::string(field.name),
               out.*field.member, field.range);
    });
  } else if constexpr (kIsList<V>) {
    // Each element starts from a freshly constructed value.
    if (!j.is_array()) Fail(path, "expected an array");
    V values;
    values.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      typename V::value_type value{};
      Read(j[i], path + "[" + std::to_string(i) + "]", value);
      values.push_back(std::move(value));
    }
    out = std::move(values);
  } else if constexpr (kIsMap<V>) {
    ReadMap(j, path, out);
  } else if constexpr (std::is_enum_v<V>) {
    int value = 0;
    ReadWhole(j, path, value, FieldRange<int>{});
    out = static_cast<V>(value);
  } else if constexpr (std::is_same_v<V, engine::SpritePtr>) {
    std::string name;
    ReadString(j, path, name);
    out = name.empty() ? nullptr : engine::Resources::LoadSprite(name);
  } else if constexpr (std::is_same_v<V, bool>) {
    ReadBool(j, path, out);
  } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, uint32_t>) {
    ReadWhole(j, path, out, range);
  } else if constexpr (std::is_same_v<V, float>) {
    ReadFloat(j, path, out);
  } else {
    static_assert(std::is_same_v<V, std::string>, "a kind of field the progress record cannot hold");
    ReadString(j, path, out);
  }
}

}  // namespace

bool ReadPlayerTree(const json& j, PlayerData& player, std::string& error,
                    engine::LogLevel clampLevel) {
  try {
    TreeReader(clampLevel).Read(j, std::string(), player);
    return true;
  } catch (const ReadError& e) {
    error = e.text;
  } catch (const json::exception& e) {  // from JSON read on the way (a picture's, say)
    error = std::string("PlayerData: ") + e.what();
  }
  return false;
}

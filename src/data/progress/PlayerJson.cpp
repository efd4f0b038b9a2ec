#include "data/progress/PlayerJson.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "data/progress/PlayerFields.h"
#include "data/progress/PlayerText.h"
#include "data/progress/StoredValue.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

using json = nlohmann::ordered_json;

// ---- writing ---------------------------------------------------------------------------------

// Floats are written in their shortest form (0.95, not 0.949999988079071).
json FloatJson(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

template <class V>
json TreeOf(const V& value) {
  if constexpr (IsRecord<V>) {
    json out = json::object();
    ForEachField<V>([&](const auto& field) {
      out[std::string(field.name)] = TreeOf(value.*field.member);
    });
    return out;
  } else if constexpr (kIsList<V>) {
    json out = json::array();
    for (const auto& element : value) out.push_back(TreeOf<typename V::value_type>(element));
    return out;
  } else if constexpr (kIsMap<V>) {
    return value.ToJson();
  } else if constexpr (std::is_enum_v<V>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_same_v<V, float>) {
    return FloatJson(value);
  } else if constexpr (std::is_same_v<V, engine::SpritePtr>) {
    return value ? value->name : std::string();
  } else {
    return value;
  }
}

// ---- reading ---------------------------------------------------------------------------------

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

void ReadInt(const json& j, const std::string& path, int& out) {
  if (!j.is_number_integer()) Fail(path, "expected a whole number");
  const auto value = j.get<int64_t>();
  if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
    Fail(path, "number out of range");
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    Fail(path, "number out of range");
  out = static_cast<int>(value);
}

void ReadUint(const json& j, const std::string& path, uint32_t& out) {
  if (!j.is_number_integer()) Fail(path, "expected a whole number");
  if (!j.is_number_unsigned() && j.get<int64_t>() < 0) Fail(path, "expected a number >= 0");
  if (j.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) Fail(path, "number out of range");
  out = static_cast<uint32_t>(j.get<uint64_t>());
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

// Reads `j` over `out`: a record member by member (members missing from the text keep their
// values), anything else whole. `path` names the value in error lines ("" for the record itself).
template <class V>
void ReadTree(const json& j, const std::string& path, V& out) {
  if constexpr (IsRecord<V>) {
    if (!j.is_object()) Fail(path.empty() ? "PlayerData" : path, "expected an object");
    ForEachField<V>([&](const auto& field) {
      const auto it = j.find(field.name);
      if (it == j.end()) return;
      ReadTree(*it, path.empty() ? std::string(field.name) : path + "." + std::string(field.name),
               out.*field.member);
    });
  } else if constexpr (kIsList<V>) {
    // Each element starts from a freshly constructed value.
    if (!j.is_array()) Fail(path, "expected an array");
    V values;
    values.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      typename V::value_type value{};
      ReadTree(j[i], path + "[" + std::to_string(i) + "]", value);
      values.push_back(std::move(value));
    }
    out = std::move(values);
  } else if constexpr (kIsMap<V>) {
    ReadMap(j, path, out);
  } else if constexpr (std::is_enum_v<V>) {
    int value = 0;
    ReadInt(j, path, value);
    out = static_cast<V>(value);
  } else if constexpr (std::is_same_v<V, engine::SpritePtr>) {
    std::string name;
    ReadString(j, path, name);
    out = name.empty() ? nullptr : engine::Resources::LoadSprite(name);
  } else if constexpr (std::is_same_v<V, bool>) {
    ReadBool(j, path, out);
  } else if constexpr (std::is_same_v<V, int>) {
    ReadInt(j, path, out);
  } else if constexpr (std::is_same_v<V, uint32_t>) {
    ReadUint(j, path, out);
  } else if constexpr (std::is_same_v<V, float>) {
    ReadFloat(j, path, out);
  } else {
    static_assert(std::is_same_v<V, std::string>, "a kind of field the progress record cannot hold");
    ReadString(j, path, out);
  }
}

}  // namespace

json PlayerDataToJson(const PlayerData& player) { return TreeOf(player); }

std::string PlayerDataToText(const PlayerData& player) {
  std::string text;
  if (WritePlayerText(player, text)) return text;
  // The JSON library refuses to write such a text; a save must not fail over one stray byte.
  engine::Log::Warning(
      "PlayerData: a text of the progress record is not valid UTF-8; its invalid bytes are saved as U+FFFD.");
  return PlayerDataToJson(player).dump(-1, ' ', false, json::error_handler_t::replace);
}

bool PlayerDataFromJson(const json& j, PlayerData& player, std::string& error) {
  try {
    ReadTree(j, std::string(), player);
    return true;
  } catch (const ReadError& e) {
    error = e.text;
    return false;
  }
}

bool PlayerDataFromText(const std::string& text, PlayerData& player, std::string& error) {
  if (ReadPlayerText(text, player)) return true;
  // The tree reader reads what the quick one leaves to it, and words every fault.
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {  // also a number too large for a double (out_of_range)
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  return PlayerDataFromJson(j, player, error);
}

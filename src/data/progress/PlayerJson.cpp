#include "data/progress/PlayerJson.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "data/progress/PlayerFields.h"
#include "data/progress/PlayerText.h"
#include "data/progress/PlayerTreeReader.h"
#include "data/progress/StoredValue.h"
#include "platform/Log.h"

namespace {

using json = nlohmann::ordered_json;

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
  // A tree handed in is authored (the initial record): a value out of range is its author's fault.
  return ReadPlayerTree(j, player, error, engine::LogLevel::Error);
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
  // The stored record is the player's own: a value out of range is repaired with a warning.
  return ReadPlayerTree(j, player, error, engine::LogLevel::Warning);
}

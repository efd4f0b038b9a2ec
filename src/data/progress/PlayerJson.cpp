#include "data/progress/PlayerJson.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "data/progress/PlayerFields.h"
#include "data/progress/PlayerText.h"
#include "data/progress/PlayerTreeReader.h"
#include "data/progress/StoredValue.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"

namespace {

using json = nlohmann::ordered_json;

// Floats are written in their shortest form (0.95, not 0.949999988079071).
json FloatJson(float value) {
  // The shortest decimal is read back as a double so that the tree holds 0.95 itself. A non-finite
  // value passes through as "inf" or "nan" and stays non-finite, which the library's dump then
  // writes as null.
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

// A record nested deeper than the limit is refused by either road, in the same words, so the quick
// and the tree reader agree on every text.
std::string TooDeep() {
  return "PlayerData: nested deeper than " + std::to_string(engine::kJsonMaxDepth) + " levels";
}

// The nesting of arrays and objects as the text counts it, counted no further than one past
// `limit`, so the walk itself never goes deeper.
int TreeDepth(const json& j, int limit) {
  if (!j.is_structured()) return 0;
  if (limit <= 0) return 1;
  int deepest = 0;
  for (const json& child : j) {
    deepest = std::max(deepest, TreeDepth(child, limit - 1));
    if (deepest >= limit) break;
  }
  return 1 + deepest;
}

}  // namespace

json PlayerDataToJson(const PlayerData& player) { return TreeOf(player); }

std::string PlayerDataToText(const PlayerData& player) {
  std::string text;
  // A false result leaves the text unusable, so the fallback returns a new text built from the
  // record and ignores this one.
  if (WritePlayerText(player, text)) return text;
  // The JSON library refuses to write such a text; a save must not fail over one stray byte.
  engine::Log::Warning(
      "PlayerData: a text of the progress record is not valid UTF-8; its invalid bytes are saved as U+FFFD.");
  // An indent of -1 gives the compact form and false leaves non-ASCII characters unescaped, as in
  // the quick text; only the invalid bytes come out differently.
  return PlayerDataToJson(player).dump(-1, ' ', false, json::error_handler_t::replace);
}

bool PlayerDataFromJson(const json& j, PlayerData& player, std::string& error) {
  if (TreeDepth(j, engine::kJsonMaxDepth) > engine::kJsonMaxDepth) {
    error = TooDeep();
    return false;
  }
  // A tree handed in is authored (the initial record): a value out of range is its author's fault.
  return ReadPlayerTree(j, player, error, engine::LogLevel::Error);
}

bool PlayerDataFromText(const std::string& text, PlayerData& player, std::string& error) {
  if (text.size() > kPlayerTextMaxBytes) {
    error = "PlayerData: " + std::to_string(text.size()) +
            " bytes, more than a progress record may take (" + std::to_string(kPlayerTextMaxBytes) + ")";
    return false;
  }
  // The quick reader never nests deeper than the limit (JsonReader.h): a deeper text goes on to
  // the check below.
  if (ReadPlayerText(text, player)) return true;
  // The tree reader reads what the quick one leaves to it, and words every fault.
  if (engine::JsonDepth(text) > engine::kJsonMaxDepth) {
    error = TooDeep();
    return false;
  }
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

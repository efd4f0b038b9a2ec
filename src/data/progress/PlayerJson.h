#pragma once
// The stored JSON form of the progress record, as kept under the preferences key "PlayerData".
// Keys appear in the order of the record's fields; enums are stored as their numbers.
// Reading overwrites a freshly constructed record with the keys present in the text, so keys
// missing from an older text keep their constructed values.
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "data/progress/PlayerData.h"

nlohmann::ordered_json PlayerDataToJson(const PlayerData& player);
std::string PlayerDataToText(const PlayerData& player);

// A real record takes some 10 KB per café; a text beyond this is refused unread.
inline constexpr std::size_t kPlayerTextMaxBytes = 16u * 1024u * 1024u;

// Reads `text` over `player`. On failure returns false, leaves a description in `error` (which
// names the key path, e.g. "Restaurants[0].Levels: ...") and `player` may be partly written, so
// callers read into a scratch record. Refused whole: a text longer than kPlayerTextMaxBytes, one
// nested deeper than engine::kJsonMaxDepth (JsonLimits.h), and anything that is not JSON. A whole
// number outside its field's range (PlayerFields.h) is clamped into it, with one warning naming
// the field, and the rest of the record is read as usual.
bool PlayerDataFromText(const std::string& text, PlayerData& player, std::string& error);
bool PlayerDataFromJson(const nlohmann::ordered_json& json, PlayerData& player, std::string& error);

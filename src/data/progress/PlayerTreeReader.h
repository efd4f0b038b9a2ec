#pragma once
// The tree road into the progress record, behind PlayerDataFromJson and PlayerDataFromText
// (PlayerJson.h): reads a parsed tree over `player` through the field tables (PlayerFields.h).
//
// Missing members keep their values; unknown ones are ignored; the first value of the wrong kind
// stops the read with false and `error` naming its path ("Restaurants[0].IsOpen: expected true
// or false"), and `player` may then be partly written. A whole number outside its field's range
// is clamped into it and reported with one line at `clampLevel`, naming the field; a stored
// upgrade map whose chains no longer match is rebuilt from its entries, with one warning.
#include <string>

#include <nlohmann/json.hpp>

#include "data/progress/PlayerData.h"
#include "platform/Log.h"

bool ReadPlayerTree(const nlohmann::ordered_json& json, PlayerData& player, std::string& error,
                    engine::LogLevel clampLevel);

#pragma once
// Parsing the JSON text of an authored asset ("Game", "Player"), which must never stop the game
// with an exception. Every failure is one error line that names the asset, the JSON path where
// the text went wrong, when there is one, and the fault:
//
//   Game: Restaurants[0].levelCondition: Game.json is not valid JSON:
//   [json.exception.out_of_range.406] number overflow parsing '1e400'
//
// Refused: a missing asset, a text nested deeper than engine::kJsonMaxDepth (JsonLimits.h), and
// anything the JSON library does not parse (a syntax error, a number no double holds).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The asset's parsed text; none, after the error line, when there is no such asset or its text
// does not parse.
std::optional<nlohmann::ordered_json> LoadAuthoredJson(const std::string& asset);

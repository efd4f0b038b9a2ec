#pragma once
// Reads a scenario file (Scenario.h; the README's "Scenarios" section is the format).
//
// Everything is checked before anything runs: the kinds of steps, every value's type and range,
// each PATH's syntax, the component types and field names of conditions (against the component
// registry) and JSON pointers. A problem is reported as "<JSON path>: <what is wrong>", the path
// written like "steps[3].drag.frames" (a file's problems are prefixed with the file's name). Keys
// a scenario does not know are problems too, so a mistyped key never goes unnoticed. A value
// quoted in a problem is shortened to an excerpt of 40 bytes, so a problem is one short line.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/scenario/Scenario.h"

namespace app::scenario {

bool ReadScenario(const nlohmann::ordered_json& json, Scenario& out, std::string& error);
// "nested deeper than 128 levels" (kJsonMaxDepth, JsonLimits.h) before any parse; "not JSON: ..."
// when the text does not parse (a number no double holds among the reasons).
bool ReadScenarioText(std::string_view text, Scenario& out, std::string& error);
// "<file>: ..." for every problem; "<file>: cannot be read: <why>" unless it is a regular file of
// at most kJsonMaxFileBytes.
bool ReadScenarioFile(const std::filesystem::path& file, Scenario& out, std::string& error);

}  // namespace app::scenario

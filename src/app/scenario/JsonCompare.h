#pragma once
// How scenario conditions compare a value the game has with the one the file expects.
//
// Numbers compare numerically: two whole numbers exactly, otherwise within 1e-4 of the larger
// of 1 and their size (so 0.1 + 0.2 equals 0.3, and 1000.00005 equals 1000). Arrays compare
// element by element and objects key by key (in any order), with the same rule for the numbers
// inside. Everything else compares as JSON: true is not 1, "2" is not 2.
#include <nlohmann/json.hpp>

namespace app::scenario {

bool JsonEquals(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected);

// For atLeast / atMost: both must be numbers. -1, 0 or 1 as actual is below, equal to (by the
// rule above) or above expected.
int CompareNumbers(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected);

}  // namespace app::scenario

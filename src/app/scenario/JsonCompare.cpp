/*
 * Compares JSON values recursively, sending each pair of numbers through NumbersEqual.
 * CompareNumbers asks the same function first, so ordering and equality agree on what counts as
 * equal.
 */
#include "app/scenario/JsonCompare.h"

#include <algorithm>
#include <cmath>

namespace app::scenario {
namespace {

constexpr double kTolerance = 1e-4;

bool Whole(const nlohmann::ordered_json& v) { return v.is_number_integer(); }

bool NumbersEqual(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
  // Whole numbers are not compared as doubles, which cannot tell neighbours apart above 2^53.
  if (Whole(a) && Whole(b)) {
    if (a.is_number_unsigned() && b.is_number_unsigned()) return a.get<std::uint64_t>() == b.get<std::uint64_t>();
    // The library may hold the same 5 as signed or unsigned, depending on how it was made. The
    // sign is tested before the cast, since -1 would become the largest unsigned value.
    if (a.is_number_unsigned() || b.is_number_unsigned()) {
      const auto& u = a.is_number_unsigned() ? a : b;
      const auto& s = a.is_number_unsigned() ? b : a;
      return s.get<std::int64_t>() >= 0 &&
             static_cast<std::uint64_t>(s.get<std::int64_t>()) == u.get<std::uint64_t>();
    }
    return a.get<std::int64_t>() == b.get<std::int64_t>();
  }
  const double x = a.get<double>(), y = b.get<double>();
  // The 1.0 keeps the tolerance from shrinking to nothing near zero. For 20000.0 and 20001.5 it is
  // about 2, so they are equal.
  return std::fabs(x - y) <= kTolerance * std::max({1.0, std::fabs(x), std::fabs(y)});
}

}  // namespace

bool JsonEquals(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected) {
  if (actual.is_number() && expected.is_number()) return NumbersEqual(actual, expected);
  if (actual.is_array() && expected.is_array()) {
    if (actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
      if (!JsonEquals(actual[i], expected[i])) return false;
    return true;
  }
  if (actual.is_object() && expected.is_object()) {
    // With equal sizes, finding every expected key also proves that the actual object has no extra
    // ones.
    if (actual.size() != expected.size()) return false;
    for (const auto& [key, value] : expected.items()) {
      const auto found = actual.find(key);
      if (found == actual.end() || !JsonEquals(*found, value)) return false;
    }
    return true;
  }
  return actual == expected;
}

int CompareNumbers(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected) {
  if (NumbersEqual(actual, expected)) return 0;
  return actual.get<double>() < expected.get<double>() ? -1 : 1;
}

}  // namespace app::scenario

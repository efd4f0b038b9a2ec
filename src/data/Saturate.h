#pragma once
// Sums of money, days, levels and counts that stop at the bounds of their type instead of
// wrapping around: a café at the highest level stays there, a full purse stays full, and a count
// charged more than it holds stops at its lowest value.
//
//   SaturatingAdd(a, b)        a + b, held within T's range
//   SaturatingSub(a, b)        a - b, likewise (an unsigned count stops at 0)
//   SaturatingNegate(a)        -a; the lowest value of a signed type gives the highest
//   SaturatingCast<T>(value)   a number, whole or not, as T, held within T's range; NaN gives 0
//
//   cafe.DayNumber = SaturatingAdd(cafe.DayNumber, 1);
//   cafe.Coints = SaturatingAdd(cafe.Coints, SaturatingCast<int>(tips));
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  if constexpr (std::is_signed_v<T>) {
    if (b < 0) return std::numeric_limits<T>::min();
  }
  return std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingSub(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  if constexpr (std::is_signed_v<T>) {
    if (b < 0) return std::numeric_limits<T>::max();
  }
  return std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingNegate(T a) {
  return a == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : static_cast<T>(-a);
}

template <std::integral T, class From>
  requires std::is_arithmetic_v<From>
constexpr T SaturatingCast(From value) {
  constexpr T lowest = std::numeric_limits<T>::min();
  constexpr T highest = std::numeric_limits<T>::max();
  if constexpr (std::is_floating_point_v<From>) {
    if (std::isnan(value)) return 0;
    // The bounds as From; the highest may round up (2^31 - 1 is 2^31 as a float), so only a
    // value below that bound is converted.
    if (value <= static_cast<From>(lowest)) return lowest;
    if (value >= static_cast<From>(highest)) return highest;
    return static_cast<T>(value);
  } else {
    if (std::cmp_less(value, lowest)) return lowest;
    if (std::cmp_greater(value, highest)) return highest;
    return static_cast<T>(value);
  }
}

#pragma once
// Names of the game's enumerations, for authored data and log lines.
//
// An enumeration whose values run 0, 1, ..., N-1 lists its names once, in value order, by
// specialising EnumNames:
//
//   template <> struct EnumNames<NPCType> {
//     static constexpr std::string_view Type = "NPCType";
//     static constexpr std::array<std::string_view, 6> Names{"Bum", "Cat", ...};
//   };
//
// EnumName, TryParseEnum and IsEnumValue then work for it.
#include <array>
#include <cstddef>
#include <string_view>

template <class E>
struct EnumNames;

// The value's name; empty for a number outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<long long>(value);
  const auto& names = EnumNames<E>::Names;
  if (index < 0 || index >= static_cast<long long>(names.size())) return {};
  return names[static_cast<size_t>(index)];
}

// True when the number is one of the enumeration's values.
template <class E>
constexpr bool IsEnumValue(long long number) {
  return number >= 0 && number < static_cast<long long>(EnumNames<E>::Names.size());
}

// Finds the value by its exact (case-sensitive) name; leaves `value` alone when there is none.
template <class E>
constexpr bool TryParseEnum(std::string_view name, E& value) {
  const auto& names = EnumNames<E>::Names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      value = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

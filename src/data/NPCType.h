#pragma once
// The kinds of visitor a café level configures: the four special visitors and the two kinds of
// customer.
#include <cstdint>

#include "data/config/EnumNames.h"

enum class NPCType : int32_t {
  Bum = 0,
  Cat = 1,
  Bird = 2,
  Spider = 3,
  VIP = 4,
  Client = 5,
};

template <>
struct EnumNames<NPCType> {
  static constexpr std::string_view Type = "NPCType";
  static constexpr std::array<std::string_view, 6> Names{"Bum",    "Cat", "Bird",
                                                         "Spider", "VIP", "Client"};
};

// The name tables line up with the values.
static_assert(EnumName(NPCType::Client) == "Client");

#pragma once
// A customer's copy of its settings (Hero::_currentConfig) as a component field: a JSON object
// under the record's own field names, as in the "Game" configuration:
//
//   {"MinOrderSize": 1, "MaxOrderSize": 3, "MinTips": [0, 0.1], "MaxTips": [0.05, 0.2], ...}
//
// A missing key keeps the record's value; an unknown key, or a value of the wrong kind, is
// reported for the field. Include this header where the field is registered.
#include "data/config/ConfigHero.h"
#include "platform/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<ConfigHero> {
  static constexpr const char* kKind = "ConfigHero";
  static void Read(const detail::Json& v, ConfigHero& out, FieldReader& r);
  static detail::Json Write(const ConfigHero& v);
};

}  // namespace engine

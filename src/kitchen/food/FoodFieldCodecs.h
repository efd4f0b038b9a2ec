#pragma once
// How the food records kept in component fields are authored: JSON objects under the record's
// field names.
//
//   OptionsFillingProperti  {"Type": 2, "MinCount": 1, "MaxCount": 2}
//   ViewForType             {"ingredient": 15, "state": 1, "sprite": "Sauce_OnPita"}
//
// Enumerations are their numbers, the sprite a sprite name or null. A missing key keeps the
// record's default; an unknown key, or a value of the wrong kind (named by its key), is reported
// for the field being read. Copies are plain copies. Include this header where the fields that
// hold these records are registered.
#include "kitchen/food/FooFeelingViewType.h"
#include "kitchen/food/FoodWithFilling.h"
#include "platform/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<OptionsFillingProperti> {
  static constexpr const char* kKind = "OptionsFillingProperti";
  static void Read(const detail::Json& v, OptionsFillingProperti& out, FieldReader& r);
  static detail::Json Write(const OptionsFillingProperti& v);
};

template <>
struct FieldCodec<ViewForType> {
  static constexpr const char* kKind = "ViewForType";
  static void Read(const detail::Json& v, ViewForType& out, FieldReader& r);
  static detail::Json Write(const ViewForType& v);
};

}  // namespace engine

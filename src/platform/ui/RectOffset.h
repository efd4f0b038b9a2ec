/*
 * Holds four integer margins and translates them to and from a JSON object through a FieldCodec
 * specialization.
 */
#pragma once
// RectOffset: margins inside a rect, in canvas units. Authored as
// {"left": 10, "right": 10, "top": 5, "bottom": 5} (keys left out are 0).
#include <string>

#include "platform/FieldCodec.h"

namespace engine {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;

  // The sum of both sides, so left 10 and right 10 take 20 units from a rect's width.
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

template <>
struct FieldCodec<RectOffset> {
  static constexpr const char* kKind = "margins";
  static void Read(const detail::Json& v, RectOffset& out, FieldReader& r) {
    if (!v.is_object()) {
      r.Error("expected {\"left\", \"right\", \"top\", \"bottom\"}, got " + detail::DescribeJson(v));
      return;
    }
    // Collected in a temporary and copied to `out` only at the end, so an error on any key leaves
    // `out` as it was. On success a key that is left out becomes 0 and does not keep the old
    // margin.
    RectOffset read;
    for (const auto& [key, value] : v.items()) {
      int* side = key == "left" ? &read.left : key == "right" ? &read.right
                  : key == "top" ? &read.top : key == "bottom" ? &read.bottom : nullptr;
      if (side == nullptr) {
        r.Error("unknown margin '" + key + "' (left, right, top or bottom)");
        return;
      }
      // A fraction such as 2.5 or a quoted "10" is an error; nothing is rounded or converted.
      if (!value.is_number_integer()) {
        r.Error(key + ": expected an integer, got " + detail::DescribeJson(value));
        return;
      }
      *side = value.get<int>();
    }
    out = read;
  }
  static detail::Json Write(const RectOffset& v) {
    return {{"left", v.left}, {"right", v.right}, {"top", v.top}, {"bottom", v.bottom}};
  }
};

}  // namespace engine

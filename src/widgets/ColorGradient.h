#pragma once
// ColorGradient: a colour over 0..1, given by keys (a time and a colour) in ascending time and
// blended linearly between them. Before the first key it is the first key's colour, after the
// last the last one's; a gradient without keys is white.
//
// As a component field it is authored as a list of [time, colour] pairs, the colour as every
// Color field is ([r, g, b] or [r, g, b, a]):
//   "ColorValue": [[0, [1, 0, 0, 1]], [1, [0, 1, 0, 1]]]
// The keys are kept sorted by time (keys of equal time in authored order); a malformed entry is
// an error and is left out.
#include <vector>

#include "platform/Color.h"
#include "platform/FieldCodec.h"

struct ColorGradient {
  struct Key {
    float time = 0.f;
    engine::Color color = engine::Color::White();
  };
  std::vector<Key> keys;
  engine::Color Evaluate(float time) const;
};

template <>
struct engine::FieldCodec<ColorGradient> {
  static constexpr const char* kKind = "colour gradient";
  static void Read(const detail::Json& value, ColorGradient& out, FieldReader& reader);
  static detail::Json Write(const ColorGradient& gradient);
};

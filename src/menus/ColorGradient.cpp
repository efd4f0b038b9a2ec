/*
 * Evaluates a colour ramp and converts it to and from JSON. Evaluate relies on `keys` being in
 * ascending time order, which Read establishes by sorting; code that fills `keys` by other means
 * has to do the same.
 */
#include "menus/ColorGradient.h"

#include <algorithm>

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

engine::Color ColorGradient::Evaluate(float time) const {
  if (keys.empty()) return engine::Color::White();
  // Written as a negation so that NaN, which fails each comparison, takes the first colour instead
  // of reaching the search.
  if (!(time > keys.front().time)) return keys.front().color;  // NaN included
  if (time >= keys.back().time) return keys.back().color;
  // The two returns above guarantee a key on both sides. With keys at 0, 0.5 and 1, a time of 0.6
  // lies between 0.5 and 1 and gives t = 0.2. `to.time` is strictly greater than `from.time`, even
  // when keys share a time, so the division is never by zero.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Key& key) { return t < key.time; });
  const Key& to = *after;
  const Key& from = *(after - 1);
  const float t = (time - from.time) / (to.time - from.time);
  return {Lerp(from.color.r, to.color.r, t), Lerp(from.color.g, to.color.g, t),
          Lerp(from.color.b, to.color.b, t), Lerp(from.color.a, to.color.a, t)};
}

namespace engine {

void FieldCodec<ColorGradient>::Read(const detail::Json& value, ColorGradient& out,
                                     FieldReader& reader) {
  if (!value.is_array()) {
    reader.Error("expected a list of [time, colour], got " + detail::DescribeJson(value));
    return;
  }
  ColorGradient read;
  for (const detail::Json& entry : value) {
    // Alpha starts at 1, so a colour given as three channels is opaque.
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number() ||
        !detail::ReadFloats(entry[1], channels, 3, 4)) {
      reader.Error("expected [time, [r, g, b, a]], got " + detail::DescribeJson(entry));
      continue;
    }
    read.keys.push_back({entry[0].get<float>(),
                         Color{channels[0], channels[1], channels[2], channels[3]}});
  }
  // Stability keeps keys of equal time in their listed order, which lets two of them form a hard
  // colour step.
  std::stable_sort(read.keys.begin(), read.keys.end(),
                   [](const ColorGradient::Key& a, const ColorGradient::Key& b) {
                     return a.time < b.time;
                   });
  out = std::move(read);
}

detail::Json FieldCodec<ColorGradient>::Write(const ColorGradient& gradient) {
  detail::Json out = detail::Json::array();
  for (const ColorGradient::Key& key : gradient.keys)
    out.push_back(
        detail::Json::array({detail::FloatJson(key.time), FieldCodec<Color>::Write(key.color)}));
  return out;
}

}  // namespace engine

/*
 * Blends a colour from a list of timed keys, and converts that list to and from its authored JSON.
 * Evaluate searches the keys by halving and so needs them in ascending time; Read sets up that
 * order by sorting, while code that fills `keys` itself must keep it.
 */
#include "widgets/ColorGradient.h"

#include <algorithm>
#include <utility>

#include "platform/RecordCodec.h"

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

engine::Color ColorGradient::Evaluate(float time) const {
  if (keys.empty()) return engine::Color::White();
  if (!(time > keys.front().time)) return keys.front().color;  // NaN included
  if (time >= keys.back().time) return keys.back().color;
  // The checks above leave `time` strictly between the first and last key, so `after` is neither
  // begin nor end. The pair found satisfies from.time <= time < to.time, so the divisor is above
  // zero even where keys share a time. Keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Key& key) { return t < key.time; });
  const Key& to = *after;
  const Key& from = *(after - 1);
  const float t = (time - from.time) / (to.time - from.time);
  return {Lerp(from.color.r, to.color.r, t), Lerp(from.color.g, to.color.g, t),
          Lerp(from.color.b, to.color.b, t), Lerp(from.color.a, to.color.a, t)};
}

namespace engine {
namespace {

using Key = ColorGradient::Key;

const auto kKeyCodec =
    RecordCodec<Key>(RecordLayout::Array).Member("time", &Key::time).Member("colour", &Key::color);

}  // namespace

void FieldCodec<ColorGradient>::Read(const detail::Json& value, ColorGradient& out,
                                     FieldReader& reader) {
  ColorGradient read;
  const bool listed = kKeyCodec.ReadEach(
      value, reader, [&](Key&& key, const detail::Json&) { read.keys.push_back(key); });
  // `out` keeps its former gradient when the value could not be read as a list.
  if (!listed) return;
  std::stable_sort(read.keys.begin(), read.keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
  out = std::move(read);
}

detail::Json FieldCodec<ColorGradient>::Write(const ColorGradient& gradient) {
  detail::Json out = detail::Json::array();
  for (const Key& key : gradient.keys) out.push_back(kKeyCodec.Write(key));
  return out;
}

}  // namespace engine

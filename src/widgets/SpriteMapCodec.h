#pragma once
// A map from thresholds to sprites as a component field, authored as a list of
// [threshold, "sprite name"] pairs (null for no sprite):
//   "_parts": [[0.25, "bar_low"], [0.5, "bar_half"], [1, "bar_full"]]
// A malformed entry or a threshold listed twice is an error and is left out (the first entry of
// a threshold stays); an unknown sprite is an error and reads as none.
#include <map>

#include "platform/FieldCodec.h"
#include "platform/Sprite.h"

template <>
struct engine::FieldCodec<std::map<float, engine::SpritePtr>> {
  static constexpr const char* kKind = "list of [threshold, sprite name]";
  static void Read(const detail::Json& value, std::map<float, SpritePtr>& out,
                   FieldReader& reader);
  static detail::Json Write(const std::map<float, SpritePtr>& parts);
};

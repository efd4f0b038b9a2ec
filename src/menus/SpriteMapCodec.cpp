/*
 * Converts a threshold-to-sprite map to and from a JSON list of pairs. Read collects into a local
 * map and replaces the target at the end, so a value that is not a list leaves the target
 * untouched, while a bad entry is reported and skipped.
 */
#include "menus/SpriteMapCodec.h"

namespace engine {

void FieldCodec<std::map<float, SpritePtr>>::Read(const detail::Json& value,
                                                  std::map<float, SpritePtr>& out,
                                                  FieldReader& reader) {
  if (!value.is_array()) {
    reader.Error("expected a list of [threshold, sprite name], got " +
                 detail::DescribeJson(value));
    return;
  }
  std::map<float, SpritePtr> read;
  for (const detail::Json& entry : value) {
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number()) {
      reader.Error("expected [threshold, sprite name], got " + detail::DescribeJson(entry));
      continue;
    }
    const float threshold = entry[0].get<float>();
    // The comparison is made after narrowing to float, so 0.1 and 0.100000001 count as the same
    // threshold. The first one listed wins.
    if (read.contains(threshold)) {
      reader.Error("threshold " + entry[0].dump() + " is listed twice");
      continue;
    }
    SpritePtr sprite;
    FieldCodec<SpritePtr>::Read(entry[1], sprite, reader);
    read.emplace(threshold, std::move(sprite));
  }
  out = std::move(read);
}

detail::Json FieldCodec<std::map<float, SpritePtr>>::Write(
    const std::map<float, SpritePtr>& parts) {
  detail::Json out = detail::Json::array();
  // The map iterates by ascending threshold, so the written order can differ from the order that
  // was read.
  for (const auto& [threshold, sprite] : parts) {
    out.push_back(detail::Json::array(
        {detail::FloatJson(threshold), FieldCodec<SpritePtr>::Write(sprite)}));
  }
  return out;
}

}  // namespace engine

/*
 * Converts a threshold-to-sprite map to and from a JSON list, each entry passing through a Part
 * record and its codec. Read gathers the entries in a local map and hands it over only when the
 * value was read as a list, so otherwise `out` is unchanged.
 */
#include "widgets/SpriteMapCodec.h"

#include <utility>

#include "platform/RecordCodec.h"

namespace engine {
namespace {

struct Part {
  float threshold = 0.f;
  SpritePtr sprite;
};

// An unknown sprite is reported and reads as none; the part stays.
const auto kPartCodec = RecordCodec<Part>(RecordLayout::Array)
                            .Member("threshold", &Part::threshold)
                            .Member("sprite name", &Part::sprite, IfMemberFails::KeepRecord);

}  // namespace

void FieldCodec<std::map<float, SpritePtr>>::Read(const detail::Json& value,
                                                  std::map<float, SpritePtr>& out,
                                                  FieldReader& reader) {
  std::map<float, SpritePtr> read;
  const bool listed =
      kPartCodec.ReadEach(value, reader, [&](Part&& part, const detail::Json& entry) {
        // emplace leaves an existing key alone, so a false result marks the duplicate while the
        // first entry stays.
        if (!read.emplace(part.threshold, std::move(part.sprite)).second)
          reader.Error("threshold " + entry[0].dump() + " is listed twice");
      });
  if (listed) out = std::move(read);
}

detail::Json FieldCodec<std::map<float, SpritePtr>>::Write(
    const std::map<float, SpritePtr>& parts) {
  detail::Json out = detail::Json::array();
  // The map iterates in ascending threshold, so the list is written sorted, whatever order it was
  // authored in.
  for (const auto& [threshold, sprite] : parts)
    out.push_back(kPartCodec.Write({threshold, sprite}));
  return out;
}

}  // namespace engine

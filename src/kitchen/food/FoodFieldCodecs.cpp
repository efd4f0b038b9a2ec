/*
 * Maps the two food records to and from JSON. Each record has one shared codec listing its keys
 * and members, and both Read and Write delegate to it, so the two directions cannot drift apart.
 */
#include "kitchen/food/FoodFieldCodecs.h"

#include "platform/RecordCodec.h"

namespace engine {
namespace {

// The strings are the keys used in authored data: renaming one makes existing data under the old
// key unknown. A new member needs its own line here to be read or written.
const auto kPropertiCodec =
    RecordCodec<OptionsFillingProperti>()
        .Member("Type", &OptionsFillingProperti::Type)
        .Member("MinCount", &OptionsFillingProperti::MinCount)
        .Member("MaxCount", &OptionsFillingProperti::MaxCount);

const auto kViewCodec = RecordCodec<ViewForType>()
                            .Member("ingredient", &ViewForType::ingredient)
                            .Member("state", &ViewForType::state)
                            .Member("sprite", &ViewForType::sprite);

}  // namespace

void FieldCodec<OptionsFillingProperti>::Read(const detail::Json& v, OptionsFillingProperti& out,
                                              FieldReader& r) {
  kPropertiCodec.Read(v, out, r);
}

detail::Json FieldCodec<OptionsFillingProperti>::Write(const OptionsFillingProperti& v) {
  return kPropertiCodec.Write(v);
}

void FieldCodec<ViewForType>::Read(const detail::Json& v, ViewForType& out, FieldReader& r) {
  kViewCodec.Read(v, out, r);
}

detail::Json FieldCodec<ViewForType>::Write(const ViewForType& v) { return kViewCodec.Write(v); }

}  // namespace engine

// The stored text of the progress record, field by field in the order of the field tables
// (PlayerFields.h), which is the order of PlayerDataToJson.
#include <type_traits>

#include "data/progress/JsonWriter.h"
#include "data/progress/PlayerFields.h"
#include "data/progress/PlayerText.h"
#include "data/progress/StoredValue.h"

namespace {

template <class V>
void Write(JsonWriter& out, const V& value) {
  if constexpr (IsRecord<V>) {
    out.BeginObject();
    ForEachField<V>([&](const auto& field) {
      out.Key(field.name);
      Write(out, value.*field.member);
    });
    out.EndObject();
  } else if constexpr (kIsList<V>) {
    out.BeginArray();
    for (const auto& element : value) Write<typename V::value_type>(out, element);
    out.EndArray();
  } else if constexpr (kIsMap<V>) {
    value.WriteStored(out);
  } else if constexpr (std::is_enum_v<V>) {
    out.Int(static_cast<int>(value));
  } else if constexpr (std::is_same_v<V, engine::SpritePtr>) {
    out.String(value ? std::string_view(value->name) : std::string_view());
  } else if constexpr (std::is_same_v<V, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_same_v<V, int>) {
    out.Int(value);
  } else if constexpr (std::is_same_v<V, uint32_t>) {
    out.Uint(value);
  } else if constexpr (std::is_same_v<V, float>) {
    out.Float(value);
  } else {
    static_assert(std::is_same_v<V, std::string>, "a kind of field the progress record cannot hold");
    out.String(value);
  }
}

}  // namespace

bool WritePlayerText(const PlayerData& player, std::string& text) {
  JsonWriter out;
  // A café with full upgrade maps and achievements takes about 8 KB.
  out.Reserve(1024 + 9 * 1024 * player.Restaurants.size());
  Write(out, player);
  text = out.Take();
  return out.Utf8Valid();
}

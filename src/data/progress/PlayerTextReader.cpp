// Reads the stored text of the progress record with JsonReader, field by field through the field
// tables (PlayerFields.h), with the checks of the tree reader in PlayerJson.cpp. Whatever the
// tree reader would refuse, this one refuses too, and it gives up on anything whose outcome
// depends on more than the field itself (see PlayerText.h); the tree reader then reads the text
// from the start.
#include <limits>
#include <memory>
#include <type_traits>
#include <unordered_set>

#include "data/progress/JsonReader.h"
#include "data/progress/PlayerFields.h"
#include "data/progress/PlayerText.h"
#include "data/progress/StoredValue.h"
#include "platform/Resources.h"

namespace {

class PlayerTextReader {
 public:
  explicit PlayerTextReader(std::string_view text) : in_(text) {}

  bool Read(PlayerData& player);

 private:
  // The fields of a record, read over `out`; fields the table does not name are checked and
  // dropped. A known name twice gives up, because the tree keeps only the last value of a name.
  template <class R>
  bool Fields(R& out);
  // One value; a whole number outside `range` gives up (the tree reader clamps it and warns).
  template <class V>
  bool Value(V& out, const FieldRange<V>& range = {});
  void ResolvePictures(PlayerData& player);

  JsonReader in_;
  // A picture is named by the text and looked up once the whole text has read, so that a text
  // the tree reader must read again does not look up (and warn about) a picture twice or early.
  // Until then the record holds these stand-ins, which carry only the name.
  std::unordered_set<const engine::Sprite*> standIns_;
};

template <class R>
bool PlayerTextReader::Fields(R& out) {
  static_assert(kFieldCount<R> <= 32);
  uint32_t found = 0;
  return in_.Object([&](std::string_view name) {
    bool ok = true;
    const bool known = VisitField<R>(name, [&](const auto& field, size_t index) {
      const uint32_t bit = 1u << index;
      ok = !(found & bit) && Value(out.*field.member, field.range);
      found |= bit;
    });
    return known ? ok : in_.Skip();
  });
}

template <class V>
bool PlayerTextReader::Value(V& out, const FieldRange<V>& range) {
  if constexpr (IsRecord<V>) {
    return Fields(out);
  } else if constexpr (kIsList<V>) {
    // Each element starts from a freshly constructed value; the list is replaced whole.
    V values;
    const bool ok = in_.Array([&] {
      typename V::value_type value{};
      if (!Value(value)) return false;
      values.push_back(std::move(value));
      return true;
    });
    if (ok) out = std::move(values);
    return ok;
  } else if constexpr (kIsMap<V>) {
    // The map checks itself as it reads. A map it refuses may still be rebuilt from its entries,
    // with a warning: that, and wording the fault, is the tree reader's work.
    nlohmann::ordered_json tree;
    std::string error;
    return in_.Tree(tree) && V::FromJson(tree, out, error);
  } else if constexpr (std::is_enum_v<V>) {
    int value = 0;
    if (!in_.Int(value)) return false;
    out = static_cast<V>(value);
    return true;
  } else if constexpr (std::is_same_v<V, engine::SpritePtr>) {
    std::string name;
    if (!in_.TextOrNull(name)) return false;
    if (name.empty()) {
      out = nullptr;
      return true;
    }
    auto standIn = std::make_shared<engine::Sprite>();
    standIn->name = std::move(name);
    standIns_.insert(standIn.get());
    out = std::move(standIn);
    return true;
  } else if constexpr (std::is_same_v<V, bool>) {
    return in_.Bool(out);
  } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, uint32_t>) {
    V value = 0;
    bool read = false;
    if constexpr (std::is_same_v<V, int>) read = in_.Int(value);
    else read = in_.Uint(value);
    if (!read || value < range.min || value > range.max) return false;
    out = value;
    return true;
  } else if constexpr (std::is_same_v<V, float>) {
    // A non-finite float is stored as null and reads back as NaN.
    if (!in_.Null()) return in_.Float(out);
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  } else {
    static_assert(std::is_same_v<V, std::string>, "a kind of field the progress record cannot hold");
    return in_.TextOrNull(out);
  }
}

void PlayerTextReader::ResolvePictures(PlayerData& player) {
  if (standIns_.empty()) return;
  auto resolve = [&](engine::SpritePtr& picture) {
    if (picture && standIns_.count(picture.get()))
      picture = engine::Resources::LoadSprite(picture->name);
  };
  ForEachPicture(player, resolve);
}

// Fields are read into a staged record and moved over `player` only once the whole text has
// read, so that giving up half-way leaves `player` as it was. Fields that are records (Money,
// Tutorial, AdaptiveBalans) are read over their present values, as the tree reader reads them.
bool PlayerTextReader::Read(PlayerData& player) {
  static_assert(kFieldCount<PlayerData> <= 32);
  PlayerData staged;
  uint32_t present = 0;
  const bool ok = in_.Object([&](std::string_view name) {
    bool read = true;
    const bool known = VisitField<PlayerData>(name, [&](const auto& field, size_t index) {
      const uint32_t bit = 1u << index;
      if (present & bit) {
        read = false;
        return;
      }
      present |= bit;
      auto& value = staged.*field.member;
      if constexpr (IsRecord<std::remove_cvref_t<decltype(value)>>) value = player.*field.member;
      read = Value(value, field.range);
    });
    return known ? read : in_.Skip();
  });
  if (!ok || !in_.End()) return false;

  ResolvePictures(staged);
  size_t index = 0;
  ForEachField<PlayerData>([&](const auto& field) {
    if (present & (1u << index)) player.*field.member = std::move(staged.*field.member);
    ++index;
  });
  return true;
}

}  // namespace

bool ReadPlayerText(std::string_view text, PlayerData& player) {
  return PlayerTextReader(text).Read(player);
}

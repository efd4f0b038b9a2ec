#pragma once
// BackGroundUpgrade: the café's decoration by the level of its "BackgroundView" upgrade item.
// `_levels` holds groups of scene objects; group i is shown from level i on, so group 0 is
// always shown and the groups add up.
//
//   First active     reads the item's stored level of the café being played (0 when the record
//                    has none) and shows the groups for it.
//   RefreshView(l)   group i's objects are shown when i <= l (a negative level counts as 0) and
//                    hidden otherwise.
//
// Scene data: "_levels": [{"Objects": []}, {"Objects": ["Plant", "Clock"]}, ...].
#include <vector>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Ref.h"

struct MediaList {
  std::vector<engine::Ref<engine::GameObject>> Objects;
};

class BackGroundUpgrade final : public engine::Component {
 public:
  std::vector<MediaList> _levels;

  void RefreshView(int level);

 protected:
  void Awake() override;
};

namespace engine {
template <>
struct FieldCodec<MediaList> {
  static constexpr const char* kKind = "object list";
  static constexpr bool kDeferred = true;
  template <class Slot>
  static void ReadLater(const detail::Json& v, Slot slot, FieldReader& r);
  static void Read(const detail::Json& v, MediaList& out, FieldReader& r) {
    ReadLater(v, [p = &out] { return p; }, r);
  }
  static detail::Json Write(const MediaList& v) {
    return {{"Objects", FieldCodec<std::vector<Ref<GameObject>>>::Write(v.Objects)}};
  }
  static void Copy(const MediaList& from, MediaList& to, const CopyMap& map) {
    FieldCodec<std::vector<Ref<GameObject>>>::Copy(from.Objects, to.Objects, map);
  }
};

template <class Slot>
void FieldCodec<MediaList>::ReadLater(const detail::Json& v, Slot slot, FieldReader& r) {
  const bool shaped = v.is_object() && v.size() == 1 && v.contains("Objects") && v["Objects"].is_array();
  if (!shaped) {
    r.Error("expected {\"Objects\": [object paths]}, got " + detail::DescribeJson(v));
    return;
  }
  const detail::Json& objects = v["Objects"];
  if (MediaList* out = slot()) out->Objects.assign(objects.size(), {});
  for (std::size_t i = 0; i < objects.size(); ++i)
    FieldCodec<Ref<GameObject>>::ReadLater(
        objects[i], [slot, i]() -> Ref<GameObject>* {
          MediaList* out = slot();
          return out && i < out->Objects.size() ? &out->Objects[i] : nullptr;
        },
        r);
}
}  // namespace engine

#pragma once
// ChangeUpgradeView: switches scene objects on by the level of one upgrade item of the café being
// played. When it first becomes active, each `_enables` entry's object is shown when the item's
// stored level is at least the entry's `lvl`, and hidden otherwise.
//
// An item the café does not configure logs "<NameObject>: level not find in config."; one the
// player's record lacks logs "<NameObject>: level not find in player." and counts as level 0.
//
// Scene data: "_enables": [{"lvl": 1, "_enableObj": "Lamp"}, ...].
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Ref.h"

struct EnableLvl {
  int lvl = 0;
  engine::Ref<engine::GameObject> _enableObj;
};

class ChangeUpgradeView final : public engine::Component {
 public:
  std::string NameObject;
  std::vector<EnableLvl> _enables;

 protected:
  void Awake() override;
};

namespace engine {
template <>
struct FieldCodec<EnableLvl> {
  static constexpr const char* kKind = "level and object";
  static constexpr bool kDeferred = true;
  template <class Slot>
  static void ReadLater(const detail::Json& v, Slot slot, FieldReader& r);
  static void Read(const detail::Json& v, EnableLvl& out, FieldReader& r) {
    ReadLater(v, [p = &out] { return p; }, r);
  }
  static detail::Json Write(const EnableLvl& v);
  static void Copy(const EnableLvl& from, EnableLvl& to, const CopyMap& map);
};

template <class Slot>
void FieldCodec<EnableLvl>::ReadLater(const detail::Json& v, Slot slot, FieldReader& r) {
  if (!v.is_object()) {
    r.Error("expected {\"lvl\", \"_enableObj\"}, got " + detail::DescribeJson(v));
    return;
  }
  for (const auto& [key, value] : v.items()) {
    if (key == "lvl") {
      if (EnableLvl* out = slot()) FieldCodec<int>::Read(value, out->lvl, r);
    } else if (key == "_enableObj") {
      FieldCodec<Ref<GameObject>>::ReadLater(
          value, [slot]() -> Ref<GameObject>* {
            EnableLvl* out = slot();
            return out ? &out->_enableObj : nullptr;
          },
          r);
    } else {
      r.Error("unknown key '" + key + "' (lvl or _enableObj)");
    }
  }
}
}  // namespace engine

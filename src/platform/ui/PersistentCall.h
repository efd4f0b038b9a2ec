#pragma once
// PersistentCall: one authored listener of a widget event (WidgetEvent.h): a step of a component
// on an object of the same scene, named in JSON as
//
//   {"target": "../../Menu", "component": "MainUI", "call": "PlayRestaurant", "argument": 0}
//
// "target" is an object reference (FieldCodec.h); "component" (optional) picks the component by
// type name (its own or one it includes, ComponentRegistry.h: "Window" picks a Settings window),
// otherwise the first component of the target that has the step is used; "argument"
// (optional) is the step's argument. "call": "SetActive" without a component sets the target's
// active flag.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/FieldCodec.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace engine {

struct PersistentCall {
  Ref<GameObject> target;
  std::string component;
  std::string call;
  nlohmann::ordered_json argument;  // null: none

  // Makes the call. Without an authored argument, a step that takes one gets `eventValue` (the
  // event's own value; null for events without one). A call that cannot be made (no target, no
  // such step, a wrong argument) is one error line starting with `eventName`; an entry that could
  // not be read when it was loaded (reported then) does nothing.
  void Invoke(const nlohmann::ordered_json& eventValue, const std::string& eventName) const;
};

template <>
struct FieldCodec<PersistentCall> {
  static constexpr const char* kKind = "listener";
  static constexpr bool kDeferred = true;

  template <class Slot>
  static void ReadLater(const detail::Json& v, Slot slot, FieldReader& r) {
    if (!ReadPlain(v, slot(), r)) return;
    if (v["target"].is_null()) return;  // no target: invoking it says so
    r.Reference(v["target"], [slot](GameObject* target) -> std::string {
      if (PersistentCall* out = slot()) out->target = target;
      return "";
    });
  }
  static void Read(const detail::Json& v, PersistentCall& out, FieldReader& r) {
    ReadLater(v, [p = &out] { return p; }, r);
  }
  static detail::Json Write(const PersistentCall& call);
  static void Copy(const PersistentCall& from, PersistentCall& to, const CopyMap& map);

 private:
  // Everything but the target; false (after an error line) when the entry cannot be used.
  static bool ReadPlain(const detail::Json& v, PersistentCall* out, FieldReader& r);
};

}  // namespace engine

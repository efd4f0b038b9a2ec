/*
 * Reads, writes, copies and carries out authored listeners. ReadPlain checks an entry and fills in
 * all but the target, which the header's ReadLater resolves through the reader; Invoke later finds
 * the named step on the target's components and calls it. An empty call marks an entry that was
 * never filled in, and Invoke passes over it in silence.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace engine {

void PersistentCall::Invoke(const nlohmann::ordered_json& eventValue,
                            const std::string& eventName) const {
  if (call.empty()) return;  // an entry that could not be read; reported when it was loaded
  GameObject* object = target.get();
  if (object == nullptr) {
    Log::Error(eventName + ": no target for '" + call + "' (none, or destroyed)");
    return;
  }
  // A null argument counts as none, so an authored null also lets the event's value through.
  const nlohmann::ordered_json& value = argument.is_null() ? eventValue : argument;
  // With a component named, SetActive is looked up as an ordinary step instead.
  if (call == "SetActive" && component.empty()) {
    if (value.is_boolean()) object->SetActive(value.get<bool>());
    else Log::Error(eventName + ": SetActive on '" + object->path() + "' takes true or false");
    return;
  }
  for (Component* c : object->components()) {
    const ComponentType* type = ComponentRegistry::Find(typeid(*c));
    // Without a component name no type is ruled out here; a component with no registered type is
    // then skipped because it yields no step.
    if (!component.empty() && (type == nullptr || !type->IsA(component))) continue;
    const StepInfo* step = type ? type->FindStep(call) : nullptr;
    if (step == nullptr) continue;
    // The event's own value goes only to a step that takes one; an authored argument always goes.
    const bool passValue = !argument.is_null() || !step->argumentKind().empty();
    const std::string problem = step->Call(*c, passValue ? value : nlohmann::ordered_json());
    if (!problem.empty()) Log::Error(eventName + ": '" + object->path() + "': " + problem);
    // The search ends at the first component with the step, even when the call reported a problem.
    return;
  }
  Log::Error(eventName + ": '" + object->path() + "' has no " +
             (component.empty() ? "component" : component) + " with a step '" + call + "'");
}

bool FieldCodec<PersistentCall>::ReadPlain(const detail::Json& v, PersistentCall* out,
                                           FieldReader& r) {
  if (!v.is_object()) {
    r.Error("expected a listener {\"target\", \"call\", ...}, got " + detail::DescribeJson(v));
    return false;
  }
  // One unknown key rejects the whole entry, so a misspelt "argument" is reported rather than
  // ignored.
  for (const auto& [key, value] : v.items()) {
    if (key != "target" && key != "component" && key != "call" && key != "argument") {
      r.Error("listener: unknown key '" + key + "'");
      return false;
    }
  }
  if (!v.contains("target")) {
    r.Error("listener: missing 'target'");
    return false;
  }
  const detail::Json& target = v["target"];
  if (!target.is_null() && !target.is_string() && !(target.is_object() && target.contains("prefab"))) {
    r.Error("listener: 'target' must be an object path, got " + detail::DescribeJson(target));
    return false;
  }
  if (!v.contains("call") || !v["call"].is_string() || v["call"].get<std::string>().empty()) {
    r.Error("listener: 'call' must name a step");
    return false;
  }
  if (v.contains("component") && !v["component"].is_string()) {
    r.Error("listener: 'component' must be a type name");
    return false;
  }
  // The slot may have no object to fill; returning false also keeps ReadLater from asking for the
  // target reference.
  if (out == nullptr) return false;
  // Written only after every check has passed, so a rejected entry leaves the listener as it was.
  out->call = v["call"].get<std::string>();
  out->component = v.value("component", std::string());
  out->argument = v.contains("argument") ? v["argument"] : detail::Json();
  return true;
}

detail::Json FieldCodec<PersistentCall>::Write(const PersistentCall& call) {
  detail::Json out = detail::Json::object();
  out["target"] = detail::ReferenceJson(call.target.get());
  if (!call.component.empty()) out["component"] = call.component;
  out["call"] = call.call;
  // Left out when null, which ReadPlain turns back into null.
  if (!call.argument.is_null()) out["argument"] = call.argument;
  return out;
}

void FieldCodec<PersistentCall>::Copy(const PersistentCall& from, PersistentCall& to,
                                      const CopyMap& map) {
  // This also copies the source's target, so the reference codec must run afterwards to set it
  // through the map.
  to = from;
  FieldCodec<Ref<GameObject>>::Copy(from.target, to.target, map);
}

}  // namespace engine

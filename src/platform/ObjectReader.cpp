/*
 * Turns authored JSON into GameObject trees in two passes. The first pass recurses through the
 * objects, creating each one or copying it from a prefab, linking it to its parent, then reading
 * its own values, components and children; field values that refer to other objects are only
 * queued. The second pass, run by the caller once the roots exist, looks up each queued path and
 * hands the result to the field. Faults are logged with the object's path and the reader moves on
 * to the next entry. Queued entries hold raw object pointers, so the built trees must stay alive
 * between the passes.
 */
#include "platform/ObjectReader.h"

#include <optional>

#include "platform/ComponentRegistry.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/Prefabs.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace engine::detail {
namespace {
using A = ObjectAccess;
using Json = nlohmann::ordered_json;

// Accepts "prefab" and "overrides" for instances only. An object with a "prefab" key is routed to
// the instance builder beforehand, so in practice this reports "overrides" on a plain object as
// unknown.
bool IsObjectKey(const std::string& key, bool instance) {
  static const char* const kKeys[] = {"name",     "active",     "position", "scale",
                                      "rotation", "tag",        "components", "children"};
  for (const char* k : kKeys)
    if (key == k) return true;
  return instance && (key == "prefab" || key == "overrides");
}

// The path must be non-empty and start with '/', which the caller checks. "/Level/Door/Knob" is
// split into the root name "Level" and the rest "Door/Knob"; "/Level" alone gives the root itself.
GameObject* FindFromRoots(const std::vector<GameObject*>& roots, std::string_view path) {
  path.remove_prefix(1);
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* root : roots) {
    if (root->name() != first) continue;
    // The first root with the right name decides: if the rest of the path is not found under it, a
    // later root of the same name is not tried.
    return slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Json> ReadJsonFile(const std::string& file) {
  std::string text, error;
  if (!ReadBoundedFile(file, kJsonMaxFileBytes, text, error)) {
    Log::Error(file + ": cannot be read: " + error);
    return nullptr;
  }
  std::optional<Json> json = ParseJsonText<Json>(text, error);
  if (!json) {
    Log::Error(file + ": not valid JSON: " + error);
    return nullptr;
  }
  return std::make_unique<Json>(std::move(*json));
}

// One postponed reference. It owns copies of the path, label and JSON value, so it does not depend
// on the parsed document, but the holder is a raw pointer. `assign` stores the target in the field
// and returns a problem text, empty on success.
struct ObjectReader::Pending {
  GameObject* holder;
  std::string path;  // the holder's
  std::string label;
  Json value;
  std::function<std::string(GameObject*)> assign;
};

// The reader of one field: knows where it is, for its error lines.
class ObjectReader::Context final : public FieldReader {
 public:
  Context(ObjectReader& reader, GameObject& holder, const std::string& path, std::string label)
      : reader_(reader), holder_(holder), path_(path), label_(std::move(label)) {}

  void Error(const std::string& problem) override { reader_.Error(path_, label_ + ": " + problem); }
  SpritePtr Sprite(const std::string& name) override { return Resources::LoadSprite(name); }
  void Reference(const Json& value, std::function<std::string(GameObject*)> assign) override {
    // Copies the path because path_ is only a reference to a string of the current read, which is
    // gone by the time references are resolved.
    reader_.pending_.push_back(Pending{&holder_, path_, label_, value, std::move(assign)});
  }

 private:
  ObjectReader& reader_;
  GameObject& holder_;
  const std::string& path_;
  std::string label_;
};

ObjectReader::ObjectReader(std::string file, bool asset) : file_(std::move(file)), asset_(asset) {}
// Defined here, where Pending is a complete type: destroying the vector of Pending needs its full
// definition, which the header does not have.
ObjectReader::~ObjectReader() = default;

void ObjectReader::FileError(const std::string& problem) const {
  Log::Error(file_ + ": " + problem);
}

void ObjectReader::Error(const std::string& where, const std::string& problem) const {
  Log::Error(file_ + ": " + where + ": " + problem);
}

GameObject* ObjectReader::Build(const Json& object, std::size_t index) {
  return BuildInto(object, nullptr, "", "/[" + std::to_string(index) + "]");
}

// Returns null for an entry that cannot be built; the loop over children ignores the result, so a
// bad child is left out and its siblings are still built.
GameObject* ObjectReader::BuildInto(const Json& object, GameObject* parent,
                                    const std::string& parentPath, const std::string& where) {
  if (!object.is_object()) {
    Error(where, "expected an object, got " + DescribeJson(object));
    return nullptr;
  }
  if (object.contains("prefab")) return BuildPrefabInstance(object, parent, parentPath, where);
  GameObject* built = A::NewObject("GameObject", asset_ ? A::State::Asset : A::State::Building);
  if (parent != nullptr) A::Link(*built, parent, "");
  ReadBody(*built, object, false, parentPath);
  return built;
}

GameObject* ObjectReader::BuildPrefabInstance(const Json& object, GameObject* parent,
                                              const std::string& parentPath,
                                              const std::string& where) {
  const Json& name = object["prefab"];
  if (!name.is_string()) {
    Error(where, "prefab: expected a prefab name, got " + DescribeJson(name));
    return nullptr;
  }
  const GameObject* prefab = Prefabs::Get(name.get<std::string>());
  if (prefab == nullptr) {
    Error(where, "unknown prefab '" + name.get<std::string>() + "'");
    return nullptr;
  }
  CopyMap map;
  GameObject* built = CopyTree(*prefab, map, asset_);
  if (parent != nullptr) A::Link(*built, parent, "");
  const std::string path = ReadBody(*built, object, true, parentPath);
  // Overrides come last, after the instance's own keys, so they can also reach components and
  // children that the instance added itself.
  if (object.contains("overrides")) ApplyOverrides(*built, path, object["overrides"]);
  return built;
}

// Each value starts as the target's current one, may be changed by the codec and is written back.
// A missing key therefore keeps the default of a new object or the template's value in a prefab
// copy.
std::string ObjectReader::ReadBody(GameObject& target, const Json& object, bool instance,
                                   const std::string& parentPath) {
  // A small reader for the object's own keys. These are plain values such as a name, a flag or a
  // vector, so the sprite and reference hooks have nothing to do.
  struct Here final : FieldReader {
    Here(const ObjectReader& r, const std::string& p, const char* k) : reader(r), path(p), key(k) {}
    void Error(const std::string& problem) override { reader.Error(path, key + ": " + problem); }
    SpritePtr Sprite(const std::string&) override { return nullptr; }
    void Reference(const Json&, std::function<std::string(GameObject*)>) override {}
    const ObjectReader& reader;
    const std::string& path;
    std::string key;
  };
  std::string path;
  // The result says whether the key was present, not whether its value was valid. The codec is
  // picked from the type of the variable passed in.
  auto read = [&](const char* key, auto& value) {
    if (!object.contains(key)) return false;
    Here here(*this, path, key);
    FieldCodec<std::remove_reference_t<decltype(value)>>::Read(object[key], value, here);
    return true;
  };

  // The name first, so that later error lines carry the object's path. The path is built once
  // from the parent's: rebuilding it from the root for every object would make a deep tree load
  // in quadratic time.
  path = parentPath + "/" + target.name();
  std::string name = target.name();
  if (read("name", name)) {
    target.name(name);
    // With the parent path "/Level" and the name "Door" this gives "/Level/Door"; a root has the
    // parent path "" and becomes "/Door".
    path = parentPath + "/" + name;
  }
  for (const auto& [key, value] : object.items())
    if (!IsObjectKey(key, instance)) Error(path, "unknown key '" + key + "'");

  bool active = target.activeSelf();
  if (read("active", active)) target.SetActive(active);
  Vec3 v = target.localPosition();
  if (read("position", v)) target.localPosition(v);
  // Reloaded before reuse, otherwise the scale would start from the position left in v.
  v = target.localScale();
  if (read("scale", v)) target.localScale(v);
  float rotation = target.localRotation();
  if (read("rotation", rotation)) target.localRotation(rotation);
  std::string tag = target.tag();
  if (read("tag", tag)) target.tag(tag);

  if (object.contains("components")) ReadComponents(target, path, object["components"]);
  if (object.contains("children")) {
    const Json& children = object["children"];
    if (!children.is_array()) {
      Error(path, "children: expected an array, got " + DescribeJson(children));
      return path;
    }
    for (std::size_t i = 0; i < children.size(); ++i)
      BuildInto(children[i], &target, path, path + "/[" + std::to_string(i) + "]");
  }
  return path;
}

void ObjectReader::ReadComponents(GameObject& target, const std::string& path, const Json& list) {
  if (!list.is_array()) {
    Error(path, "components: expected an array, got " + DescribeJson(list));
    return;
  }
  for (const Json& entry : list) {
    // The order of the tests matters: subscripting a const JSON object with a missing key is
    // undefined, so contains() must come before entry["type"].
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      Error(path, "components: expected {\"type\": \"Name\", ...}, got " + DescribeJson(entry));
      continue;
    }
    const std::string typeName = entry["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (type == nullptr) {
      Error(path, "unknown component type '" + typeName + "'");
      continue;
    }
    std::unique_ptr<Component> made = type->create();
    // The dynamic type is taken before std::move gives the component away, as `made` can no longer
    // be relied on afterwards.
    const Component& madeRef = *made;
    const std::type_info& madeType = typeid(madeRef);
    Component* component = A::Attach(target, std::move(made), madeType);
    ReadFields(target, path, *component, entry, true);
  }
}

// Shared by component entries and prefab overrides; the component's class must be registered.
// `allowType` skips the "type" key that names the component in an entry, while in an override that
// key is looked up like a field.
void ObjectReader::ReadFields(GameObject& holder, const std::string& path, Component& component,
                              const Json& fields, bool allowType) {
  const ComponentType* type = ComponentRegistry::Find(typeid(component));
  if (!fields.is_object()) {
    Error(path, type->name + ": expected an object of fields, got " + DescribeJson(fields));
    return;
  }
  for (const auto& [key, value] : fields.items()) {
    if (allowType && key == "type") continue;
    // Handled ahead of the registry lookup, so a registered field called "enabled" would not be
    // reached.
    if (key == "enabled") {
      Context context(*this, holder, path, type->name + ".enabled");
      FieldCodec<bool>::Read(value, A::Enabled(component), context);
      continue;
    }
    const FieldInfo* field = type->FindField(key);
    if (field == nullptr) {
      Error(path, type->name + "." + key + ": unknown field");
      continue;
    }
    Context context(*this, holder, path, type->name + "." + key);
    field->Read(component, value, context);
  }
}

// Walks three levels: object path, component type, fields. For an instance at "/Level/Robot",
// {"Arm/Hand": {"Plate": {"enabled": false}}} finds the child "Arm/Hand", reports under
// "/Level/Robot/Arm/Hand" and changes its Plate. A fault at one level skips just that entry.
void ObjectReader::ApplyOverrides(GameObject& instance, const std::string& path,
                                  const Json& overrides) {
  if (!overrides.is_object()) {
    Error(path, "overrides: expected an object, got " + DescribeJson(overrides));
    return;
  }
  for (const auto& [relative, byType] : overrides.items()) {
    GameObject* target = relative.empty() ? &instance : instance.FindChild(relative);
    if (target == nullptr) {
      Error(path, "overrides: no object '" + relative + "' in the prefab");
      continue;
    }
    const std::string targetPath = relative.empty() ? path : path + "/" + relative;
    if (!byType.is_object()) {
      Error(targetPath, "overrides: expected {\"Type\": {fields}}, got " + DescribeJson(byType));
      continue;
    }
    for (const auto& [typeName, fields] : byType.items()) {
      Component* component = nullptr;
      for (Component* c : target->components())
        if (c->TypeName() == typeName) {
          component = c;
          break;
        }
      if (component == nullptr) {
        Error(targetPath, "overrides: no component " + typeName + " here");
        continue;
      }
      ReadFields(*target, targetPath, *component, fields, false);
    }
  }
}

void ObjectReader::ResolveReferences(const std::vector<GameObject*>& roots) {
  // The queue is emptied before the loop, so a second call does not assign the same references
  // again.
  auto pending = std::move(pending_);
  pending_.clear();
  for (Pending& p : pending) {
    GameObject* target = nullptr;
    // Taken before the lookups below, since subscripting the value may add a key to it.
    std::string shown = p.value.dump();
    if (p.value.is_string()) {
      const std::string& path = p.value.get_ref<const std::string&>();
      shown = path;
      // An empty string is a deliberate "no object": it skips the lookup and assigns null without
      // an error. A path that finds nothing is reported and the field is not assigned.
      if (!path.empty()) {
        target = path.front() == '/' ? FindFromRoots(roots, path) : p.holder->FindChild(path);
        if (target == nullptr) {
          Error(p.path, p.label + ": missing reference '" + path + "'");
          continue;
        }
      }
    } else {
      // The value must be an object or null here, as subscripting other kinds throws. A missing
      // "prefab" key yields null, which is not a string and ends as a missing reference.
      const Json& name = p.value["prefab"];
      GameObject* prefab = name.is_string() ? Prefabs::Get(name.get<std::string>()) : nullptr;
      target = prefab;
      if (prefab != nullptr && p.value.contains("path") && p.value["path"].is_string())
        target = prefab->FindChild(p.value["path"].get<std::string>());
      if (target == nullptr) {
        Error(p.path, p.label + ": missing reference " + shown);
        continue;
      }
    }
    std::string problem = p.assign(target);
    if (!problem.empty()) Error(p.path, p.label + ": " + problem);
  }
}

}  // namespace engine::detail

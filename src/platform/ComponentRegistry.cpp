/*
 * Keeps the process-wide table of component types and answers lookups by name or by C++ type. Add
 * only stores a factory and a describe callback; the callback runs at the first Find of that type,
 * or when a derived type includes it as a base. That delay lets types register in whatever order
 * static initialisers run. Conflicts are logged and the earlier registration or member stays in
 * force.
 */
#include "platform/ComponentRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "platform/BuiltinComponents.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace engine {
namespace {

struct Entry {
  // Building marks a type whose describe callback is still running, which is how AddBaseFields
  // notices a type that includes itself.
  enum class Build { Pending, Building, Built };
  ComponentType type;
  ComponentRegistry::Describe describe;
  Build build = Build::Pending;
};

// Together with std::equal_to<> this lets byName be searched with a string_view, without building
// a std::string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

struct RegistryState {
  // Owns the entries. They sit behind unique_ptr so that the raw pointers in both maps, and the
  // ComponentType pointers given to callers, stay valid when the vector grows.
  std::vector<std::unique_ptr<Entry>> entries;
  std::unordered_map<std::string, Entry*, NameHash, std::equal_to<>> byName;
  std::unordered_map<std::type_index, Entry*> byType;
  std::unordered_set<std::type_index> reportedMissing;
};

RegistryState& Registry() {
  // Built on first call, so it exists even when a static initialiser in another file registers a
  // type early.
  static RegistryState state;
  static bool builtins = false;
  if (!builtins) {
    // Set before the call, because registering the built-in types comes back here through Add;
    // otherwise it would recurse without end.
    builtins = true;
    detail::RegisterBuiltinComponents();
  }
  return state;
}

std::string Demangle(const char* mangled) {
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : mangled;
  // __cxa_demangle allocates with malloc, so the caller frees the result; on failure it is null,
  // which free accepts.
  std::free(name);
  return out;
}

// Runs the describe callback once, on first need. Called again during that run, it returns the
// partly filled type instead of starting over.
const ComponentType* Built(Entry* entry) {
  if (entry == nullptr) return nullptr;
  if (entry->build == Entry::Build::Pending) {
    entry->build = Entry::Build::Building;
    entry->describe(entry->type);
    entry->build = Entry::Build::Built;
  }
  return &entry->type;
}

}  // namespace

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
  for (const auto& field : fields)
    if (field->name() == fieldName) return field.get();
  return nullptr;
}

const StepInfo* ComponentType::FindStep(std::string_view stepName) const {
  for (const auto& step : steps)
    if (step->name() == stepName) return step.get();
  return nullptr;
}

bool ComponentType::IsA(std::string_view typeName) const {
  // bases is already flattened, so one search covers indirect bases too.
  return name == typeName || std::find(bases.begin(), bases.end(), typeName) != bases.end();
}

void ComponentRegistry::Add(std::string name, std::type_index type,
                            std::function<std::unique_ptr<Component>()> create, Describe describe) {
  RegistryState& registry = Registry();
  // Repeating a registration with the same type and name is silently ignored; a different name is
  // logged and the first one kept.
  if (auto it = registry.byType.find(type); it != registry.byType.end()) {
    if (it->second->type.name != name)
      Log::Error("ComponentRegistry: " + it->second->type.name + " registered again as '" + name +
                 "'; keeping '" + it->second->type.name + "'");
    return;
  }
  if (auto it = registry.byName.find(name); it != registry.byName.end()) {
    Log::Error("ComponentRegistry: the name '" + name + "' is already taken by " +
               Demangle(it->second->type.type.name()) + "; " + Demangle(type.name()) +
               " is not registered");
    return;
  }
  auto entry = std::make_unique<Entry>(Entry{ComponentType{name, type, std::move(create), {}, {}},
                                             std::move(describe)});
  // Both maps take the raw pointer before the push_back below moves the entry away and leaves this
  // unique_ptr null.
  registry.byName.emplace(name, entry.get());
  registry.byType.emplace(type, entry.get());
  registry.entries.push_back(std::move(entry));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto& byName = Registry().byName;
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : Built(it->second);
}

// Matches the exact type: an unregistered subclass of a registered type is not found.
const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
  auto& byType = Registry().byType;
  auto it = byType.find(type);
  return it == byType.end() ? nullptr : Built(it->second);
}

// Reads the name without building the field list, so it can be used while a type is still being
// described.
std::string ComponentRegistry::NameOf(const std::type_info& type) {
  auto& byType = Registry().byType;
  auto it = byType.find(type);
  return it == byType.end() ? Demangle(type.name()) : it->second->type.name;
}

void ComponentRegistry::RequireRegistered(const std::type_info& type) {
  RegistryState& registry = Registry();
  // insert reports false for a type already in the set, which limits the error to one per type.
  if (registry.byType.contains(type) || !registry.reportedMissing.insert(type).second) return;
  Log::Error("Component type " + Demangle(type.name()) +
             " is not registered: scenes cannot name it and copies lose it "
             "(register it with ENGINE_COMPONENT)");
}

nlohmann::ordered_json ComponentRegistry::Dump(const Component& component) {
  nlohmann::ordered_json out;
  out["type"] = component.TypeName();
  out["enabled"] = component.Enabled();
  // typeid on the reference gives the concrete type. An unregistered component still yields its
  // type and enabled entries, without fields.
  if (const ComponentType* type = Find(typeid(component)))
    for (const auto& field : type->fields) out[field->name()] = field->Write(component);
  return out;
}

namespace detail {

void AddField(ComponentType& type, std::shared_ptr<const FieldInfo> field) {
  // The first field of a name wins, so when Base is called before Field, the base's field is the
  // one kept.
  if (type.FindField(field->name()) != nullptr) {
    Log::Error("ComponentRegistry: " + type.name + " has two fields named '" + field->name() +
               "'; keeping the first");
    return;
  }
  type.fields.push_back(std::move(field));
}

void AddBaseFields(ComponentType& type, const std::type_info& base) {
  auto& byType = Registry().byType;
  auto it = byType.find(base);
  if (it == byType.end()) {
    Log::Error("ComponentRegistry: " + type.name + " includes the fields of " + Demangle(base.name()) +
               ", which is not registered");
    return;
  }
  if (it->second->build == Entry::Build::Building) {
    Log::Error("ComponentRegistry: " + type.name + " includes its own fields through " +
               it->second->type.name);
    return;
  }
  // Builds the base now if needed, so its lists are complete, its own bases included, before they
  // are taken over. The field and step objects are shared, not cloned.
  const ComponentType* built = Built(it->second);
  for (const auto& field : built->fields) AddField(type, field);
  for (const auto& step : built->steps) AddStep(type, step);
  // Keeps the nearest base first: if B includes A and C includes B, B's list is [A] and C's
  // becomes [B, A].
  type.bases.push_back(built->name);
  type.bases.insert(type.bases.end(), built->bases.begin(), built->bases.end());
}

void AddStep(ComponentType& type, std::shared_ptr<const StepInfo> step) {
  if (type.FindStep(step->name()) != nullptr) {
    Log::Error("ComponentRegistry: " + type.name + " has two steps named '" + step->name() +
               "'; keeping the first");
    return;
  }
  type.steps.push_back(std::move(step));
}

void ArgumentReader::Error(const std::string& problem) {
  // Later problems are dropped; ArgumentStep::Call tests this text after reading and skips the
  // step unless it is empty.
  if (problem_.empty()) problem_ = problem;
}

SpritePtr ArgumentReader::Sprite(const std::string& name) { return Resources::LoadSprite(name); }

void ArgumentReader::Reference(const nlohmann::ordered_json&,
                               std::function<std::string(GameObject*)>) {
  // TypeBuilder::Step rejects deferred kinds at compile time; a reference that still arrives here
  // becomes a problem text, so the step is not called.
  Error("a reference cannot be a step's argument");
}

std::string TypeNameOf(const std::type_info& type) { return ComponentRegistry::NameOf(type); }

}  // namespace detail
}  // namespace engine

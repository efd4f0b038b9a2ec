#pragma once
// Internal: builds object trees from authored JSON (scene and prefab files) and validates them.
//
// Object format:
//   {"name": "Plate", "active": true, "position": [x, y, z], "scale": [x, y, z],
//    "rotation": degrees, "tag": "Untagged",
//    "components": [{"type": "Plate", "enabled": true, "<field>": value, ...}],
//    "children": [ ...objects... ]}
// Every key is optional (name: "GameObject", active: true, scale: [1, 1, 1]).
// A prefab instance:
//   {"prefab": "Name", "name"?, "active"?, "position"?, ..., "components"?, "children"?,
//    "overrides": {"Child/Path": {"Type": {"<field>": value, "enabled": bool}}}}
// copies the template and then applies the given values; an override path is relative to the
// instance ("" is the instance itself) and names the first component of that type there.
//
// Every problem is one error line "<file>: <object path>: <what>" (for a field
// "<file>: <object path>: <Type>.<field>: <what>") and loading goes on with the default.
// References are resolved after the whole file is built.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"

namespace engine::detail {

// Reads a JSON file; null (after one error line naming the file and the fault) when it is not a
// regular file of at most kJsonMaxFileBytes, nests deeper than kJsonMaxDepth (JsonLimits.h) or is
// not JSON.
std::unique_ptr<nlohmann::ordered_json> ReadJsonFile(const std::string& file);

class ObjectReader {
 public:
  // `asset`: the trees become prefab templates instead of scene objects.
  ObjectReader(std::string file, bool asset);
  ~ObjectReader();

  // Builds one object tree, detached and not live; null when it cannot be built at all.
  // `index` is its place among the file's roots, for error lines about an unnamed object.
  GameObject* Build(const nlohmann::ordered_json& object, std::size_t index = 0);
  // Resolves every reference read so far; `roots` are the file's roots for "/Root/..." paths.
  void ResolveReferences(const std::vector<GameObject*>& roots);
  // Reports a problem of the file as a whole.
  void FileError(const std::string& problem) const;

 private:
  struct Pending;
  class Context;

  // `parentPath` is the parent's object path ("" for a root), `where` names the entry in error
  // lines while the object has no path of its own yet.
  GameObject* BuildInto(const nlohmann::ordered_json& object, GameObject* parent,
                        const std::string& parentPath, const std::string& where);
  GameObject* BuildPrefabInstance(const nlohmann::ordered_json& object, GameObject* parent,
                                  const std::string& parentPath, const std::string& where);
  // Returns the object's path.
  std::string ReadBody(GameObject& target, const nlohmann::ordered_json& object, bool instance,
                       const std::string& parentPath);
  void ReadComponents(GameObject& target, const std::string& path,
                      const nlohmann::ordered_json& list);
  void ReadFields(GameObject& holder, const std::string& path, Component& component,
                  const nlohmann::ordered_json& fields, bool allowType);
  void ApplyOverrides(GameObject& instance, const std::string& path,
                      const nlohmann::ordered_json& overrides);
  void Error(const std::string& where, const std::string& problem) const;

  std::string file_;
  bool asset_;
  std::vector<Pending> pending_;
};

}  // namespace engine::detail

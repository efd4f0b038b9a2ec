#pragma once
// What a component field needs from its surroundings while it is read from an authored file or
// copied from a template.
#include <functional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/Sprite.h"

namespace engine {

class Object;
class GameObject;

// Reading one field of one component of one object of a file.
class FieldReader {
 public:
  virtual ~FieldReader() = default;
  // Reports a problem with the field being read: one error line naming the file, the object
  // path and the field.
  virtual void Error(const std::string& problem) = 0;
  // The sprite of that name (null when unknown; the caller reports it).
  virtual SpritePtr Sprite(const std::string& name) = 0;
  // Defers a reference until every object of the file exists. `value` is the authored reference
  // (a path string, or {"prefab": "Name"}). `assign` gets the object it names, or null for none,
  // and returns a problem text ("" when fine), which is reported for this field.
  virtual void Reference(const nlohmann::ordered_json& value,
                         std::function<std::string(GameObject*)> assign) = 0;
};

// Originals to their copies (objects and components) while a tree is copied.
using CopyMap = std::unordered_map<const Object*, Object*>;

}  // namespace engine

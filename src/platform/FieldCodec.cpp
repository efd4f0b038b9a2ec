/*
 * Turns floats and object references into JSON for the field codecs, and words unexpected JSON for
 * their error lines.
 */
#include "platform/FieldCodec.h"

#include "platform/World.h"

namespace engine::detail {

std::string DescribeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array of " + std::to_string(value.size());
    case Json::value_t::object: return "an object";
    default: return "an unexpected value";
  }
}

// Goes through text because widening a float exposes its rounding: 0.1f would become
// 0.10000000149011612, while "0.1" read as a double stays 0.1.
Json FloatJson(float value) {
  char text[32];
  auto result = std::to_chars(text, text + sizeof text, value);
  double shortest = 0.0;
  std::from_chars(text, result.ptr, shortest);
  return shortest;
}

// A component is written as the object that carries it, so its type is not recorded.
Json ReferenceJson(const Object* target) {
  const GameObject* object = dynamic_cast<const GameObject*>(target);
  if (object == nullptr)
    if (auto* component = dynamic_cast<const Component*>(target)) object = component->gameObject();
  if (object == nullptr) return nullptr;
  auto& top = *const_cast<GameObject*>(object)->root();
  if (ObjectAccess::StateOf(top) != ObjectAccess::State::Asset) return object->path();
  // For a template root, Scene gives the prefab's name.
  Json out = {{"prefab", ObjectAccess::Scene(top)}};
  // Cuts the root's path and the slash after it: with the root "/Enemy" (6 characters),
  // "/Enemy/Body/Eye" becomes "Body/Eye".
  if (object != &top) out["path"] = object->path().substr(top.path().size() + 1);
  return out;
}

}  // namespace engine::detail

#pragma once
// Prefab templates: object trees authored in <assets root>/prefabs/<Name>.json (the object format
// of ObjectReader.h, one root object per file). A template is loaded on first use and kept until
// engine::Reset; it never runs any lifecycle step, is not part of any scene and is not found by
// Find. Make scene objects from it with Instantiate (ObjectCopy.h); scene files use it with
// {"prefab": "Name", ...}, and reference fields can name it with {"prefab": "Name"}.
#include <string_view>

#include "platform/GameObject.h"

namespace engine {

class Prefabs {
 public:
  // The template, or null (one error line per name) when the file is missing, broken or refers
  // to itself.
  static GameObject* Get(std::string_view name);
};

namespace detail {
void ResetPrefabs();
}

}  // namespace engine

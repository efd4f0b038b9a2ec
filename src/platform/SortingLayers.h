#pragma once
// Sorting layers: the drawing layers of the world, back to front, one authored list, the asset
// "SortingLayers" (assets/config/SortingLayers.json):
//
//   {"layers": ["Default", "Background", "Machines", ..., "UI"]}
//
// A layer's index is its place in that list; a renderer on a later layer is drawn over every
// renderer on an earlier one, whatever their order in layer or depth (RenderQueue.h).
//
// "Default" is always layer 0: a list that does not start with it gets it put first (one error
// line). The list is read on the first question about a layer other than Default, and read again
// after the assets root changes. A missing or malformed list is one error line and leaves
// Default as the only layer. An unknown layer name is one error line (once per name) and means
// Default.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class SortingLayers {
 public:
  static constexpr const char* kDefault = "Default";

  // Every layer name, back to front.
  static const std::vector<std::string>& Names();
  // The layer's index (0 = Default). For an unknown name: 0, and one error line naming the layer
  // and the path of `user` (the object of whoever asked first, when given).
  static int IndexOf(std::string_view name, const GameObject* user = nullptr);
};

}  // namespace engine

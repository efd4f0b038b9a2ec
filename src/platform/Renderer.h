#pragma once
// Renderer: the base of the components that draw in the world (SpriteRenderer, TextMesh).
//
// Sorting: a renderer draws on the sorting layer named `sortingLayerName` (SortingLayers.h) at
// `sortingOrder` in that layer (higher is drawn on top); ties go to depth (farther, larger world
// z, first) and then to creation order. A renderer beneath an enabled SortingGroup is sorted
// with its group as one unit (SortingGroup.h).
//
// Every frame, in the rendering phase, while the RenderQueue collects, each renderer that is
// enabled on an object active in the hierarchy submits what it draws to it. The same sorting decides which collider
// gets the pointer (PointerEvents.h): an object ranks by the layer and order of its own
// renderer (failing that, of the first renderer beneath it); objects without one rank with
// Default, order 0.
//
// A sorting layer name that is unknown is reported when the renderer wakes (SortingLayers.h).
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/RenderQueue.h"
#include "platform/SortingLayers.h"

namespace engine {

class Renderer : public Component {
 public:
  std::string sortingLayerName = SortingLayers::kDefault;
  int sortingOrder = 0;

  // Appends what this renderer draws this frame, in world space. The sorting of the commands
  // (layer, order, depth) is filled in by the rendering step.
  virtual void Draw(std::vector<DrawCommand>& out) const = 0;

  ~Renderer() override;

 protected:
  Renderer();
  // Reports an unknown sorting layer (a renderer that overrides Awake calls it too).
  void Awake() override;

 private:
  friend struct RendererList;
  std::size_t listed_ = 0;  // place in the list of every renderer
};

}  // namespace engine

/*
 * Finds the topmost enabled canvases from the scene roots down, then walks each one's subtree,
 * handing every shown object to the visitor. Placement and layer are passed down the recursion, so
 * a child's placement always builds on its parent's.
 */
#include "platform/ui/CanvasWalk.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::detail {
namespace {

void WalkTree(GameObject& object, const UiPlacement& placement, int layer,
              const CanvasVisitor& visit) {
  visit(object, placement, layer);
  for (GameObject* child : object.children()) {
    if (!child->activeSelf()) continue;
    int childLayer = layer;
    if (const Canvas* canvas = child->GetComponent<Canvas>()) {
      if (!canvas->Enabled()) continue;
      // A nested canvas changes only the layer; its placement still comes from its parent.
      childLayer = canvas->sortingOrder;
    }
    WalkTree(*child, ChildPlacement(placement, *child), childLayer, visit);
  }
}

void FindCanvases(GameObject& object, const CanvasVisitor& visit) {
  if (!object.activeSelf()) return;
  if (const Canvas* canvas = object.GetComponent<Canvas>()) {
    if (canvas->Enabled())
      WalkTree(object, ScreenPlacement(canvas->scaleFactor()), canvas->sortingOrder, visit);
    // Canvases nested below are WalkTree's business; searching on would visit them twice, or show
    // them under a disabled canvas.
    return;
  }
  for (GameObject* child : object.children()) FindCanvases(*child, visit);
}

}  // namespace

void WalkCanvases(const CanvasVisitor& visit) {
  for (GameObject* root : GameObject::Roots()) FindCanvases(*root, visit);
}

}  // namespace engine::detail

#pragma once
// Internal: the objects the canvases show, in drawing order (back to front in hierarchy terms):
// every enabled root canvas in hierarchy order, each with its subtree in pre-order, skipping
// inactive objects and the subtrees of disabled canvases. Each object comes with its placement
// and its layer (the sortingOrder of the nearest canvas at or above it).
//
//   WalkCanvases([&](GameObject& object, const UiPlacement& placement, int layer) { ... });
//
// The visitor only looks: it must not create, destroy, move or (de)activate objects while the
// walk goes on.
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPlacement.h"

namespace engine::detail {

template <class Visit>
void WalkCanvasTree(GameObject& object, const UiPlacement& placement, int layer, Visit& visit) {
  visit(object, placement, layer);
  for (GameObject* child : object.children()) {
    if (!child->activeSelf()) continue;
    int childLayer = layer;
    if (const Canvas* canvas = child->GetComponent<Canvas>()) {
      if (!canvas->Enabled()) continue;
      childLayer = canvas->sortingOrder;
    }
    WalkCanvasTree(*child, ChildPlacement(placement, *child), childLayer, visit);
  }
}

template <class Visit>
void FindCanvases(GameObject& object, Visit& visit) {
  if (!object.activeSelf()) return;
  if (const Canvas* canvas = object.GetComponent<Canvas>()) {
    if (canvas->Enabled())
      WalkCanvasTree(object, ScreenPlacement(canvas->scaleFactor()), canvas->sortingOrder, visit);
    return;
  }
  for (GameObject* child : object.children()) FindCanvases(*child, visit);
}

template <class Visit>
void WalkCanvases(Visit&& visit) {
  for (GameObject* root : World().roots) FindCanvases(*root, visit);
}

}  // namespace engine::detail

#pragma once
// Internal: the objects the canvases show, in drawing order (back to front in hierarchy terms):
// every enabled root canvas in hierarchy order, each with its subtree in pre-order, skipping
// inactive objects and the subtrees of disabled canvases. Each object comes with its placement
// and its layer (the sortingOrder of the nearest canvas at or above it).
#include <functional>

#include "platform/GameObject.h"
#include "platform/ui/UiPlacement.h"

namespace engine::detail {

using CanvasVisitor = std::function<void(GameObject& object, const UiPlacement& placement, int layer)>;

void WalkCanvases(const CanvasVisitor& visit);

}  // namespace engine::detail

/*
 * Registers the canvas, finds the topmost canvas above it and derives the screen scale from that
 * one's scaler. The root is looked up through the parents on each call, so reparenting needs no
 * bookkeeping.
 */
#include "platform/ui/Canvas.h"

#include "platform/ComponentRegistry.h"
#include "platform/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiSystem.h"

namespace engine {

ENGINE_COMPONENT(Canvas) { type.Field("sortingOrder", &Canvas::sortingOrder); }

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

const Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // Walks to the very top without stopping at the first canvas found; disabled canvases count as
  // well.
  for (const GameObject* at = gameObject()->parent(); at != nullptr; at = at->parent())
    if (const Canvas* above = at->GetComponent<Canvas>()) root = above;
  return root;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
  if (scaler == nullptr) return 1.f;
  return scaler->ScaleFactorFor(
      {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void Canvas::Awake() { detail::InstallUiSystem(); }

}  // namespace engine

/*
 * Computes where interface objects lie on the screen, afresh on every call and with nothing
 * cached. PlacementOf finds the topmost canvas, PlacementBelow climbs to it and lays out each
 * level on the way back down with ChildPlacement. The RectTransform getters read that result, so
 * each call costs a walk up the hierarchy.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ComponentRegistry.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"

namespace engine {

ENGINE_COMPONENT(RectTransform) {
  type.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("pivot", &RectTransform::pivot);
}

namespace {

Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// The anchor rect of `rect` within a parent rect (local space of the parent).
struct AnchorRect {
  Vec2 min, size;
};

// In a parent 200 wide whose left edge is at -100, anchors 0.25 and 0.75 give min -50 and size
// 100.
AnchorRect AnchorsIn(const UiPlacement& parent, const RectTransform& rect) {
  const Vec2 min = parent.LocalMin() + Times(rect.anchorMin, parent.size);
  const Vec2 max = parent.LocalMin() + Times(rect.anchorMax, parent.size);
  return {min, max - min};
}

}  // namespace

UiPlacement ScreenPlacement(float scaleFactor) {
  // The size below is divided by the factor, so zero or less falls back to 1.
  const float factor = scaleFactor > 0.f ? scaleFactor : 1.f;
  UiPlacement screen;
  screen.origin = {Screen::width() * 0.5f, Screen::height() * 0.5f};
  screen.size = {Screen::width() / factor, Screen::height() / factor};
  screen.pivot = {0.5f, 0.5f};
  screen.scale = {factor, factor};
  return screen;
}

UiPlacement ChildPlacement(const UiPlacement& parent, const GameObject& child) {
  const Vec3 offset = child.localPosition();
  const Vec3 scale = child.localScale();
  UiPlacement placed;
  Vec2 pivotPoint = Vec2{offset.x, offset.y};
  if (const RectTransform* rect = child.GetComponent<RectTransform>()) {
    const AnchorRect anchors = AnchorsIn(parent, *rect);
    // An anchor span of 100 with sizeDelta -20 gives 80; with equal anchors the span is 0 and
    // sizeDelta is the size itself.
    placed.size = anchors.size + rect->sizeDelta;
    placed.pivot = rect->pivot;
    // With a span from -50 to 50, pivot 0.5 and anchoredPosition 10, the pivot lands at -50 + 50 +
    // 10 = 10, plus the local offset.
    pivotPoint = pivotPoint + anchors.min + Times(anchors.size, rect->pivot) + rect->anchoredPosition;
  } else {
    placed.size = parent.size;
    placed.pivot = parent.pivot;
  }
  placed.origin = parent.ToScreen(pivotPoint);
  // The child's own scale enters only after its origin is fixed, so it never moves the child's
  // pivot.
  placed.scale = {parent.scale.x * scale.x, parent.scale.y * scale.y};
  return placed;
}

namespace {

// The placement of `object`, laid out from `top` (a canvas above it or the object itself; null:
// from the screen, through the root).
UiPlacement PlacementBelow(const GameObject& object, const GameObject* top) {
  // Ends the climb. PlacementOf passes only an object with a Canvas or null, so the component is
  // there.
  if (&object == top) return ScreenPlacement(top->GetComponent<Canvas>()->scaleFactor());
  const GameObject* parent = object.parent();
  return ChildPlacement(parent != nullptr ? PlacementBelow(*parent, top) : ScreenPlacement(1.f), object);
}

}  // namespace

UiPlacement PlacementOf(const GameObject& object) {
  // Laid out downwards from the topmost canvas above the object (or from the root).
  const GameObject* topCanvas = nullptr;
  // Goes on to the root instead of stopping at the first canvas, so the last one found is the
  // topmost; disabled canvases count too.
  for (const GameObject* at = &object; at != nullptr; at = at->parent())
    if (at->GetComponent<Canvas>() != nullptr) topCanvas = at;
  return PlacementBelow(object, topCanvas);
}

UiPlacement RectTransform::placement() const { return PlacementOf(*gameObject()); }

Vec2 RectTransform::size() const { return placement().size; }

ScreenRect RectTransform::screenRect() const { return placement().OnScreen(); }

Vec2 RectTransform::screenPosition() const { return placement().origin; }

void RectTransform::SetSizeWithCurrentAnchors(Vec2 size) {
  const Vec2 current = this->size();
  // The anchor span cancels out: at size 300 with sizeDelta -20, asking for 200 gives -120.
  sizeDelta = sizeDelta + (size - current);
}

}  // namespace engine

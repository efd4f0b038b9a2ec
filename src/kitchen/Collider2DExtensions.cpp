#include "kitchen/Collider2DExtensions.h"

#include <cmath>

#include "platform/SpriteRenderer.h"

namespace Collider2DExtensions {

std::optional<Rect> RectBySpriteRenderer(const engine::GameObject& object) {
  std::optional<Rect> bounds;
  for (const auto* render : object.GetComponentsInChildren<engine::SpriteRenderer>()) {
    // A renderer without a sprite draws nothing and takes no room.
    if (render->sprite == nullptr) continue;
    const engine::WorldRect world = render->Bounds();
    const Rect rect = Rect::Centered(world.center, world.size);
    bounds = bounds ? Rect::Union(*bounds, rect) : rect;
  }
  if (!bounds) return std::nullopt;
  const engine::Vec2 offset = bounds->center() - object.position().xy();
  return Rect{offset.x, offset.y, bounds->width, bounds->height};
}

// The collider lives in the object's local space: the world rectangle is brought back through
// the object's transform, so a scaled object's collider still covers its pictures.
void RecalculateCollider(engine::BoxCollider2D& box, const engine::GameObject& object) {
  const std::optional<Rect> rect = RectBySpriteRenderer(object);
  if (!rect) return;
  const engine::Vec3 at = object.position();
  const engine::Vec3 center =
      object.InverseTransformPoint({at.x + rect->x, at.y + rect->y, at.z});
  const engine::Vec3 scale = object.lossyScale();
  const auto local = [](float world, float s) { return s != 0.f ? world / std::fabs(s) : world; };
  box.offset = {center.x, center.y};
  box.size = {local(rect->width, scale.x), local(rect->height, scale.y)};
}

}  // namespace Collider2DExtensions

#pragma once
// Fitting a 2D box collider to the pictures of an object.
//
//   RectBySpriteRenderer(object)  the union of the bounds of every sprite renderer on the object
//                                 and beneath it (active ones that show a sprite), relative to
//                                 the object's position (offset = the union's centre minus the
//                                 position, world units; size = its size); empty when there is
//                                 no such renderer.
//   RecalculateCollider(box, object)  sets the box to that rectangle, in the object's local space
//                                 (so a scaled object's box covers its pictures); unchanged
//                                 without renderer.
#include <optional>

#include "kitchen/drag/Rect.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"

namespace Collider2DExtensions {

// x, y: the offset of the union's centre; width, height: its size.
std::optional<Rect> RectBySpriteRenderer(const engine::GameObject& object);
void RecalculateCollider(engine::BoxCollider2D& box, const engine::GameObject& object);

}  // namespace Collider2DExtensions

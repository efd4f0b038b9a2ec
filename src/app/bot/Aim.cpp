/*
 * Turns game objects and drop zones into world points, and world points into the screen
 * coordinates a pointer needs.
 */
#include "app/bot/Aim.h"

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"

namespace bot {

engine::Vec2 PressPoint(const engine::GameObject& object) {
  const auto* box = object.GetComponent<engine::BoxCollider2D>();
  const engine::Vec3 scale = object.lossyScale();
  // The offset is in the object's own units, hence the scaling: x 2, offset 0.5 and scale 2 give
  // 3. Rotation is not applied.
  const engine::Vec2 offset = box ? box->offset : engine::Vec2{0.f, 0.f};
  return {object.position().x + offset.x * scale.x, object.position().y + offset.y * scale.y};
}

engine::Vec2 DropPoint(const PlaceForDraggable& place) { return place._place.center(); }

engine::Vec2 ToScreen(engine::Vec2 world) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return world;
  const engine::Vec3 at = camera->WorldToScreenPoint({world.x, world.y, 0.f});
  return {at.x, at.y};
}

}  // namespace bot

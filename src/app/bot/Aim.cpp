/*
 * Turns kitchen objects into what the bot's hand needs: world points and widths taken from a
 * collider or a drop zone, and their screen equivalents through the main camera. The point and
 * width of a target come from the same collider or zone, so callers can pair them.
 */
#include "app/bot/Aim.h"

#include <algorithm>
#include <cmath>

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"

namespace bot {

engine::Vec2 PressPoint(const engine::GameObject& object) {
  const auto* box = object.GetComponent<engine::BoxCollider2D>();
  const engine::Vec3 scale = object.lossyScale();
  const engine::Vec2 offset = box ? box->offset : engine::Vec2{0.f, 0.f};
  // The offset is in the object's own units: 0.5 at a world scale of 2 moves the point by 1 unit.
  return {object.position().x + offset.x * scale.x, object.position().y + offset.y * scale.y};
}

engine::Vec2 DropPoint(const PlaceForDraggable& place) { return place._place.center(); }

engine::Vec2 ToScreen(engine::Vec2 world) {
  const engine::Camera* camera = engine::Camera::main();
  // With no main camera world coordinates pass through unchanged, and ScreenLength then gives back
  // the world length.
  if (!camera) return world;
  const engine::Vec3 at = camera->WorldToScreenPoint({world.x, world.y, 0.f});
  return {at.x, at.y};
}

float PressWidth(const engine::GameObject& object) {
  const auto* box = object.GetComponent<engine::BoxCollider2D>();
  if (!box) return 0.f;
  const engine::Vec3 scale = object.lossyScale();
  // A mirrored object has a negative scale; without abs its width would come out negative.
  return std::min(std::abs(box->size.x * scale.x), std::abs(box->size.y * scale.y));
}

float DropWidth(const PlaceForDraggable& place) { return std::min(place._place.width, place._place.height); }

float ScreenLength(engine::Vec2 world, float length) {
  const engine::Vec2 a = ToScreen(world);
  const engine::Vec2 b = ToScreen({world.x + length, world.y});
  return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace bot

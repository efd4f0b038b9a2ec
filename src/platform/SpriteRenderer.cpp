/*
 * Registers the sprite's authored fields and turns its object's transform into a draw command.
 * Draw and Bounds both go through Command, so the reported rectangle and the drawn picture come
 * from the same geometry.
 */
#include "platform/SpriteRenderer.h"

#include <cmath>

#include "platform/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer) {
  type.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

DrawCommand SpriteRenderer::Command() const {
  const GameObject* object = gameObject();
  const Vec3 position = object->position();
  const Vec3 scale = object->lossyScale();
  DrawCommand command;
  command.kind = DrawKind::Sprite;
  command.position = position.xy();
  command.depth = position.z;
  command.rotation = object->rotation();
  command.color = color;
  command.sprite = sprite;
  // Inequality acts as exclusive or: flipX with a scale of -2 gives false, as the two mirrorings
  // cancel out.
  command.flipX = flipX != (scale.x < 0.f);
  command.flipY = flipY != (scale.y < 0.f);
  if (sprite) {
    // The sign of the scale is already in the flips, so only its magnitude counts here: 200 pixels
    // at 100 per unit and scale -2 give 4 units.
    command.size = {sprite->WorldWidth() * std::abs(scale.x),
                    sprite->WorldHeight() * std::abs(scale.y)};
    // Mirroring swaps the sides, so a pivot 0.25 from the left becomes 0.75, which keeps it on the
    // object's position.
    command.pivot = {command.flipX ? 1.f - sprite->pivotX : sprite->pivotX,
                     command.flipY ? 1.f - sprite->pivotY : sprite->pivotY};
  }
  return command;
}

WorldRect SpriteRenderer::Bounds() const {
  const DrawCommand command = Command();
  return WorldRect::OfTurnedRect(command.position, command.size, command.pivot, command.rotation);
}

void SpriteRenderer::Draw(std::vector<DrawCommand>& out) const {
  if (sprite) out.push_back(Command());
}

}  // namespace engine

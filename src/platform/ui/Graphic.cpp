/*
 * Holds what the drawing widgets share: the tinted colour, the pointer test and the screen command
 * they start from.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

namespace engine {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Graphic::drawnColor() const { return Multiply(color, stateTint_); }

bool Graphic::Raycast(const UiPlacement& placement, Vec2 screenPoint) const {
  return raycastTarget && placement.Contains(screenPoint);
}

DrawCommand Graphic::ScreenCommand(const UiPlacement& placement, Vec2 size) {
  DrawCommand command;
  command.space = DrawSpace::Screen;
  command.position = placement.origin;
  // The size stays positive under a negative scale; the mirroring is carried by the flip flags
  // instead.
  command.size = {std::abs(size.x * placement.scale.x), std::abs(size.y * placement.scale.y)};
  command.flipX = placement.scale.x < 0.f;
  command.flipY = placement.scale.y < 0.f;
  // Screen pivots are measured from the top; a mirrored axis mirrors the pivot.
  const float fromLeft = placement.pivot.x;
  const float fromTop = 1.f - placement.pivot.y;
  // A pivot y of 0.25 from the bottom is 0.75 from the top, and 0.25 again when flipped
  // vertically.
  command.pivot = {command.flipX ? 1.f - fromLeft : fromLeft, command.flipY ? 1.f - fromTop : fromTop};
  return command;
}

}  // namespace engine

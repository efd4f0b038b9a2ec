/*
 * Converts a command's position, size and pivot into a pixel rect with a turning point, and tests
 * whether such a rect could touch the screen. Screen commands only have their pivot offset taken
 * off, while world commands are projected and scaled by the camera first; the angle is passed
 * along for the drawing code to apply.
 */
#include "platform/sdl/ScreenGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace engine::sdl {

bool ScreenQuad::MayShow(int screenWidth, int screenHeight) const {
  // Any turn keeps the rect within this reach of its pivot.
  const float reach = std::hypot(std::max(pivotX, width - pivotX), std::max(pivotY, height - pivotY));
  const float px = x + pivotX, py = y + pivotY;
  return px + reach >= 0.f && py + reach >= 0.f && px - reach <= screenWidth &&
         py - reach <= screenHeight;
}

std::optional<ScreenQuad> ToScreen(const DrawCommand& command, const Camera* camera) {
  ScreenQuad quad;
  quad.angle = -command.rotation;
  if (command.space == DrawSpace::Screen) {
    quad.width = command.size.x;
    quad.height = command.size.y;
    quad.pivotX = command.pivot.x * quad.width;
    quad.pivotY = command.pivot.y * quad.height;
    quad.x = command.position.x - quad.pivotX;
    quad.y = command.position.y - quad.pivotY;
    return quad;
  }
  if (camera == nullptr || camera->orthographicSize <= 0.f) return std::nullopt;
  const Vec3 at = camera->WorldToScreenPoint({command.position.x, command.position.y, command.depth});
  // A screen 720 pixels high with orthographicSize 5 gives 720 / 10 = 72 pixels per unit.
  quad.pixelsPerUnit = static_cast<float>(Screen::height()) / (2.f * camera->orthographicSize);
  quad.width = command.size.x * quad.pixelsPerUnit;
  quad.height = command.size.y * quad.pixelsPerUnit;
  quad.pivotX = command.pivot.x * quad.width;
  // World pivots measure up from the bottom, the quad's down from the top: 0.25 of a 100-pixel
  // height becomes 75.
  quad.pivotY = (1.f - command.pivot.y) * quad.height;
  quad.x = at.x - quad.pivotX;
  quad.y = at.y - quad.pivotY;
  return quad;
}

}  // namespace engine::sdl

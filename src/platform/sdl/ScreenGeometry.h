#pragma once
// Where a draw command lands on the screen. World commands go through the main camera (an
// orthographic view: the screen's height shows 2 * orthographicSize world units); screen
// commands are already in pixels.
#include <optional>

#include "platform/Camera.h"
#include "platform/RenderQueue.h"

namespace engine::sdl {

struct ScreenQuad {
  float x = 0.f, y = 0.f;            // top-left corner of the unturned rect, pixels, y down
  float width = 0.f, height = 0.f;
  float pivotX = 0.f, pivotY = 0.f;  // the turning point, from the rect's top-left
  float angle = 0.f;                 // degrees clockwise on the screen
  float pixelsPerUnit = 1.f;         // the command's units -> pixels (font sizes scale by it)

  // Whether any of the turned rect can be on a screen of that size.
  bool MayShow(int screenWidth, int screenHeight) const;
};

// Null camera (or one that shows nothing) for a world command: nothing to draw.
std::optional<ScreenQuad> ToScreen(const DrawCommand& command, const Camera* camera);

}  // namespace engine::sdl

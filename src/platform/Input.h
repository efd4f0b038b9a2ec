#pragma once
// The pointer as the game reads it. The backend reports the primary pointer (the left mouse
// button, or the first touch) and the number of touches; the frame loop turns that into the
// frame's edges at its input step.
//
// pointerPosition() is in screen pixels ((0, 0) top-left, y down). pointerDown() / pointerUp()
// are true during the one frame in which the pointer went down / up.
#include "platform/Vec.h"

namespace engine {

class Input {
 public:
  static Vec2 pointerPosition();
  static bool pointerPressed();
  static bool pointerDown();
  static bool pointerUp();
  static int touchCount();

  // Backend side: the current state, applied at the next frame's input step.
  static void SetPointer(Vec2 screenPosition, bool pressed, int touchCount);
};

namespace detail {
// The input step: takes the reported state as this frame's state.
void BeginInputFrame();
void ResetInput();
}  // namespace detail

}  // namespace engine

/*
 * Buffers the pointer between the backend and the game: SetPointer only replaces the reported
 * state, and BeginInputFrame copies it into the frame state that the getters read, so their
 * answers hold until the next input step.
 */
#include "platform/Input.h"

namespace engine {
namespace {

struct PointerState {
  Vec2 position;
  bool pressed = false;
  int touches = 0;
};

struct InputState {
  PointerState reported;  // latest from the backend
  PointerState frame;     // this frame's
  bool down = false;
  bool up = false;
};

InputState& State() {
  static InputState state;
  return state;
}

}  // namespace

Vec2 Input::pointerPosition() { return State().frame.position; }
bool Input::pointerPressed() { return State().frame.pressed; }
bool Input::pointerDown() { return State().down; }
bool Input::pointerUp() { return State().up; }
int Input::touchCount() { return State().frame.touches; }

void Input::SetPointer(Vec2 screenPosition, bool pressed, int touchCount) {
  State().reported = PointerState{screenPosition, pressed, touchCount < 0 ? 0 : touchCount};
}

namespace detail {

void BeginInputFrame() {
  InputState& state = State();
  // Both edges compare the new report with the previous frame, so they are worked out before frame
  // is overwritten.
  state.down = state.reported.pressed && !state.frame.pressed;
  state.up = !state.reported.pressed && state.frame.pressed;
  state.frame = state.reported;
}

void ResetInput() { State() = InputState{}; }

}  // namespace detail
}  // namespace engine

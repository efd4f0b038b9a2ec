#include "platform/Keyboard.h"

#include "platform/Engine.h"
#include "platform/ResetHooks.h"

namespace engine {

namespace {

constexpr int kKeys = 2;

struct KeyState {
  bool pending[kKeys] = {};
  bool pressed[kKeys] = {};
};

// The frame's input step moves the presses since the previous frame into this frame's.
void TakePresses();

KeyState& State() {
  static KeyState state;
  static const bool hooked = (AddResetHook([] { state = KeyState{}; }),
                              Engine::AddFrameHook(Engine::Phase::Input, &TakePresses), true);
  (void)hooked;
  return state;
}

void TakePresses() {
  KeyState& state = State();
  for (int i = 0; i < kKeys; ++i) {
    state.pressed[i] = state.pending[i];
    state.pending[i] = false;
  }
}

}  // namespace

void Keyboard::Press(Key key) { State().pending[static_cast<int>(key)] = true; }

bool Keyboard::Pressed(Key key) { return State().pressed[static_cast<int>(key)]; }

}  // namespace engine

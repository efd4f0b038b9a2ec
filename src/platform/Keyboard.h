#pragma once
// Keyboard: the few keys the game answers on a desktop (and the phone's back button, which SDL
// reports as the Escape key's "AC Back"). The backend reports presses as they come
// (Keyboard::Press, before the frame); during the frame, Pressed(key) tells whether the key went
// down since the previous frame. Headless runs and tests press keys the same way.
namespace engine {

// F11 (full screen) belongs to the window backend and is not among them.
enum class Key { Escape = 0, F9 = 1 };

class Keyboard {
 public:
  static void Press(Key key);
  // The key went down before this frame (from the frame's input step until the next one).
  static bool Pressed(Key key);
};

}  // namespace engine

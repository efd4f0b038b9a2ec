#pragma once
// PointerFeed: turns the window's mouse and touch events into the runtime's one pointer
// (Input::SetPointer), once per frame.
//
// - The primary pointer is the left mouse button, or the first finger down. While that finger is
//   down the others only add to the touch count; when it lifts, the pointer is up until every
//   finger has lifted, and the next first finger becomes the primary one.
// - The touch count is the number of fingers down (1 while the left mouse button is held).
// - Each change of the pressed state is reported in a frame of its own, so a tap that goes down
//   and up between two frames still reaches the game as a press and then a release. At most
//   kMaxPending changes wait; older ones are dropped.
// Positions are screen pixels ((0, 0) top-left).
#include <cstdint>
#include <deque>
#include <map>

#include "platform/Vec.h"

namespace engine::sdl {

class PointerFeed {
 public:
  static constexpr std::size_t kMaxPending = 8;

  struct State {
    Vec2 position;
    bool pressed = false;
    int touches = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  void MouseMoved(Vec2 position);
  void MouseButton(Vec2 position, bool down);
  void FingerDown(std::int64_t finger, Vec2 position);
  void FingerMoved(std::int64_t finger, Vec2 position);
  void FingerUp(std::int64_t finger, Vec2 position);

  // The state for this frame (the oldest change not yet reported, else the latest state); the
  // backend passes it to Input::SetPointer before every frame.
  State Next();

 private:
  void Change(State next);

  State latest_;
  std::deque<State> pending_;  // states that begin a change of pressed, oldest first
  bool mouseDown_ = false;
  std::map<std::int64_t, Vec2> fingers_;
  std::int64_t primary_ = 0;
  bool hasPrimary_ = false;
};

}  // namespace engine::sdl

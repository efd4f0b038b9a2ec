/*
 * Events are folded into a latest state by Change, which also queues each flip of `pressed`; Next
 * hands out one queued state per call and falls back to the latest. Mouse and touch exclude each
 * other: mouse events are ignored while a finger is down, and new fingers while the button is
 * held.
 */
#include "platform/sdl/PointerFeed.h"

namespace engine::sdl {

void PointerFeed::Change(State next) {
  const State& before = pending_.empty() ? latest_ : pending_.back();
  // Down, move, up between two frames queues just the down and the up; the move only replaces
  // latest_.
  if (next.pressed != before.pressed) {
    pending_.push_back(next);
    if (pending_.size() > kMaxPending) pending_.pop_front();
  }
  latest_ = next;
}

void PointerFeed::MouseMoved(Vec2 position) {
  if (!fingers_.empty()) return;
  Change({position, latest_.pressed, latest_.touches});
}

void PointerFeed::MouseButton(Vec2 position, bool down) {
  if (!fingers_.empty()) return;
  mouseDown_ = down;
  Change({position, down, down ? 1 : 0});
}

void PointerFeed::FingerDown(std::int64_t finger, Vec2 position) {
  if (mouseDown_) return;
  const bool first = fingers_.empty();
  fingers_[finger] = position;
  if (first) {
    primary_ = finger;
    hasPrimary_ = true;
    Change({position, true, 1});
  } else {
    Change({latest_.position, latest_.pressed, static_cast<int>(fingers_.size())});
  }
}

void PointerFeed::FingerMoved(std::int64_t finger, Vec2 position) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  it->second = position;
  if (hasPrimary_ && finger == primary_)
    Change({position, latest_.pressed, static_cast<int>(fingers_.size())});
}

void PointerFeed::FingerUp(std::int64_t finger, Vec2 position) {
  if (fingers_.erase(finger) == 0) return;
  const int touches = static_cast<int>(fingers_.size());
  if (hasPrimary_ && finger == primary_) {
    // primary_ keeps its old value, so hasPrimary_ must be tested before it is compared.
    hasPrimary_ = false;
    Change({position, false, touches});
  } else {
    Change({latest_.position, latest_.pressed, touches});
  }
}

PointerFeed::State PointerFeed::Next() {
  if (pending_.empty()) return latest_;
  State next = pending_.front();
  pending_.pop_front();
  return next;
}

}  // namespace engine::sdl

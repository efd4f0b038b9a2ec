#pragma once
// The headless backend: a deterministic fixed step and a scripted pointer, no window, no sound.
// Used by the tests, the scenario runner and `cafe --headless`.
//
//   headless::Pointer::Press(640, 360);   // goes down at the next frame's input step
//   headless::Step();
//   headless::Pointer::Release();         // comes up (a tap, when still over the same collider)
//   headless::Step();
//
// The pointer is the primary pointer with one touch while pressed; give each change its own
// frame (changes between two frames merge, as they would on a device).
#include "platform/Vec.h"

namespace engine::headless {

// Runs `frames` frames of exactly Time::kHeadlessStep each.
void Step(int frames = 1);
// Runs frames until `seconds` of unscaled time have passed (at least one frame when > 0).
void StepSeconds(float seconds);

class Pointer {
 public:
  static void Press(float x, float y);
  static void Move(float x, float y);
  static void Release();
};

}  // namespace engine::headless

/*
 * Drives the engine by fixed steps and feeds it a pointer kept in one shared state. Press, Move
 * and Release edit that state and then report it whole, so Move keeps a press going and Release
 * stays at the last position.
 */
#include "platform/headless/Headless.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ResetHooks.h"
#include "platform/Time.h"

namespace engine::headless {
namespace {

struct ScriptedPointer {
  Vec2 position;
  bool pressed = false;
};

ScriptedPointer& State() {
  static ScriptedPointer pointer;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    AddResetHook([] { pointer = ScriptedPointer{}; });
  }
  return pointer;
}

void Report() {
  Input::SetPointer(State().position, State().pressed, State().pressed ? 1 : 0);
}

}  // namespace

void Step(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Step(Time::kHeadlessStep);
}

void StepSeconds(float seconds) {
  // Compare in frames so that float rounding never adds or drops one.
  const int start = Time::frameCount();
  // If rounding makes the quotient 30.00001, the 1e-4 slack in the loop still ends it after 30
  // frames, not 31.
  const double target = static_cast<double>(seconds) / Time::kHeadlessStep;
  while (Time::frameCount() - start < target - 1e-4) Engine::Step(Time::kHeadlessStep);
}

void Pointer::Press(float x, float y) {
  State() = {{x, y}, true};
  Report();
}

void Pointer::Move(float x, float y) {
  State().position = {x, y};
  Report();
}

void Pointer::Release() {
  State().pressed = false;
  Report();
}


}  // namespace engine::headless

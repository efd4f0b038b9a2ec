#pragma once
// The bot's hands and eyes outside the kitchen: taps on interface widgets, as a finger makes
// them, and waiting for the screen to settle.
//
//   TapWidget(w)        the pointer down on the middle of w's rect for one frame, up for one.
//   StepUntil(done, s)  frames until done() holds; false when it still does not after s seconds.
//   FullyShown(w)       w and every object above it are active and at full scale: a window's or
//                       a row's pop-in animation has ended, so a tap lands where it is drawn.
//   ButtonCalling(root, step)  the first active button under root whose authored click calls the
//                       step of that name (a window's buy or close button), or null.
//   ButtonShowing(window)  the first active button of the scene whose authored click shows that
//                       window (the menu's upgrades button, the results' upgrades button), or null.
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Button.h"

namespace bot {

void TapWidget(const engine::GameObject& widget);
bool FullyShown(const engine::GameObject& widget);
engine::Button* ButtonCalling(const engine::GameObject& root, std::string_view step);
engine::Button* ButtonShowing(const engine::GameObject& window);

template <class Done>
bool StepUntil(Done done, float seconds) {
  const int frames = static_cast<int>(seconds / engine::Time::kHeadlessStep);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    engine::headless::Step();
  }
  return done();
}

}  // namespace bot

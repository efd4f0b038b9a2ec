#pragma once
// Static channels live for the whole process. A fresh process has no subscribers on them, so tests
// that start from a fresh state renew them: ResetOnTestStart(a, b, ...) registers one reset hook
// that rebuilds the given channels in place (assignment keeps the subscribers, by design).
//
//   Core::TypeEvent<> Griddle::Changed;
//   static const bool hooked = Core::ResetOnTestStart(Griddle::Changed);
#include <memory>

#include "platform/ResetHooks.h"

namespace Core {

template <class... Channel>
bool ResetOnTestStart(Channel&... channels) {
  engine::AddResetHook([&channels...] {
    ((std::destroy_at(&channels), std::construct_at(&channels)), ...);
  });
  return true;
}

}  // namespace Core

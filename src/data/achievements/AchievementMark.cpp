/*
 * Keeps one flag that Need sets and Take reads and clears, so several requests before a Take yield
 * a single true.
 */
#include "data/achievements/AchievementMark.h"

#include "platform/ResetHooks.h"

namespace AchievementMark {
namespace {

bool& Needed() {
  static bool needed = false;
  static const bool hooked = (engine::AddResetHook([] { needed = false; }), true);
  (void)hooked;
  return needed;
}

}  // namespace

void Need() { Needed() = true; }

bool Take() {
  const bool needed = Needed();
  Needed() = false;
  return needed;
}

}  // namespace AchievementMark

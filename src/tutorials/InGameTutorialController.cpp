/*
 * Holds the current lesson type and the end-of-lesson event as state shared by the whole process.
 */
#include "tutorials/InGameTutorialController.h"

#include "core/events/StaticChannels.h"
#include "platform/ResetHooks.h"

Core::TypeEvent<> InGameTutorialController::EndTutorialTime;

namespace {
// Must stay below the event's definition: statics in one file are initialised in order.
const bool channelsHooked = Core::ResetOnTestStart(InGameTutorialController::EndTutorialTime);
}  // namespace

namespace {

// A function static is ready even for callers that run during static initialisation. The first
// access also registers the hook that returns it to Free.
TutorialType& CurrentType() {
  static TutorialType type = TutorialType::Free;
  static const bool hooked = (engine::AddResetHook([] { type = TutorialType::Free; }), true);
  (void)hooked;
  return type;
}

}  // namespace

TutorialType InGameTutorialController::Type() { return CurrentType(); }
void InGameTutorialController::Type(TutorialType value) { CurrentType() = value; }

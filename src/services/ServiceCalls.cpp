/*
 * Each menu service call is appended to one shared list and logged; Made returns that list by
 * reference, so later calls show up in it.
 */
#include "services/ServiceCalls.h"

#include "platform/Log.h"
#include "platform/ResetHooks.h"

namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  // Initialised on the first call only, so the hook is added once.
  static const bool hooked = (engine::AddResetHook([] { calls.clear(); }), true);
  (void)hooked;
  return calls;
}

void Record(const std::string& what) {
  Calls().push_back(what);
  engine::Log::Message("Service: " + what);
}

}  // namespace

void Rate::RateController::Rate() { Record("rate"); }
void MoreGames::MoreGamesController::Open() { Record("more games"); }
void Mail::Mail::Send() { Record("feedback mail"); }

const std::vector<std::string>& ServiceCalls::Made() { return Calls(); }

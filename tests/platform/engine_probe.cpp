/*
 * Keeps one journal shared by the tests: probes append steps to it through Hit, and Take drains
 * it.
 */
#include "engine_probe.h"

#include "platform/ComponentRegistry.h"
#include "platform/ResetHooks.h"

namespace probe {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  // The static initializer registers the hook once, on first use, however often Journal is called.
  static const bool hooked = (engine::AddResetHook([] { journal.clear(); }), true);
  (void)hooked;
  return journal;
}

void Note(std::string line) { Journal().push_back(std::move(line)); }

std::vector<std::string> Take() {
  std::vector<std::string> out = std::move(Journal());
  // A moved-from vector has unspecified contents, so this clear guarantees the empty journal.
  Journal().clear();
  return out;
}

void Probe::Hit(const std::string& step) {
  Note(gameObject()->name() + "." + step);
  if (action) action(*this, step);
}

}  // namespace probe

ENGINE_COMPONENT_NAMED(probe::Probe, "Probe") {}

#include "platform/ResetHooks.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

void AddResetHook(std::function<void()> hook) { Hooks().push_back(std::move(hook)); }

void RunResetHooks() {
  // A hook may register further hooks (a service first used while resetting another).
  for (size_t i = 0; i < Hooks().size(); ++i) Hooks()[i]();
}

}  // namespace engine

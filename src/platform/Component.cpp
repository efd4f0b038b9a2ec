/*
 * Carries out a component's enabling, naming and routine requests, handing the work to the
 * lifecycle code, the type registry and the routine scheduler.
 */
#include "platform/Component.h"

#include "platform/ComponentRegistry.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"

namespace engine {

void Component::Enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner only the flag changes.
  if (owner_ != nullptr) detail::Refresh(*this);
}

void Component::Update() { detail::MarkQuiet(*this); }

std::string Component::TypeName() const { return ComponentRegistry::NameOf(typeid(*this)); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // A dying component is refused even while its object is active.
  if (dying_ || !owner_->activeInHierarchy()) {
    Log::Error("StartRoutine: " + TypeName() + " on '" + owner_->path() +
               "' is not active; the routine does not run");
    return {};
  }
  return detail::RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto task = detail::RoutineAccess::Task(handle);
  // The owner check keeps one component from ending another's routine through its handle.
  if (task && task->owner == this) detail::RoutineScheduler::Stop(*task);
}

void Component::StopAllRoutines() { detail::RoutineScheduler::StopOwnedBy(*this); }

}  // namespace engine

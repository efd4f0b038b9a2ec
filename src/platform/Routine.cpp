/*
 * Moves control between nested routines and records what a started routine waits for. The task's
 * leaf follows the innermost routine: awaiting a child moves it down, a child's end moves it back
 * up, and a wait leaves it on the routine to resume.
 */
#include "platform/Routine.h"

#include "platform/RoutineScheduler.h"
#include "platform/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  if (promise.continuation) {
    if (promise.task) promise.task->leaf = promise.continuation;
    return promise.continuation;
  }
  // With nobody awaiting, control returns to whoever resumed the routine. The frame stays
  // suspended, so its error can still be read.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  child.promise().task = parent.promise().task;
  child.promise().continuation = parent;
  if (parent.promise().task) parent.promise().task->leaf = child;
  return child;
}

void Routine::NestedAwaiter::await_resume() const {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void RoutineWait::await_suspend(Routine::Handle waiting) {
  detail::RoutineTask* task = waiting.promise().task;
  task->leaf = waiting;
  // A wait begun in frame 10 can end in frame 11 at the earliest, even for zero seconds.
  task->readyFrame = Time::frameCount() + 1;
  switch (kind) {
    case Kind::GameSeconds: task->until = detail::GameClock() + seconds; break;
    case Kind::RealSeconds: task->until = detail::RealClock() + seconds; break;
    default: task->until = 0.0; break;
  }
  task->wait = std::move(*this);
}

bool RoutineHandle::Running() const {
  auto task = task_.lock();
  return task && !task->ended;
}

}  // namespace engine

#pragma once
// Internal: the runtime's list of started routines and the frame's routine step.
#include <cstdint>
#include <memory>

#include "platform/Routine.h"

namespace engine {
class Component;

namespace detail {

struct RoutineTask {
  Routine::Handle root;           // owned; destroyed with the task's end
  std::coroutine_handle<> leaf;   // the innermost routine, which waits
  RoutineWait wait;
  double until = 0.0;             // clock value that ends a timed wait
  int readyFrame = 0;             // first frame in which it may resume
  Component* owner = nullptr;
  bool running = false;           // its body is executing right now
  bool ended = false;

  ~RoutineTask();
};

struct RoutineAccess {
  static Routine::Handle Release(Routine& routine) { return std::exchange(routine.handle_, {}); }
  static std::shared_ptr<RoutineTask> Task(const RoutineHandle& h) { return h.task_.lock(); }
  static RoutineHandle MakeHandle(const std::shared_ptr<RoutineTask>& t) { return RoutineHandle(t); }
};

class RoutineScheduler {
 public:
  static RoutineHandle Start(Component& owner, Routine routine);
  // Ends the routine now, or (when it is executing) as soon as it next waits or returns.
  static void Stop(RoutineTask& task);
  static void StopOwnedBy(const Component& owner);
  // The frame's routine step: resumes every routine whose wait is over.
  static void ResumeDue();
  // Ends every routine (their frames are destroyed; nothing more of them runs).
  static void Clear();
};

}  // namespace detail
}  // namespace engine

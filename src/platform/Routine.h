#pragma once
// Routines: work that spans frames, written as C++20 coroutines owned by a component.
//
//   Routine Blink() {
//     for (int i = 0; i < 3; ++i) {
//       gameObject()->SetActive(...);
//       co_await WaitSeconds(0.5f);      // game time: scaled, frozen while timeScale is 0
//     }
//     co_await WaitRealSeconds(1.f);     // unscaled time
//     co_await WaitUntil([this] { return ready_; });
//     co_await Walk();                   // another Routine: runs at once up to its first wait,
//   }                                    // and this one continues when it has finished
//   ...
//   RoutineHandle h = StartRoutine(Blink());
//
// Rules:
// - StartRoutine runs the body at once, up to its first wait.
// - Waiting routines resume in the frame's routine step (after every Update), in the order they
//   were started, at most once per frame and never in the frame in which they began to wait:
//     WaitFrame()          the next frame;
//     WaitSeconds(s)       the first frame at which game time has advanced by s (s <= 0: next frame);
//     WaitRealSeconds(s)   the same in unscaled time;
//     WaitUntil(pred)      the first frame at which pred() is true (checked once per frame).
// - An exception that escapes a routine is logged as one error line and ends that routine only
//   (a nested routine's exception reaches the awaiting routine first, which may catch it).
// - A Routine that is never started or awaited does nothing.
// - g++ 12: inside a co_await expression, a lambda must not capture a value that is not
//   trivially copyable by value (`co_await WaitUntil([op] {...})` destroys `op` twice and
//   corrupts the heap). Capture such values by reference to a local of the routine instead.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/RoutineFrames.h"

namespace engine {

namespace detail {
struct RoutineTask;
struct RoutineAccess;
}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::RoutineTask* task = nullptr;   // the started routine this one runs inside
    std::coroutine_handle<> continuation;  // the routine awaiting this one
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // Frames come from the routines' pool (RoutineFrames.h).
    static void* operator new(std::size_t size) { return detail::AllocateRoutineBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      detail::FreeRoutineBlock(frame, size);
    }
  };

  // Awaiting a Routine runs it as a nested step of the awaiting one.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  NestedAwaiter operator co_await() && { return NestedAwaiter{handle_}; }

 private:
  friend struct detail::RoutineAccess;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// What a routine is waiting for.
struct RoutineWait {
  enum class Kind { Frame, GameSeconds, RealSeconds, Until };
  Kind kind = Kind::Frame;
  double seconds = 0.0;
  std::function<bool()> predicate;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const noexcept {}
};

inline RoutineWait WaitFrame() { return {RoutineWait::Kind::Frame, 0.0, {}}; }
inline RoutineWait WaitSeconds(float seconds) {
  return {RoutineWait::Kind::GameSeconds, seconds, {}};
}
inline RoutineWait WaitRealSeconds(float seconds) {
  return {RoutineWait::Kind::RealSeconds, seconds, {}};
}
inline RoutineWait WaitUntil(std::function<bool()> predicate) {
  return {RoutineWait::Kind::Until, 0.0, std::move(predicate)};
}

// Names a started routine; empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // True until the routine has finished or been stopped.
  bool Running() const;

 private:
  friend class Component;
  friend struct detail::RoutineAccess;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
  std::weak_ptr<detail::RoutineTask> task_;
};

}  // namespace engine

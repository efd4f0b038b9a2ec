#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/ExceptionText.h"
#include "platform/Log.h"
#include "platform/LentList.h"
#include "platform/RoutineFrames.h"
#include "platform/Time.h"

namespace engine::detail {
namespace {

// Made with room for the routines of a busy day (a café at full pace runs about a dozen at once;
// the room is several times that): the list's room, and as many records made and dropped at
// once, so that their blocks wait in the pool. Starting a routine then allocates nothing that the pool does not already hold.
constexpr std::size_t kTaskRoom = 64;

std::vector<std::shared_ptr<RoutineTask>>& Tasks() {
  static std::vector<std::shared_ptr<RoutineTask>> tasks = [] {
    std::vector<std::shared_ptr<RoutineTask>> made(kTaskRoom);
    for (auto& task : made) task = std::allocate_shared<RoutineTask>(RoutineBlockAllocator<RoutineTask>{});
    made.clear();
    return made;
  }();
  return tasks;
}

void LogFailure(const RoutineTask& task, const std::string& what) {
  std::string owner = task.owner ? task.owner->TypeName() + " on '" +
                                       task.owner->gameObject()->path() + "'"
                                 : std::string("?");
  Log::Error("Exception in routine of " + owner + ": " + what);
}

// The flag is set and the root taken out before the frame is destroyed, so a destructor in that
// frame that stops the same task finds it already ended.
void End(RoutineTask& task) {
  task.ended = true;
  if (Routine::Handle root = std::exchange(task.root, {})) root.destroy();
  task.leaf = {};
}

// Resumes the routine's innermost step and settles what became of it.
void Run(RoutineTask& task) {
  task.running = true;
  task.leaf.resume();
  task.running = false;
  if (task.ended) {  // stopped while it executed
    if (Routine::Handle root = std::exchange(task.root, {})) root.destroy();
    return;
  }
  if (task.root.done()) {
    if (std::exception_ptr error = task.root.promise().error) LogFailure(task, ExceptionText(error));
    End(task);
  }
}

bool Due(RoutineTask& task) {
  switch (task.wait.kind) {
    case RoutineWait::Kind::Frame: return true;
    // The small tolerance absorbs rounding in the clock sums: a wait until 2.0 also ends at
    // 1.9999995.
    case RoutineWait::Kind::GameSeconds: return GameClock() >= task.until - 1e-6;
    case RoutineWait::Kind::RealSeconds: return RealClock() >= task.until - 1e-6;
    case RoutineWait::Kind::Until: return task.wait.predicate && task.wait.predicate();
  }
  return true;
}

}  // namespace

RoutineTask::~RoutineTask() {
  if (root) root.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle root = RoutineAccess::Release(routine);
  if (!root) return {};
  if (root.done() || root.promise().task != nullptr) {
    Log::Error("StartRoutine: this routine has already run (" + owner.TypeName() + " on '" +
               owner.gameObject()->path() + "')");
    return {};
  }
  auto task = std::allocate_shared<RoutineTask>(RoutineBlockAllocator<RoutineTask>{});
  task->root = root;
  task->leaf = root;
  task->owner = &owner;
  root.promise().task = task.get();
  Tasks().push_back(task);
  Run(*task);
  return RoutineAccess::MakeHandle(task);
}

void RoutineScheduler::Stop(RoutineTask& task) {
  if (task.ended) return;
  if (task.running) {
    task.ended = true;  // Run() destroys it when the body next suspends
    return;
  }
  End(task);
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
  auto owned = [&owner](const auto& task) { return task->owner == &owner && !task->ended; };
  if (std::none_of(Tasks().begin(), Tasks().end(), owned)) return;
  // Stopping may run destructors that start or stop routines: go through a copy.
  LentList<std::shared_ptr<RoutineTask>> tasks;
  tasks->assign(Tasks().begin(), Tasks().end());
  for (auto& task : *tasks)
    if (task->owner == &owner) Stop(*task);
}

void RoutineScheduler::ResumeDue() {
  auto& tasks = Tasks();
  const int frame = Time::frameCount();
  // The count is taken up front, so routines started during this pass are not visited in it.
  // Indexing and the copied shared_ptr keep the loop valid when such a start makes the vector
  // reallocate.
  for (size_t i = 0, n = tasks.size(); i < n; ++i) {
    std::shared_ptr<RoutineTask> task = tasks[i];
    if (task->ended || task->running || frame < task->readyFrame) continue;
    bool due = false;
    try {
      due = Due(*task);
    } catch (...) {
      LogFailure(*task, ExceptionText(std::current_exception()));
      End(*task);
      continue;
    }
    if (due) Run(*task);
  }
  // Ended tasks are erased only after the loop, so the indices hold while it runs.
  std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void RoutineScheduler::Clear() {
  // The list is detached first, so routines started by destructors during the stopping do not
  // alter the one being walked.
  auto tasks = std::move(Tasks());
  Tasks().clear();
  for (auto& task : tasks) Stop(*task);
}

}  // namespace engine::detail

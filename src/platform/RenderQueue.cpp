#include "platform/RenderQueue.h"

#include <algorithm>
#include <tuple>

#include "platform/ResetHooks.h"

namespace engine {
namespace {

struct QueueState {
  std::vector<DrawCommand> commands;
  // The last Sorted() list, emptied by Clear; kept so that sorting reuses its room.
  std::vector<DrawCommand> sorted;
  std::uint64_t next = 0;
  bool collecting = false;
};

QueueState& State() {
  static QueueState* state = [] {
    AddResetHook([] {
      RenderQueue::Clear();
      State().sorted.clear();
    });
    return new QueueState();
  }();
  return *state;
}

}  // namespace

void RenderQueue::Collect(bool on) {
  QueueState& state = State();
  state.collecting = on;
  if (!on) return;
  state.commands.reserve(kFrameRoom);
  state.sorted.reserve(kFrameRoom);
}

bool RenderQueue::Collecting() { return State().collecting; }

void RenderQueue::Submit(DrawCommand command) {
  QueueState& state = State();
  command.sequence = state.next++;
  state.commands.push_back(std::move(command));
}

const std::vector<DrawCommand>& RenderQueue::Submitted() { return State().commands; }

const std::vector<DrawCommand>& RenderQueue::Sorted() {
  QueueState& state = State();
  std::vector<DrawCommand>& sorted = state.sorted;
  sorted = state.commands;
  // The submission order ends every tie, so a plain sort gives the stable order (and needs no
  // buffer).
  std::sort(sorted.begin(), sorted.end(), [](const DrawCommand& a, const DrawCommand& b) {
    const int spaceA = a.space == DrawSpace::World ? 0 : 1;
    const int spaceB = b.space == DrawSpace::World ? 0 : 1;
    // Farther (larger z) first among world commands; screen commands have no depth.
    const float depthA = a.space == DrawSpace::World ? -a.depth : 0.f;
    const float depthB = b.space == DrawSpace::World ? -b.depth : 0.f;
    return std::tie(spaceA, a.layer, a.order, depthA, a.sequence) <
           std::tie(spaceB, b.layer, b.order, depthB, b.sequence);
  });
  return sorted;
}

void RenderQueue::Clear() {
  State().commands.clear();
  // Its room stays; what its commands shared (texts' runs) is let go, so that a text may
  // rewrite its runs in place.
  State().sorted.clear();
  State().next = 0;
}

}  // namespace engine

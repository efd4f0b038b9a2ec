#include "platform/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PointerEvents.h"
#include "platform/ResetHooks.h"
#include "platform/SortingGroup.h"

namespace engine {
namespace {

// One step of the sorting: a group, or the renderer itself.
struct SortLevel {
  int layer = 0;
  int order = 0;
  float depth = 0.f;
  std::uint64_t serial = 0;  // keeps equal units apart (and in creation order)

  friend bool operator<(const SortLevel& a, const SortLevel& b) {
    // Farther (larger depth) first.
    return std::tuple(a.layer, a.order, -a.depth, a.serial) <
           std::tuple(b.layer, b.order, -b.depth, b.serial);
  }
};

// Appends the sorting of a renderer, from its outermost group down to itself.
void AppendSortPath(const Renderer& renderer, std::vector<SortLevel>& levels) {
  const std::size_t start = levels.size();
  const GameObject* self = renderer.gameObject();
  levels.push_back({SortingLayers::IndexOf(renderer.sortingLayerName, self), renderer.sortingOrder,
                    self->position().z, renderer.serial()});
  for (const GameObject* at = self; at != nullptr; at = at->parent()) {
    const SortingGroup* group = at->GetComponent<SortingGroup>();
    if (group == nullptr || !group->isActiveAndEnabled()) continue;
    levels.push_back({SortingLayers::IndexOf(group->sortingLayerName, at), group->sortingOrder,
                      at->position().z, group->serial()});
  }
  std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(start), levels.end());
}

// The first level of AppendSortPath: the outermost active group, else the renderer itself.
SortLevel OuterLevel(const Renderer& renderer) {
  const GameObject* self = renderer.gameObject();
  SortLevel outer{SortingLayers::IndexOf(renderer.sortingLayerName, self), renderer.sortingOrder,
                  self->position().z, renderer.serial()};
  for (const GameObject* at = self; at != nullptr; at = at->parent()) {
    const SortingGroup* group = at->GetComponent<SortingGroup>();
    if (group == nullptr || !group->isActiveAndEnabled()) continue;
    outer = {SortingLayers::IndexOf(group->sortingLayerName, at), group->sortingOrder, at->position().z,
             group->serial()};
  }
  return outer;
}

}  // namespace

// Every renderer that exists, drawing or not, in no particular order (the sorting decides the
// order of drawing).
struct RendererList {
  // Never destroyed: renderers may outlive the statics at the program's exit.
  static std::vector<Renderer*>& All() {
    static auto* all = new std::vector<Renderer*>();
    return *all;
  }
  static void Add(Renderer& renderer) {
    renderer.listed_ = All().size();
    All().push_back(&renderer);
  }
  static void Remove(Renderer& renderer) {
    Renderer* last = All().back();
    All()[renderer.listed_] = last;
    last->listed_ = renderer.listed_;
    All().pop_back();
  }
};

namespace {

// The rendering step: every drawing renderer's commands in full sorting order, each carrying its
// outermost unit's layer, order and depth. The queue's stable sort keeps a group's commands
// together and in this order. The buffers keep their room from frame to frame.
void SubmitRenderers() {
  if (!RenderQueue::Collecting()) return;
  struct Pending {
    std::uint32_t path, length;  // the renderer's levels in `levels`
    std::uint32_t command;       // in `commands`, in the order the renderer drew them
  };
  static std::vector<SortLevel> levels;
  static std::vector<DrawCommand> commands;
  static std::vector<Pending> pending;
  if (commands.capacity() == 0) {
    levels.reserve(4 * RenderQueue::kFrameRoom);  // a few nesting levels a renderer
    commands.reserve(RenderQueue::kFrameRoom);
    pending.reserve(RenderQueue::kFrameRoom);
  }
  levels.clear();
  commands.clear();
  pending.clear();
  for (Renderer* renderer : RendererList::All()) {
    if (!renderer->isActiveAndEnabled()) continue;
    const std::size_t first = commands.size();
    renderer->Draw(commands);
    if (commands.size() == first) continue;
    const auto path = static_cast<std::uint32_t>(levels.size());
    AppendSortPath(*renderer, levels);
    const auto length = static_cast<std::uint32_t>(levels.size()) - path;
    for (std::size_t i = first; i < commands.size(); ++i)
      pending.push_back({path, length, static_cast<std::uint32_t>(i)});
  }
  std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
    const SortLevel* pa = &levels[a.path];
    const SortLevel* pb = &levels[b.path];
    if (std::lexicographical_compare(pa, pa + a.length, pb, pb + b.length)) return true;
    if (std::lexicographical_compare(pb, pb + b.length, pa, pa + a.length)) return false;
    return a.command < b.command;
  });
  for (const Pending& entry : pending) {
    DrawCommand& command = commands[entry.command];
    const SortLevel& outer = levels[entry.path];
    command.space = DrawSpace::World;
    command.layer = outer.layer;
    command.order = outer.order;
    command.depth = outer.depth;
    RenderQueue::Submit(std::move(command));
  }
}

long long PointerRank(const GameObject& object) {
  const Renderer* renderer = object.GetComponent<Renderer>();
  if (renderer == nullptr) renderer = object.GetComponentInChildren<Renderer>();
  if (renderer == nullptr) return 0;
  const SortLevel outer = OuterLevel(*renderer);
  return (static_cast<long long>(outer.layer) << 32) + outer.order;
}

// Wiring for the whole process, done when the first renderer is made. The pointer's rank is put
// back after every reset, in case a test replaced it.
void InstallOnce() {
  static const bool installed = [] {
    Engine::AddFrameHook(Engine::Phase::Rendering, SubmitRenderers);
    PointerEvents::SetSortingRank(PointerRank);
    AddResetHook([] { PointerEvents::SetSortingRank(PointerRank); });
    return true;
  }();
  (void)installed;
}

}  // namespace

Renderer::Renderer() {
  InstallOnce();
  RendererList::Add(*this);
}

Renderer::~Renderer() { RendererList::Remove(*this); }

void Renderer::Awake() { SortingLayers::IndexOf(sortingLayerName, gameObject()); }

}  // namespace engine

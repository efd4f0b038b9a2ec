/*
 * Runs the interface's share of a frame: PrepareWidgets brings layouts, sliders and tints up to
 * date, then RenderCanvases walks the canvases and queues what their graphics draw. Preparing
 * comes first because the walk reads the rects and tints it sets. The working vectors are static,
 * so they are shared between calls and refilled each time.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/PointerEvents.h"
#include "platform/RenderQueue.h"
#include "platform/World.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetPointer.h"

namespace engine::detail {
namespace {

// A root object has depth 0, its child 1.
int Depth(const GameObject* object) {
  int depth = 0;
  for (; object->parent() != nullptr; object = object->parent()) ++depth;
  return depth;
}

// The Ts on active objects, in creation order, into `out` (kept from frame to frame, so it
// keeps its room).
template <class T>
void ActiveOfType(std::vector<T*>& out) {
  out.clear();
  for (Component* component : LiveComponentsOfType<T>())
    if (component->gameObject()->activeInHierarchy()) out.push_back(ComponentCast<T>(component));
}

void PrepareWidgets() {
  static std::vector<LayoutGroup*> groups;
  static std::vector<std::pair<int, LayoutGroup*>> byDepth;
  static std::vector<Slider*> sliders;
  static std::vector<Selectable*> selectables;
  ActiveOfType(groups);
  byDepth.clear();
  for (LayoutGroup* group : groups) byDepth.emplace_back(Depth(group->gameObject()), group);
  // Innermost first; equal depths keep creation order.
  std::stable_sort(byDepth.begin(), byDepth.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // A group at depth 3 lays out before its ancestor at depth 1. ActiveOfType looks only at the
  // object, so the component's own enabled state is checked here, right before its turn.
  for (auto& [depth, group] : byDepth)
    if (group->isActiveAndEnabled()) group->SetLayout();
  ActiveOfType(sliders);
  for (Slider* slider : sliders)
    if (slider->isActiveAndEnabled()) slider->UpdateVisuals();
  ActiveOfType(selectables);
  for (Selectable* selectable : selectables)
    if (selectable->isActiveAndEnabled()) selectable->ApplyStateTint();
}

}  // namespace

// Preparation runs even when the queue is not collecting, so rects and tints stay current in
// frames that submit nothing.
void RenderCanvases() {
  PrepareWidgets();
  if (!RenderQueue::Collecting()) return;
  // One counter runs through all canvases, so a graphic that emits two commands takes two
  // consecutive numbers.
  int order = 0;
  static std::vector<DrawCommand> drawn;
  WalkCanvases([&](GameObject& object, const UiPlacement& placement, int layer) {
    for (const auto& owned : ObjectAccess::Components(object)) {
      const Graphic* graphic = ComponentCast<Graphic>(owned.get());
      if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
      drawn.clear();
      graphic->Draw(placement, drawn);
      for (DrawCommand& command : drawn) {
        command.space = DrawSpace::Screen;
        command.layer = layer;
        command.order = order++;
        RenderQueue::Submit(std::move(command));
      }
    }
  });
}

void InstallUiSystem() {
  // The static's initializer runs once, so later calls add no second hook.
  static const bool installed = [] {
    Engine::AddFrameHook(Engine::Phase::Rendering, RenderCanvases);
    PointerEvents::SetOverlay(DeliverWidgetPointer);
    return true;
  }();
  (void)installed;
}

}  // namespace engine::detail

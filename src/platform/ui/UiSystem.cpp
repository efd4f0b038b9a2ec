#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/PointerEvents.h"
#include "platform/RenderQueue.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetPointer.h"

namespace engine::detail {
namespace {

int Depth(const GameObject* object) {
  int depth = 0;
  for (; object->parent() != nullptr; object = object->parent()) ++depth;
  return depth;
}

void PrepareWidgets() {
  std::vector<HorizontalLayoutGroup*> groups = FindObjectsOfType<HorizontalLayoutGroup>();
  std::stable_sort(groups.begin(), groups.end(), [](auto* a, auto* b) {
    return Depth(a->gameObject()) > Depth(b->gameObject());
  });
  for (HorizontalLayoutGroup* group : groups)
    if (group->isActiveAndEnabled()) group->SetLayout();
  for (Slider* slider : FindObjectsOfType<Slider>())
    if (slider->isActiveAndEnabled()) slider->UpdateVisuals();
  for (Selectable* selectable : FindObjectsOfType<Selectable>())
    if (selectable->isActiveAndEnabled()) selectable->ApplyStateTint();
}

}  // namespace

void RenderCanvases() {
  PrepareWidgets();
  int order = 0;
  std::vector<DrawCommand> drawn;
  WalkCanvases([&](GameObject& object, const UiPlacement& placement, int layer) {
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->isActiveAndEnabled()) continue;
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
  static const bool installed = [] {
    Engine::AddFrameHook(Engine::Phase::Rendering, RenderCanvases);
    PointerEvents::SetOverlay(DeliverWidgetPointer);
    return true;
  }();
  (void)installed;
}

}  // namespace engine::detail

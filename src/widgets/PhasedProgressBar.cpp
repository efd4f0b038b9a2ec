/*
 * Sets up a row of sprite renderers on waking, then shows progress by swapping their sprites.
 * Awake fills `_objs` from existing and newly created children; Default and SetProgress work on
 * that list alone and check the phase before indexing `_phases`.
 */
#include "widgets/PhasedProgressBar.h"

#include <algorithm>
#include <string>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

ENGINE_COMPONENT(PhasedProgressBar) {
  type.Field("CountElements", &PhasedProgressBar::CountElements)
      .Field("Space", &PhasedProgressBar::Space)
      .Field("_phases", &PhasedProgressBar::_phases)
      .Field("_objs", &PhasedProgressBar::_objs);
}

namespace {

engine::SpriteRenderer* RendererOf(engine::GameObject& element) {
  if (auto* renderer = element.GetComponent<engine::SpriteRenderer>()) return renderer;
  return element.AddComponent<engine::SpriteRenderer>();
}

}  // namespace

void PhasedProgressBar::Awake() {
  engine::GameObject* bar = gameObject();
  const int count = std::max(CountElements, 0);
  if (bar->childCount() > count) {
    engine::Log::Warning("PhasedProgressBar: '" + bar->path() + "' has " +
                         std::to_string(bar->childCount()) + " children for " +
                         std::to_string(count) + " elements; the others are not elements");
  }
  // Any authored list is discarded here. A negative CountElements has become 0 and gives an empty
  // row.
  _objs.assign(static_cast<size_t>(count), nullptr);
  engine::Vec3 position = bar->position();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* element = nullptr;
    if (i < bar->childCount()) {
      element = bar->GetChild(i);
    } else {
      element = engine::GameObject::Create("Element" + std::to_string(i), bar);
      // `position` holds the previous element's place, so new elements continue from wherever the
      // last existing child stands. With one child at x = 1, Space 0.2 and three elements, the new
      // ones stand at 1.2 and 1.4.
      element->position(i == 0 ? position : position + engine::Vec3{Space, 0.f, 0.f});
    }
    position = element->position();
    _objs[static_cast<size_t>(i)] = RendererOf(*element);
  }
  Default(0);
}

bool PhasedProgressBar::ValidPhase(int phase) const {
  return phase >= 0 && phase < static_cast<int>(_phases.size());
}

void PhasedProgressBar::Default(int phase) {
  if (!ValidPhase(phase)) return;
  for (const auto& element : _objs) {
    if (element) element->sprite = _phases[static_cast<size_t>(phase)];
  }
}

void PhasedProgressBar::SetProgress(float prog, int phase) {
  if (!ValidPhase(phase)) return;
  const bool hasNext = ValidPhase(phase + 1);
  const float n = static_cast<float>(_objs.size());
  for (size_t i = 0; i < _objs.size(); ++i) {
    const auto& element = _objs[i];
    if (!element) continue;
    // With four elements the thresholds are 0.25, 0.5, 0.75 and 1, so prog 0.5 reaches the first
    // two. An empty row never gets here, so n is not 0.
    const bool reached = prog >= static_cast<float>(i + 1) / n;
    // Elements not reached are written too, so the bar can also fall back to a lower progress.
    if (!reached) element->sprite = _phases[static_cast<size_t>(phase)];
    else if (hasNext) element->sprite = _phases[static_cast<size_t>(phase + 1)];
  }
}

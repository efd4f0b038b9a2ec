/*
 * Gathers the active children that have a RectTransform, works out the block of cells they need,
 * aligns that block in the padded rect and writes each child's anchors, size and position.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(GridLayoutGroup) {
  type.Field("padding", &GridLayoutGroup::padding)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("childAlignment", &GridLayoutGroup::childAlignment)
      .Field("constraintCount", &GridLayoutGroup::constraintCount)
      .Step("SetLayout", &GridLayoutGroup::SetLayout);
}

void GridLayoutGroup::SetLayout() {
  std::vector<RectTransform*> cells;
  for (GameObject* child : gameObject()->children()) {
    if (!child->activeSelf()) continue;
    if (RectTransform* rect = child->GetComponent<RectTransform>()) cells.push_back(rect);
  }
  if (cells.empty()) return;
  const int count = static_cast<int>(cells.size());
  // Capped at the cell count so that a single unfilled row is aligned by its real width: 3 cells
  // with constraintCount 5 make 3 columns.
  const int columns = std::min(std::max(1, constraintCount), count);
  // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const float blockWidth = cellSize.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1);
  const float blockHeight = cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
  const Vec2 area = PlacementOf(*gameObject()).size;
  const float left = padding.left + (area.x - blockWidth - padding.horizontal()) * HorizontalShare(childAlignment);
  const float top = padding.top + (area.y - blockHeight - padding.vertical()) * VerticalShare(childAlignment);
  for (int i = 0; i < count; ++i) {
    RectTransform& rect = *cells[static_cast<std::size_t>(i)];
    const float x = left + static_cast<float>(i % columns) * (cellSize.x + spacing.x);
    const float fromTop = top + static_cast<float>(i / columns) * (cellSize.y + spacing.y);
    rect.anchorMin = rect.anchorMax = {0.f, 1.f};
    rect.sizeDelta = cellSize;
    // Positions the pivot, with y up from the top-left anchor: a 100x100 cell with a centred pivot
    // in the first place, without padding, gets (50, -50).
    rect.anchoredPosition = {x + cellSize.x * rect.pivot.x, -fromTop - cellSize.y * (1.f - rect.pivot.y)};
  }
}

}  // namespace engine

/*
 * Lays out a row in two passes: the first measures the active children, the second anchors and
 * positions them. Between the two the group may resize itself, and the free space is taken from
 * the resulting rect.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(HorizontalLayoutGroup) {
  type.Field("padding", &HorizontalLayoutGroup::padding)
      .Field("spacing", &HorizontalLayoutGroup::spacing)
      .Field("childAlignment", &HorizontalLayoutGroup::childAlignment)
      .Field("fitWidthToChildren", &HorizontalLayoutGroup::fitWidthToChildren)
      .Step("SetLayout", &HorizontalLayoutGroup::SetLayout);
}

void HorizontalLayoutGroup::SetLayout() {
  struct Placed {
    RectTransform* rect;
    Vec2 size;
  };
  std::vector<Placed> row;
  float rowWidth = 0.f;
  for (GameObject* child : gameObject()->children()) {
    if (!child->activeSelf()) continue;
    RectTransform* rect = child->GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    // The size is read before the anchors change below, since it can depend on them.
    row.push_back({rect, rect->size()});
    rowWidth += row.back().size.x;
  }
  if (row.size() > 1) rowWidth += spacing * static_cast<float>(row.size() - 1);

  RectTransform* own = GetComponent<RectTransform>();
  if (fitWidthToChildren && own != nullptr)
    own->SetSizeWithCurrentAnchors({rowWidth + padding.horizontal(), own->size().y});
  // Read after the possible resize, so a fitted group has no width left to share out.
  const Vec2 area = PlacementOf(*gameObject()).size;

  // With a width of 300, left and right padding of 10, a row of 160 and a share of 0.5, x starts
  // at 10 + 120 * 0.5 = 70.
  float x = padding.left + (area.x - rowWidth - padding.horizontal()) * HorizontalShare(childAlignment);
  for (const Placed& child : row) {
    RectTransform& rect = *child.rect;
    const float fromTop =
        padding.top + (area.y - child.size.y - padding.vertical()) * VerticalShare(childAlignment);
    rect.anchorMin = rect.anchorMax = {0.f, 1.f};
    rect.sizeDelta = child.size;
    // The position is that of the pivot, not the left edge: a child 100 wide at x 70 with pivot
    // 0.5 gets 120. Y is negative because it runs downwards from the top anchor.
    rect.anchoredPosition = {x + child.size.x * rect.pivot.x,
                             -fromTop - child.size.y * (1.f - rect.pivot.y)};
    x += child.size.x + spacing;
  }
}

}  // namespace engine

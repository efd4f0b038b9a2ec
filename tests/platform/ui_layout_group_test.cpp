// The horizontal layout group: children in a row by spacing, padding and alignment.
#include <gtest/gtest.h>

#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::HorizontalLayoutGroup;
using engine::RectTransform;
using engine::TextAnchor;

namespace ui {
namespace {

class LayoutGroupTest : public UiTest {
 protected:
  // A 400 x 100 group at the screen's centre (x 440 .. 840, y 310 .. 410) with children 100, 50
  // and 80 wide and 40, 60, 20 tall.
  void SetUp() override {
    UiTest::SetUp();
    group = Widget("Row", MakeCanvas()->gameObject(), {400, 100})
                ->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->padding = {5, 15, 7, 3};
    const engine::Vec2 sizes[] = {{100, 40}, {50, 60}, {80, 20}};
    for (int i = 0; i < 3; ++i) cells.push_back(Widget("Cell" + std::to_string(i), group->gameObject(), sizes[i]));
    cells[1]->pivot = {0, 1};  // pivots do not change where the rects go
    cells[2]->pivot = {1, 0};
  }
  static void ExpectLeftsAndTops(const std::vector<RectTransform*>& placed, std::vector<float> lefts,
                                 std::vector<float> tops) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
      SCOPED_TRACE(placed[i]->gameObject()->name());
      EXPECT_NEAR(placed[i]->screenRect().x, lefts[i], 1e-3f);
      EXPECT_NEAR(placed[i]->screenRect().y, tops[i], 1e-3f);
    }
  }

  HorizontalLayoutGroup* group = nullptr;
  std::vector<RectTransform*> cells;
};

TEST_F(LayoutGroupTest, ChildrenLineUpLeftToRightByAlignment) {
  struct Case {
    TextAnchor alignment;
    std::vector<float> lefts, tops;
  } cases[] = {
      {TextAnchor::UpperLeft, {445, 555, 615}, {317, 317, 317}},
      // Row 250 wide in 380 free: 65 to spare on each side.
      {TextAnchor::MiddleCenter, {510, 620, 680}, {342, 332, 352}},
      {TextAnchor::LowerRight, {575, 685, 745}, {367, 347, 387}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    group->childAlignment = c.alignment;
    group->SetLayout();
    ExpectLeftsAndTops(cells, c.lefts, c.tops);
    EXPECT_NEAR(cells[0]->size().x, 100.f, 1e-3f) << "sizes are kept";
  }
}

TEST_F(LayoutGroupTest, InactiveChildrenAreSkippedAndTheRenderingPhaseLaysOut) {
  cells[1]->gameObject()->SetActive(false);
  Step();
  ExpectLeftsAndTops({cells[0], cells[2]}, {445, 555}, {317, 317});
  RectTransform* late = Widget("Late", group->gameObject(), {30, 30}, {999, 999});
  Step();
  EXPECT_NEAR(late->screenRect().x, 645.f, 1e-3f) << "placed after the last active one";
}

TEST_F(LayoutGroupTest, FitsItsOwnWidthToTheRowWhenAsked) {
  group->fitWidthToChildren = true;
  group->SetLayout();
  // 100 + 50 + 80 + 2 * 10 + 5 + 15 = 270, about the group's centre pivot.
  EXPECT_NEAR(group->GetComponent<RectTransform>()->size().x, 270.f, 1e-3f);
  EXPECT_NEAR(cells[0]->screenRect().x, 640.f - 135.f + 5.f, 1e-3f);
}

}  // namespace
}  // namespace ui

// The layout groups: the horizontal row (children in a row by spacing, padding and alignment)
// and the grid (equal cells in rows of a fixed count).
#include <gtest/gtest.h>

#include "platform/ui/GridLayoutGroup.h"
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

// A 400 x 300 grid at the screen's centre (x 440 .. 840, y 210 .. 510): cells 100 x 50, 10 and 20
// apart, three to a row, padding 5 left and 7 at the top.
class GridLayoutTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    grid = Widget("Grid", MakeCanvas()->gameObject(), {400, 300})
               ->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding = {5, 0, 7, 0};
    grid->constraintCount = 3;
    for (int i = 0; i < 5; ++i) cells.push_back(Widget("Cell" + std::to_string(i), grid->gameObject(), {30, 30}));
  }
  engine::GridLayoutGroup* grid = nullptr;
  std::vector<RectTransform*> cells;
};

TEST_F(GridLayoutTest, CellsFillRowsOfTheCountAtTheCellSize) {
  grid->SetLayout();
  const float lefts[] = {445, 555, 665, 445, 555};
  const float tops[] = {217, 217, 217, 287, 287};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(cells[i]->screenRect().x, lefts[i], 1e-3f);
    EXPECT_NEAR(cells[i]->screenRect().y, tops[i], 1e-3f);
    EXPECT_NEAR(cells[i]->size().x, 100.f, 1e-3f) << "every cell takes the cell size";
    EXPECT_NEAR(cells[i]->size().y, 50.f, 1e-3f);
  }
}

TEST_F(GridLayoutTest, HiddenChildrenLeaveNoGapAndTheBlockIsAligned) {
  cells[1]->gameObject()->SetActive(false);
  grid->childAlignment = TextAnchor::MiddleCenter;
  Step();
  // Four cells: a block 320 x 120 in 395 x 293 free, centred.
  const float left = 440 + 5 + (395 - 320) / 2.f, top = 210 + 7 + (293 - 120) / 2.f;
  EXPECT_NEAR(cells[0]->screenRect().x, left, 1e-3f);
  EXPECT_NEAR(cells[2]->screenRect().x, left + 110, 1e-3f) << "the hidden cell's place is taken";
  EXPECT_NEAR(cells[4]->screenRect().x, left, 1e-3f) << "the fourth active cell opens row two";
  EXPECT_NEAR(cells[4]->screenRect().y, top + 70, 1e-3f);
}

TEST_F(GridLayoutTest, AFewerThanOneCountStillMakesOneColumn) {
  grid->constraintCount = 0;
  grid->SetLayout();
  EXPECT_NEAR(cells[1]->screenRect().x, cells[0]->screenRect().x, 1e-3f);
  EXPECT_NEAR(cells[1]->screenRect().y, cells[0]->screenRect().y + 70, 1e-3f);
}

}  // namespace
}  // namespace ui

// The testers' overlay of the adaptive balance: its rows, and showing with its marks.
#include <gtest/gtest.h>

#include "data/progress/BalansData.h"
#include "day/statistics/ShowAdaptiveBalansResults.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessFixture.h"

namespace {

class BalanceOverlayTest : public HeadlessTest {};

// The view size is the number of lines, and entries run down the columns: with 2 lines, entries 0,
// 2 and 4 share the first and 1 and 3 the second.
TEST_F(BalanceOverlayTest, RowsHoldEveryViewSizeThLineInColumns) {
  BalansData record;
  record.delta = 0.5f;
  // Level and day are printed one higher than stored, and the factor is delta raised to the third
  // number. Entry 4 gives 5/15, 3, 0.5^3 = 0.125 and 400.
  for (int i = 0; i < 5; ++i) record.Stats.push_back({i, i + 10, i - 1, 100 * i});
  EXPECT_EQ(ShowAdaptiveBalansResults::Format(record, 2),
            "[Adaptive balance information]\n"
            "Lvl/Day  1/11: -1 2.000     0\t\tLvl/Day  3/13:  1 0.500   200\t\tLvl/Day  5/15:  3 0.125   400\t\t\n"
            "Lvl/Day  2/12:  0 1.000   100\t\tLvl/Day  4/14:  2 0.250   300\t\t\n");
  EXPECT_EQ(ShowAdaptiveBalansResults::Format(BalansData{}, 20), "[Adaptive balance information]\n");
}

// The marks are looked at during a frame, so each change needs a Step before the text follows it.
// The text is only the heading because the player's record has no entries yet.
TEST_F(BalanceOverlayTest, ItShowsWhileAMarkIsActive) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* mark = engine::GameObject::Create("Mark");
  mark->SetActive(false);
  auto* object = engine::GameObject::Create("Overlay");
  object->SetParent(canvas);
  object->AddComponent<engine::RectTransform>();
  auto* text = object->AddComponent<engine::Text>();
  text->Enabled(false);
  auto* overlay = object->AddComponent<ShowAdaptiveBalansResults>();
  overlay->viewMarks = {mark};
  Step();
  EXPECT_FALSE(text->Enabled());
  mark->SetActive(true);
  Step();
  EXPECT_TRUE(text->Enabled());
  EXPECT_EQ(text->text, "[Adaptive balance information]\n");
  mark->SetActive(false);
  Step();
  EXPECT_FALSE(text->Enabled());
}

}  // namespace

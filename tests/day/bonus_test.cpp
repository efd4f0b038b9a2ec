// The daily gift in the menu: the window on the first visit of a day, the streak's three steps,
// paying once, and what the window does with a configuration or a cell it cannot use.
#include <gmock/gmock.h>

#include "day/bonus/Bonus.h"
#include "day/bonus/BonusCell.h"
#include "menus/menu_fixture.h"
#include "platform/ui/Text.h"

namespace {

class BonusTest : public MenuTest {
 protected:
  // Uses at(), so a cell missing from the window throws instead of reading past the list.
  BonusCell& Cell(int i) { return *Gift()->_cels.at(static_cast<std::size_t>(i)); }
  // Each look of a cell is a child object with its own amount text, so both have to be read to
  // know what the player sees.
  std::string Amount(int cell, int look) {
    return engine::GameObject::Find("Windows/Bonus Window/ViewMark/Cells/Cell " + std::to_string(cell))
        ->GetChild(look)->GetChild(1)->GetComponent<engine::Text>()->text;
  }
};

TEST_F(BonusTest, TheFirstVisitOfADayOffersTheGiftAndASecondVisitDoesNot) {
  Load(0);
  // The menu's delay, then the opening animation, then a small margin so the window is fully open.
  StepSeconds(MainUI::kBonusDelay + Bonus::kOpenSeconds + 0.1f);
  EXPECT_TRUE(Gift()->View());
  EXPECT_EQ(Cell(0).activeState, 1) << "today's cell";

  Load(1);  // the gift taken: the same day, the menu again
  StepSeconds(MainUI::kBonusDelay + 1.f);
  EXPECT_FALSE(Gift()->View());
}

struct StreakCase {
  // Zero or below means a gift is due, with the days already collected as a negative number; above
  // zero means today's is taken. So -1 stands for one collected day and becomes 2 once the second
  // gift is taken.
  int combo;       // as the day change left it
  int collected;   // cells shown collected
  Money paid;
};

class BonusStreakTest : public BonusTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(BonusStreakTest, EachDayOfTheStreakPaysItsGiftOnce) {
  const StreakCase& c = GetParam();
  Load(c.combo);
  StepSeconds(MainUI::kBonusDelay + Bonus::kOpenSeconds + 0.1f);
  for (int i = 0; i < 3; ++i) {
    // State 2 is collected, 1 is today's and 0 is still to come: a combo of -1 gives 2, 1, 0.
    const int expected = i < c.collected ? 2 : (i == c.collected ? 1 : 0);
    EXPECT_EQ(Cell(i).activeState, expected) << "cell " << i;
  }
  const Money before = Game::Player().Money;
  Gift()->GetBonus();
  Gift()->GetBonus();  // pressed twice
  EXPECT_EQ(Game::Player().Money, before + c.paid);
  EXPECT_EQ(Game::Player().Combo, c.collected + 1);
  StepSeconds(1.5f);
  EXPECT_FALSE(Gift()->View());
  // The new combo must also be in the stored text, or the same gift could be taken again after a
  // restart.
  EXPECT_THAT(engine::Prefs::GetString(Game::PlayerDataKey),
              ::testing::HasSubstr("\"Combo\":" + std::to_string(c.collected + 1)));
}

INSTANTIATE_TEST_SUITE_P(Days, BonusStreakTest,
                         ::testing::Values(StreakCase{0, 0, Money(50, 0)}, StreakCase{-1, 1, Money(100, 0)},
                                           StreakCase{-2, 2, Money(150, 1)}));

// The third gift pays 150 coins as well, but its cell shows only the crystal, "+1".
TEST_F(BonusTest, CellsShowCoinsAndTheLastOneItsCrystals) {
  Load(0);
  for (int look : {0, 1}) {
    EXPECT_EQ(Amount(0, look), "+50");
    EXPECT_EQ(Amount(1, look), "+100");
    EXPECT_EQ(Amount(2, look), "+1");
  }
}

TEST_F(BonusTest, AGiftMissingFromTheConfigurationIsNotPaid) {
  // Shortened before loading, so that the window is set up with only two gifts while the streak of
  // -2 asks for the third.
  config.Bonuses.resize(2);
  Load(-2);
  EXPECT_EQ(log.Count("Bonus: no gift configured for day 3 of the streak; its cell stays empty."), 1);
  const Money before = Game::Player().Money;
  Gift()->GetBonus();
  EXPECT_EQ(Game::Player().Money, before);
  EXPECT_EQ(log.Count("Bonus: no gift configured for day 3 of the streak; nothing is paid."), 1);
  EXPECT_EQ(Game::Player().Combo, 3) << "the day is still taken";
}

TEST_F(BonusTest, ACellRefusesAStateOutsideItsList) {
  Load(0);
  Cell(1).SetState(3);
  EXPECT_EQ(Cell(1).activeState, 0);
  EXPECT_EQ(log.Count("BonusCell: New state out of list."), 1);
  // A bad current state blocks the change even though 2 is a valid target, and the cell keeps its
  // 7 instead of being corrected.
  Cell(1).activeState = 7;
  Cell(1).SetState(2);
  EXPECT_EQ(log.Count("BonusCell: Active state out of list."), 1);
  EXPECT_EQ(Cell(1).activeState, 7);
}

}  // namespace

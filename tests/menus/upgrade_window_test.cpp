// The upgrade window: what a cell shows, the detail of the selected item, buying, and the window
// following the balance.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "menus_fixture.h"
#include "platform/ui/Text.h"

namespace {

using ::testing::ElementsAre;

// Runs the upgrade window on a small configured café and checks both what it shows and what a
// purchase changes in the player's record and balance. A test sets up items, levels and money,
// then makes and shows the window; SetType selects a cell and Upgrade buys the selected item. A
// balance change reaches the open window at the next step, while a record edited by hand needs
// RefreshView. A second Upgrade soon after a purchase is ignored, so tests that buy twice wait
// kDoubleTapSeconds in between.
class UpgradeWindowTest : public MenusTest {
 protected:
  // Child `row` of the price panel and the amount it shows.
  static std::pair<bool, std::string> PriceRow(const UpgradeWindowController& window, int row) {
    // Row 0 is coins and row 1 crystals; child 1 of a row holds the text. The text is read from a
    // hidden row too, so a zero amount can be checked as "0".
    engine::GameObject* line = window._price->GetChild(row);
    return {line->activeSelf(), line->GetChild(1)->GetComponent<engine::Text>()->text};
  }
};

TEST_F(UpgradeWindowTest, APriceEqualToTheBalanceIsAffordableAndBuyingLeavesNothing) {
  Configure({Item("Griddle", 0, {{150, 2}, {400, 3}})});
  Money(150, 2);
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  const int griddle = CellOf(window, "Griddle");
  // The index is used for a cell below, so a negative one has to end the test here.
  ASSERT_GE(griddle, 0);
  EXPECT_TRUE(window.Cell(griddle)->WarningShown()) << "the cell's badge: it can be bought now";
  EXPECT_TRUE(Shown(window._warningLable));
  EXPECT_EQ(window._selectItem, griddle) << "the first opening selects the first item with a next level";

  window.Upgrade();
  EXPECT_EQ(LevelOf("Griddle"), 1);
  EXPECT_EQ(Game::Player().Money, (::Money{0, 0}));
  // Level and balance change inside Upgrade, but the badges are checked after a step, when the new
  // balance has been delivered. The next price is 400 and 3 against nothing left.
  Step();
  EXPECT_FALSE(window.Cell(griddle)->WarningShown()) << "the next level costs more than nothing";
  EXPECT_FALSE(Shown(window._warningLable));
}

TEST_F(UpgradeWindowTest, TheLastLevelShowsMaxHasNoBadgeAndNoTapAction) {
  Configure({Item("Plate", 0, {{10, 0}, {20, 0}})});
  // Two prices give the levels 0, 1 and 2, so 2 is the last.
  Record().Levels.Set("Plate", 2);
  // More than either price, so a missing badge cannot come from a lack of money.
  Money(1000, 10);
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  UpgradeWindowCell* cell = window.Cell(CellOf(window, "Plate"));
  EXPECT_TRUE(Shown(cell->_maxLevel));
  EXPECT_FALSE(cell->WarningShown());
  EXPECT_EQ(cell->Action()->onClick.listenerCount(), 0) << "nothing to select";
  // -1 means that no item is selected.
  EXPECT_EQ(window._selectItem, -1);
  EXPECT_TRUE(Shown(window._maxGrade));
  std::vector<bool> pips;
  // A pip counts as lit only when it is active and its toggle is on. The expected list also fixes
  // their number: two prices, three levels.
  for (engine::GameObject* pip : cell->_levelIndexContainer->children())
    pips.push_back(pip->activeSelf() && pip->GetComponent<engine::Toggle>()->isOn());
  EXPECT_THAT(pips, ElementsAre(true, true, true)) << "one pip per level, all lit";
}

TEST_F(UpgradeWindowTest, BuyingTheLastLevelMovesTheSelectionOnUntilNothingIsLeft) {
  Configure({Item("Griddle", 0, {{10, 0}}), Item("Plate", 0, {{10, 0}}), Item("Bun", 0, {{10, 0}})});
  Record().Levels.Set("Plate", 1);  // already at its last level
  Money(1000, 0);
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  window.SetType(CellOf(window, "Griddle"));
  // One price means levels 0 and 1, so this purchase finishes the griddle. The selection then
  // skips the plates, already at 1, and lands on the bun.
  window.Upgrade();
  EXPECT_EQ(window._selectItem, CellOf(window, "Bun")) << "the plates have no next level";
  // Without the wait the next Upgrade would count as the second half of a double tap and buy
  // nothing.
  StepSeconds(UpgradeWindowController::kDoubleTapSeconds);
  window.Upgrade();
  EXPECT_EQ(LevelOf("Bun"), 1);
  EXPECT_EQ(window._selectItem, -1);
  EXPECT_TRUE(Shown(window._maxGrade));
  EXPECT_EQ(Game::Player().Money.Coins, 980u);
}

TEST_F(UpgradeWindowTest, AZeroAmountHidesItsPriceRow) {
  // The amount is cut to a whole number, not rounded: 99.9 shows as "99".
  struct Case {
    float coins, crystals;
    bool coinsShown, crystalsShown;
    std::string coinsText, crystalsText;
  } cases[] = {{120, 3, true, true, "120", "3"},
               {0, 5, false, true, "0", "5"},
               {99.9f, 0, true, false, "99", "0"},
               {0, 0, false, false, "0", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coinsText + "/" + c.crystalsText);
    Configure({Item("Griddle", 0, {{c.coins, c.crystals}})});
    Record().Levels.Set("Griddle", 0);
    UpgradeWindowController& window = MakeUpgradeWindow();
    window.Show();
    EXPECT_EQ(PriceRow(window, 0), std::pair(c.coinsShown, c.coinsText));
    EXPECT_EQ(PriceRow(window, 1), std::pair(c.crystalsShown, c.crystalsText));
  }
}

TEST_F(UpgradeWindowTest, ACellAboveTheCafesLevelIsHiddenNeverChosenAndNotCounted) {
  // The salad is on offer from café level 5, and the record starts at 4. The balance of 100 covers
  // the salad's 10 but not the bun's 500, so a warning could come only from the salad.
  Configure({Item("Salad", 5, {{10, 0}}), Item("Bun", 0, {{500, 0}})});
  Record().Level = 4;
  Money(100, 0);
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  EXPECT_FALSE(window.Cell(CellOf(window, "Salad"))->Visible());
  EXPECT_EQ(window._selectItem, CellOf(window, "Bun")) << "the hidden salad is passed over";
  EXPECT_FALSE(Shown(window._warningLable)) << "the salad would be affordable, but is not on offer";

  Record().Level = 5;
  // The café's level is not part of the balance, so the window is refreshed by hand.
  window.RefreshView();
  EXPECT_TRUE(window.Cell(CellOf(window, "Salad"))->Visible());
  EXPECT_TRUE(Shown(window._warningLable));
}

TEST_F(UpgradeWindowTest, MoneyArrivingWhileTheWindowIsOpenRefreshesItAtThePumpsNextStep) {
  Configure({Item("Griddle", 0, {{150, 0}})});
  Money(100, 0);
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  UpgradeWindowCell* cell = window.Cell(CellOf(window, "Griddle"));
  EXPECT_FALSE(cell->WarningShown());
  // 100 + 50 reaches the price of 150 exactly.
  Game::AddMoney(50, 0);
  EXPECT_FALSE(cell->WarningShown()) << "not before the pump delivers the change";
  Step();
  EXPECT_TRUE(cell->WarningShown());
  EXPECT_TRUE(Shown(window._warningLable));
}

TEST_F(UpgradeWindowTest, BuyingWithoutTheMoneyClosesTheWindowAndChangesNothing) {
  Configure({Item("Griddle", 0, {{150, 1}})});
  // The coins match the price exactly and one crystal is missing, so the refusal must leave the
  // coins untaken as well.
  Money(150, 0);
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  window.Upgrade();
  EXPECT_EQ(LevelOf("Griddle"), 0);
  EXPECT_EQ(Game::Player().Money, (::Money{150, 0}));
  EXPECT_EQ(window._state, Window::State::NonAction);
  EXPECT_FALSE(window._anim->GetBool("View")) << "the window is closing";
}

TEST_F(UpgradeWindowTest, ADoubleTapBuysOneLevel) {
  // Equal prices and a balance of 1000 mean the second tap could be paid for; only the time
  // between the taps holds it back.
  Configure({Item("Griddle", 0, {{100, 0}, {100, 0}, {100, 0}})});
  Money(1000, 0);
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  window.Upgrade();
  Step(6);  // a tenth of a second later
  window.Upgrade();
  EXPECT_EQ(LevelOf("Griddle"), 1);
  EXPECT_EQ(Game::Player().Money.Coins, 900u);
  EXPECT_TRUE(window.View()) << "the second tap is not a purchase the balance refused";
  StepSeconds(UpgradeWindowController::kDoubleTapSeconds);
  window.Upgrade();
  EXPECT_EQ(LevelOf("Griddle"), 2) << "a later tap buys the next level";
}

TEST_F(UpgradeWindowTest, AKeyWithoutConfigurationIsReportedOnceAndTheNextItemTakesItsCell) {
  Configure({Item("Griddle", 0, {{10, 0}}), Item("Bun", 0, {{20, 0}})});
  // A record that names an item the café no longer configures, before the others.
  SerializableDictionary<std::string, int> levels;
  levels.Set("Sauce", 3);
  levels.Set("Griddle", 0);
  levels.Set("Bun", 0);
  Record().Levels = levels;
  Money(100, 0);
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  // A second pass over the same unknown key; the single expected line shows that it is not
  // reported again.
  window.RefreshView();
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"Upgrade Window - Refresh View List: nkt exist key 'Sauce'"});
  ASSERT_EQ(window.CellCount(), 2);
  EXPECT_EQ(window.CellKey(0), "Griddle");
  EXPECT_FALSE(window.Cell(2)->Visible()) << "the cell left over is hidden";
  // Cell 1 is the bun, though the bun is third in the record. Using the cell's index on the
  // record's keys would have bought the griddle instead.
  window.SetType(1);
  window.Upgrade();
  EXPECT_EQ(LevelOf("Bun"), 1) << "the selected cell's item is bought";
  EXPECT_EQ(LevelOf("Griddle"), 0);
  EXPECT_EQ(LevelOf("Sauce"), 3);
}

TEST_F(UpgradeWindowTest, AStoredLevelOutsideTheConfiguredOnesCountsAsTheNearest) {
  Configure({Item("Griddle", 0, {{10, 0}, {20, 0}}), Item("Bun", 0, {{30, 0}, {40, 0}})});
  // Both items have levels 0 to 2, so 7 counts as 2 and -2 as 0. The stored numbers lie on either
  // side of the range to cover both ends.
  Record().Levels.Set("Griddle", 7);
  Record().Levels.Set("Bun", -2);
  Money(100, 0);
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  window.RefreshView();
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ElementsAre("Upgrade Window: 'Griddle' has level 7 in the player's record, outside its levels 0 to 2; it counts as level 2.",
                          "Upgrade Window: 'Bun' has level -2 in the player's record, outside its levels 0 to 2; it counts as level 0."));
  EXPECT_TRUE(Shown(window.Cell(CellOf(window, "Griddle"))->_maxLevel));
  window.SetType(CellOf(window, "Griddle"));
  window.Upgrade();
  // The stored 7 stays as it is: neither showing the window nor the refused purchase writes the
  // nearest level back.
  EXPECT_EQ(LevelOf("Griddle"), 7) << "at its last level: nothing to buy";
  window.Show();
  window.SetType(CellOf(window, "Bun"));
  // The purchase writes 1, counted from level 0 and not from the stored -2, and takes the first
  // price: 100 - 30 = 70.
  window.Upgrade();
  EXPECT_EQ(LevelOf("Bun"), 1) << "bought from level 0, at level 0's price";
  EXPECT_EQ(Game::Player().Money.Coins, 70u);
}

TEST_F(UpgradeWindowTest, AnUnusablePriceIsReportedOnceAndNothingIsBought) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each case spoils one amount and leaves the other usable, so the fault in the message can only
  // be that one. A float holds 5e9 exactly, which is why its text has no rounding in it.
  struct Case {
    const char* key;
    float coins, crystals;
    const char* fault;
  } cases[] = {{"Griddle", -5, 0, "Coins = -5"},
               {"Plate", nan, 0, "Coins = not a number"},
               {"Bun", 10, -1, "Crystals = -1"},
               {"Tomato", 5e9f, 0, "Coins = 5000000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // The log is shared by the cases, and the check below compares the whole list of errors.
    log.Clear();
    Configure({Item(c.key, 0, {{c.coins, c.crystals}})});
    Money(100, 5);
    UpgradeWindowController& window = MakeUpgradeWindow();
    window.Show();
    window.RefreshView();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Upgrade Window: '" + std::string(c.key) +
                                       "' level 0: the price of the next level is not usable (" + c.fault +
                                       "); it cannot be bought."});
    EXPECT_FALSE(window.Cell(0)->WarningShown());
    EXPECT_FALSE(PriceRow(window, 0).first);
    window.Upgrade();
    EXPECT_EQ(LevelOf(c.key), 0);
    // Equality also catches a gain: subtracting a price of -5 would raise the coins to 105.
    EXPECT_EQ(Game::Player().Money, (::Money{100, 5}));
  }
}

TEST_F(UpgradeWindowTest, ThePriceMissingFromTheConfigurationIsUnusableToo) {
  UpgradeConfig item = Item("Griddle", 0, {{10, 0}});
  // A missing amount is not the same as zero: a price of 0 crystals is usable, as other tests buy
  // at it.
  item.Levels[0].PriceNext.Remove("Crystals");
  Configure({item});
  Money(100, 5);
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  EXPECT_TRUE(log.Contains("the price of the next level is not usable (Crystals missing)"));
  window.Upgrade();
  EXPECT_EQ(LevelOf("Griddle"), 0);
}

TEST_F(UpgradeWindowTest, TheDetailShowsTheNextLookAndTheMarksOfTheCurrentLevel) {
  UpgradeConfig item = Item("Griddle", 0, {{10, 0}, {20, 0}});
  item.Levels[0].Marks.Set("Speed", true);
  Configure({item});
  UpgradeWindowController& window = MakeUpgradeWindow();
  window.Show();
  // The sprite numbers run one above the levels: level 0 has look 1, so the next level's look is
  // 2.
  EXPECT_EQ(window._upgradeImage->sprite->name, "upgrade_griddle_2") << "the look the purchase brings";
  for (const auto& mark : window._marksImages) {
    const std::string& name = mark->gameObject()->name();
    SCOPED_TRACE(name);
    // "Count" is checked only for being active. The other marks are told apart by alpha, full when
    // the current level sets them and 0.3 when it does not.
    if (name == "Count") EXPECT_TRUE(mark->gameObject()->activeSelf());
    else EXPECT_FLOAT_EQ(mark->color.a, name == "Speed" ? 1.f : 0.3f);
  }
  // Level 2 is the last, so there is no later look to preview and look 3 is its own.
  Record().Levels.Set("Griddle", 2);
  window.RefreshView();
  EXPECT_EQ(window._upgradeImage->sprite->name, "upgrade_griddle_3") << "at the last level, its own look";
}

}  // namespace

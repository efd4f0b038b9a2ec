// The badge on the menu's upgrade button: shown when the selected café has an upgrade the balance
// pays for now, by a walk that stops at the first item not yet on offer.
#include <gtest/gtest.h>

#include "data/Today.h"
#include "menus/upgrades/UpgradeMarcerMonitor.h"
#include "menus_fixture.h"

namespace {

// Checks when a café's upgrade badge shows, given its configured items, their stored levels and
// the balance. Configure, Record and Money set up that state, then either a monitor is told which
// café to follow with Change, or HasUpgradeToBuy is asked directly. The order of the items
// matters, because an item not yet on offer ends the walk.
class UpgradeBadgeTest : public MenusTest {};

TEST_F(UpgradeBadgeTest, TheBadgeFollowsTheWalkOfTheCafesItems) {
  // Each price is {coins, crystals}, and the balance below is 100 and 2. So 100 coins is just
  // affordable, 101 is one too many, and 10 coins with 3 crystals fails on the crystals alone.
  struct Case {
    const char* what;
    std::vector<UpgradeConfig> items;
    std::vector<std::pair<const char*, int>> levels;
    bool shown;
  } cases[] = {
      {"an affordable item", {Item("Griddle", 0, {{100, 0}})}, {}, true},
      {"nothing the balance pays for", {Item("Griddle", 0, {{101, 0}})}, {}, false},
      {"crystals short", {Item("Griddle", 0, {{10, 3}})}, {}, false},
      {"an item at its last level is passed over", {Item("Plate", 0, {{1, 0}}), Item("Griddle", 0, {{100, 0}})},
       {{"Plate", 1}}, true},
      {"an item not yet on offer before an affordable one hides it",
       {Item("Salad", 9, {{1, 0}}), Item("Griddle", 0, {{100, 0}})}, {}, false},
      {"the same item after the affordable one does not",
       {Item("Griddle", 0, {{100, 0}}), Item("Salad", 9, {{1, 0}})}, {}, true},
  };
  engine::GameObject* mark = engine::GameObject::Create("Mark");
  auto* monitor = engine::GameObject::Create("Upgrades")->AddComponent<UpgradeMarcerMonitor>();
  monitor->_mark = mark;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keeps a level set by one case, such as the plate's 1, out of the next.
    Record().Levels.Clear();
    Configure(c.items);
    for (const auto& [key, level] : c.levels) Record().Levels.Set(key, level);
    Money(100, 2);
    // The mark starts in the opposite state, so a monitor that left it alone would fail.
    mark->SetActive(!c.shown);
    monitor->Change(0);
    EXPECT_EQ(mark->activeSelf(), c.shown);
  }
}

TEST_F(UpgradeBadgeTest, AnotherCafeOrOneWithoutARecordShowsNoBadge) {
  Configure({Item("Griddle", 0, {{10, 0}})});
  Money(100, 0);
  EXPECT_TRUE(UpgradeMarcerMonitor::HasUpgradeToBuy(0));
  EXPECT_FALSE(UpgradeMarcerMonitor::HasUpgradeToBuy(1));
  EXPECT_FALSE(UpgradeMarcerMonitor::HasUpgradeToBuy(-1));
}

TEST_F(UpgradeBadgeTest, TheBadgeOfTheSelectedCafeFollowsTheBalance) {
  Configure({Item("Griddle", 0, {{150, 0}})});
  Money(100, 0);
  engine::GameObject* mark = engine::GameObject::Create("Mark");
  auto* monitor = engine::GameObject::Create("Upgrades")->AddComponent<UpgradeMarcerMonitor>();
  monitor->_mark = mark;
  Today::MenuRestaurant(0);
  monitor->Change(0);
  EXPECT_FALSE(mark->activeSelf());
  Game::AddMoney(50, 0);  // the daily gift, say
  Step();
  EXPECT_TRUE(mark->activeSelf());
  // 150 was exactly the price; 149 is one short.
  Game::RemoveMoney(1, 0);
  Step();
  EXPECT_FALSE(mark->activeSelf());
}

}  // namespace

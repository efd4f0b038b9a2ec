// The scene components that show the café by its upgrade levels and achievements: objects switched
// on by an item's level, the decoration groups, and the achievement banner.
#include <gmock/gmock.h>

#include "data/achievements/FlagFurniture.h"
#include "data/upgrades/BackGroundUpgrade.h"
#include "data/upgrades/ChangeUpgradeView.h"
#include "kitchen/kitchen_fixture.h"
#include "platform/ObjectCopy.h"

namespace {

using ::testing::ElementsAre;

class UpgradeViewsTest : public KitchenTest {
 protected:
  // `count` children of a new object "Room", all shown.
  std::vector<engine::GameObject*> Pieces(int count) {
    std::vector<engine::GameObject*> pieces;
    for (int i = 0; i < count; ++i) pieces.push_back(engine::GameObject::Create("Piece " + std::to_string(i), room));
    return pieces;
  }
  // Reads each piece's own switch, not its visibility in the hierarchy, so the result does not
  // depend on whether the room is active.
  static std::vector<bool> Shown(const std::vector<engine::GameObject*>& pieces) {
    std::vector<bool> shown;
    for (const auto* piece : pieces) shown.push_back(piece->activeSelf());
    return shown;
  }
  // Made after the fixture's reset, which destroys every object.
  void SetUp() override {
    KitchenTest::SetUp();
    room = engine::GameObject::Create("Room");
  }
  engine::GameObject* room = nullptr;
};

// An entry is shown when its level is at or below the stored one, so level 1 shows entries 0 and
// 1. The pieces are shared by the cases and start shown: the first case has to hide two of them,
// the later ones have to show them again.
TEST_F(UpgradeViewsTest, ObjectsShowFromTheLevelTheyNameOn) {
  SetUpgrade("Mixer", {{"CountUnits", 2}});
  ApplyConfig();
  const auto pieces = Pieces(3);
  struct Case {
    int level;
    std::vector<bool> shown;
  } cases[] = {{0, {true, false, false}}, {1, {true, true, false}}, {2, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Record().Levels.Set("Mixer", c.level);
    engine::GameObject* holder = engine::GameObject::Create("Mixer Look");
    // The component does its work when it first wakes. Adding it to an inactive object leaves time
    // to set its name and entries first; on an active one it would wake with both empty.
    holder->SetActive(false);
    auto* view = holder->AddComponent<ChangeUpgradeView>();
    view->NameObject = "Mixer";
    view->_enables = {{0, pieces[0]}, {1, pieces[1]}, {2, pieces[2]}};
    holder->SetActive(true);  // its first activation
    EXPECT_EQ(Shown(pieces), c.shown);
  }
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ::testing::IsEmpty());
}

// The configuration and the player's record are looked up separately and each reports its own
// error, in this order. The view still falls back to level 0 instead of leaving all pieces shown.
TEST_F(UpgradeViewsTest, AnItemNeitherConfiguredNorStoredCountsAsLevelZeroWithTwoErrors) {
  const auto pieces = Pieces(2);
  engine::GameObject* holder = engine::GameObject::Create("Look");
  holder->SetActive(false);
  auto* view = holder->AddComponent<ChangeUpgradeView>();
  view->NameObject = "Fountain";
  view->_enables = {{0, pieces[0]}, {1, pieces[1]}};
  holder->SetActive(true);
  EXPECT_THAT(Shown(pieces), ElementsAre(true, false));
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre("Fountain: level not find in config.", "Fountain: level not find in player."));
}

// Level n shows groups 0 to n together, not group n alone. Levels outside the list are held at its
// ends: -3 acts like 0 and 9 like 2, the last group.
TEST_F(UpgradeViewsTest, DecorationGroupsAddUpToTheBackgroundLevel) {
  SetUpgrade("BackgroundView", {{"MoodChange", 1}});
  ApplyConfig();
  const auto pieces = Pieces(4);
  // The room is active, so the component wakes before it has any groups; the cases therefore call
  // RefreshView themselves.
  auto* decor = room->AddComponent<BackGroundUpgrade>();
  decor->_levels = {{{pieces[0]}}, {{pieces[1], pieces[2]}}, {{pieces[3]}}};
  struct Case {
    int level;
    std::vector<bool> shown;
  } cases[] = {{-3, {true, false, false, false}},
               {0, {true, false, false, false}},
               {1, {true, true, true, false}},
               {2, {true, true, true, true}},
               {9, {true, true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    decor->RefreshView(c.level);
    EXPECT_EQ(Shown(pieces), c.shown);
  }
}

TEST_F(UpgradeViewsTest, TheDecorationReadsTheStoredLevelWhenItWakesAndCopiesItsGroups) {
  SetUpgrade("BackgroundView", {{"MoodChange", 1}});
  ApplyConfig();
  Record().Levels.Set("BackgroundView", 1);
  // Keeps the original from waking, so its pieces stay shown and only the copy applies the stored
  // level.
  room->SetActive(false);
  const auto pieces = Pieces(2);
  auto* decor = room->AddComponent<BackGroundUpgrade>();
  // The empty group at level 0 is valid. With level 1 stored, the first piece shows and the
  // second, in group 2, is hidden.
  decor->_levels = {{}, {{pieces[0]}}, {{pieces[1]}}};
  // The copy's groups must point to the copied children. If they still pointed to the originals,
  // waking the copy would hide pieces[1] and leave the copy's second child shown.
  engine::GameObject* copy = engine::Instantiate(room);
  copy->SetActive(true);
  EXPECT_TRUE(copy->GetChild(0)->activeSelf());
  EXPECT_FALSE(copy->GetChild(1)->activeSelf());
  EXPECT_TRUE(pieces[1]->activeSelf()) << "the copy's groups are its own pieces";
}

// Complete means that all levels are reached and no reward is waiting, so level 1 of 1 with one
// reward uncollected keeps the banner hidden. The id is an index into the achievements, and one
// outside the list hides the banner too.
TEST_F(UpgradeViewsTest, TheBannerShowsExactlyWhenItsAchievementIsComplete) {
  AchievementConfig burnt;
  burnt.Event = EventAchievementType::BurnFood;
  burnt.Levels = {{1, AchievementPriceType::BanerBurnFood, 0}};
  Cafe().Achievements = {burnt};
  ApplyConfig();
  Record().Achievements = {AchievementDate::InitNew(burnt)};
  struct Case {
    const char* what;
    int id, level, waiting;
    bool shown;
  } cases[] = {{"in progress", 0, 0, 0, false}, {"reward waiting", 0, 1, 1, false},
               {"complete", 0, 1, 0, true},     {"no such achievement", 1, 1, 0, false},
               {"a negative index", -1, 1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record().Achievements[0]._level = c.level;
    Record().Achievements[0]._countDo = c.waiting;
    engine::GameObject* banner = engine::GameObject::Create("Banner");
    banner->SetActive(false);
    banner->AddComponent<FlagFurniture>()->_achievementID = c.id;
    // On waking, the component switches off its own object when the banner is not due, which is
    // why activeSelf can be false right after this call.
    banner->SetActive(true);
    EXPECT_EQ(banner->activeSelf(), c.shown);
  }
}

}  // namespace

// The café-selection menu on its authored scene: the carousel, the stars, the state buttons, the
// information panel and buying a café.
#include <gmock/gmock.h>

#include "menus/menu_fixture.h"
#include "menus/selection/ComingSoon.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

// Loads the authored menu over a changed configuration and player's record, moves the carousel,
// and reads which buttons, panels and stars are on. Changes to the configuration must come before
// Load, which applies it. Changes to the player go through Shape, because Load starts from a fresh
// record and would discard anything set earlier. Stars are counted as the toggles switched on in a
// café's row, and a row that is not found counts as 0.
int StarsOn(int cafe) {
  engine::GameObject* row = engine::GameObject::Find("Menu/Carousel/Content/Cafe " + std::to_string(cafe) + "/Stars");
  int on = 0;
  for (int i = 0; row != nullptr && i < row->childCount(); ++i)
    if (row->GetChild(i)->GetComponent<engine::Toggle>()->isOn()) ++on;
  return on;
}

// The level is the stored one, which counts from 0, so level 9 means ten levels reached.
struct StarCase {
  int level;
  int stars;
};

class MenuStarsTest : public MenuTest, public ::testing::WithParamInterface<StarCase> {
 protected:
  // Shape runs after the record is repaired against the configuration, so that repair does not
  // touch a level as high as 400 before the menu reads it.
  void Shape(PlayerData& player) override { player.Restaurants[0].Level = GetParam().level; }
};

TEST_P(MenuStarsTest, AFiftyLevelCafeShowsOneStarPerTenLevels) {
  // The cases below hold only for 50 levels, where each of the five stars stands for ten.
  ASSERT_EQ(config.Restaurants[0].Levels.size(), 50u);
  Load();
  EXPECT_EQ(StarsOn(0), GetParam().stars);
}

// The pairs sit on both sides of a step: stored level 8 is nine levels and no star, 9 is ten and
// one star, 48 still gives four and 49 gives five. Level 400 checks that the count stops at five.
INSTANTIATE_TEST_SUITE_P(Levels, MenuStarsTest,
                         ::testing::Values(StarCase{0, 0}, StarCase{8, 0}, StarCase{9, 1}, StarCase{19, 2},
                                           StarCase{48, 4}, StarCase{49, 5}, StarCase{400, 5}));

class MenuSelectionTest : public MenuTest {};

TEST_F(MenuSelectionTest, ACafeWithFewerThanFiveLevelsShowsNoStarsAndSaysSo) {
  config.Restaurants[1].Levels.resize(3);
  Load();
  EXPECT_EQ(StarsOn(1), 0);
  EXPECT_EQ(log.Count("MainUI: café 1 has 3 levels, fewer than its five stars; it shows none."), 1);
}

TEST_F(MenuSelectionTest, ACarouselThatDoesNotMatchTheCafesSaysSoAndStillWorks) {
  config.Restaurants.resize(3);
  Load();
  EXPECT_EQ(log.Count("MainUI: the carousel shows 5 cafés, the game has 3; the extra ones cannot be played."), 1);
  // Café 4 is on the carousel but has no configuration, so it can be neither played nor bought.
  // Going back to café 0 shows that passing over it did no harm.
  SelectCafe(4);
  EXPECT_FALSE(Active("Menu/State Buttons/Play"));
  EXPECT_FALSE(Active("Menu/State Buttons/Buy"));
  SelectCafe(0);
  EXPECT_TRUE(Active("Menu/State Buttons/Play"));
}

TEST_F(MenuSelectionTest, TheEndsOfTheCarouselHideTheirArrow) {
  Load();
  EXPECT_EQ(Carousel()->targetIndex, 0);
  EXPECT_FALSE(Active("Menu/Arrow Left"));
  EXPECT_TRUE(Active("Menu/Arrow Right"));
  Carousel()->scrollLeft();  // nothing further left
  StepUntilStill();
  EXPECT_EQ(Carousel()->targetIndex, 0);

  SelectCafe(4);
  EXPECT_TRUE(Active("Menu/Arrow Left"));
  EXPECT_FALSE(Active("Menu/Arrow Right"));
  // As at the left end, scrolling past the last café must leave the target where it is and not
  // wrap round to 0.
  Carousel()->scrollRight();
  StepUntilStill();
  EXPECT_EQ(Carousel()->targetIndex, 4);
  EXPECT_EQ(Carousel()->getVisibleIndexObj(), 4) << "the snap ends on the selected café";
}

TEST_F(MenuSelectionTest, EachCafeShowsTheButtonOfItsState) {
  Load();
  struct Case {
    int cafe;
    const char* button;
    const char* caption;
  };
  // Café 1 waits for café 0's level; 2 to 4 wait for the café before them.
  for (const Case& c : {Case{0, "Play", "Play"}, Case{1, "Coming Soon", "Locked"}, Case{3, "Coming Soon", "Locked"}}) {
    SelectCafe(c.cafe);
    SCOPED_TRACE(c.cafe);
    // Compares all three buttons with the expected one, so a second button left on fails as well
    // as a missing one.
    for (const char* button : {"Play", "Coming Soon", "Buy"})
      EXPECT_EQ(Active(std::string("Menu/State Buttons/") + button), std::string(button) == c.button) << button;
    EXPECT_EQ(engine::GameObject::Find("Menu/State Buttons/Caption")->GetComponent<engine::Text>()->text, c.caption);
  }
}

TEST_F(MenuSelectionTest, TappingACafeThatIsNotSelectedDoesNothing) {
  Load();
  Carousel()->ClickOnRestaurant(1);
  Step(2);
  // The log line is the sign that a café was entered. The log keeps its lines, so this check has
  // to come before the tap that does switch.
  EXPECT_FALSE(log.Contains("SceneSwitcher: Start switch to"));
  Carousel()->ClickOnRestaurant(0);
  Step(2);
  EXPECT_TRUE(log.Contains("SceneSwitcher: Start switch to Restaurant"));
}

TEST_F(MenuSelectionTest, TheLockedCafeExplainsWhatOpensIt) {
  Load();
  SelectCafe(1);
  Carousel()->ClickOnRestaurant(1);
  Step(2);
  auto* text = engine::GameObject::Find("Windows/Coming Soon Window/ViewMark/Text")->GetComponent<engine::Text>();
  // The colour tags are part of the string, as the text component holds it before drawing.
  EXPECT_EQ(text->text, "Reach level <color=#DB2E45FF>20</color> in <color=#DB2E45FF>Burger Café</color>\nto unlock this café.");
  EXPECT_TRUE(Active("Menu/Carousel/Content/Cafe 1/Lock"));
  EXPECT_FALSE(Active("Menu/Carousel/Content/Cafe 0/Lock"));
}

TEST_F(MenuSelectionTest, TheInformationPanelShowsTheOwnedCafeAndHidesDuringADrag) {
  Load();
  EXPECT_TRUE(Active("Menu/Panel/Info"));
  EXPECT_FALSE(Active("Menu/Panel/Price"));
  EXPECT_EQ(engine::GameObject::Find("Menu/Panel/Info/Level")->GetComponent<engine::Text>()->text, "1");
  // The drag is only announced to the panel and the carousel does not move, so the same café's
  // information must return afterwards.
  Panel()->OnStartDrag();
  EXPECT_FALSE(Active("Menu/Panel/Info"));
  Panel()->OnEndDrag();
  EXPECT_TRUE(Active("Menu/Panel/Info"));
  SelectCafe(2);
  EXPECT_FALSE(Active("Menu/Panel/Info")) << "a café that can be neither played nor bought shows nothing";
  EXPECT_FALSE(Active("Menu/Panel/Price"));
}

class MenuBuyTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // This counts the released cafés, so 2 releases café 1 as well as café 0.
    config.LastAvailableRestaurant = 2;
    config.Restaurants[1].Price = Money(300, 5);
  }
  void Shape(PlayerData& player) override {
    // Above the level 20 that café 1 asks for, so only the price stands between the player and the
    // café.
    player.Restaurants[0].Level = 30;
    player.Money = money;
  }
  // Shape copies this during Load, so a test that wants another amount must set it before loading.
  Money money{300, 4};
};

TEST_F(MenuBuyTest, EnoughCoinsButTooFewCrystalsBuysNothing) {
  Load();
  SelectCafe(1);
  EXPECT_TRUE(Active("Menu/State Buttons/Buy"));
  EXPECT_TRUE(Active("Menu/Panel/Price"));
  EXPECT_EQ(engine::GameObject::Find("Menu/Panel/Price/Crystals/Value")->GetComponent<engine::Text>()->text, "5");
  Menu()->BuyRestaurant();
  EXPECT_FALSE(Game::Player().Restaurants[1].IsOpen);
  // The coins would cover their half of the price exactly, but one crystal is short. Neither
  // currency may be taken in part.
  EXPECT_EQ(Game::Player().Money, Money(300, 4));
}

TEST_F(MenuBuyTest, TheExactPriceBuysTheCafeOnceAndItCanBePlayed) {
  money = Money(300, 5);
  Load();
  SelectCafe(1);
  Menu()->BuyRestaurant();
  // The first call leaves nothing to pay with and the café open, so the second must change
  // neither.
  Menu()->BuyRestaurant();  // a second tap
  EXPECT_TRUE(Game::Player().Restaurants[1].IsOpen);
  EXPECT_EQ(Game::Player().Money, Money(0, 0));
  EXPECT_TRUE(Active("Menu/State Buttons/Play"));
  EXPECT_TRUE(Active("Menu/Panel/Info"));
  EXPECT_FALSE(Active("Menu/Carousel/Content/Cafe 1/Lock"));
  // The purchase must already be in the stored preferences, not only in memory.
  EXPECT_THAT(engine::Prefs::GetString(Game::PlayerDataKey), ::testing::HasSubstr("\"IsOpen\":true"));
}

}  // namespace

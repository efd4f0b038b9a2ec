// The settings window on the menu's scene: the language buttons, the progress reset behind its
// confirmation, and the buttons that call the services.
#include <gmock/gmock.h>

#include "menus/menu_fixture.h"
#include "menus/settings/LengugeToggle.h"
#include "menus/settings/RestartProgressButton.h"
#include "menus/settings/Settings.h"
#include "platform/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/ServiceCalls.h"

namespace {

// Drives the settings window inside the menu's loaded scene and judges it by what it changes
// elsewhere: the current language, the stored preference, the player's progress, the log and the
// recorded service calls. Load has to come first in each test, because objects are found by path
// or type and used without a null check.
class SettingsTest : public MenuTest {
 protected:
  engine::Toggle* Language(const std::string& name) {
    return engine::GameObject::Find("Windows/Settings Window/ViewMark/Languages/" + name)
        ->GetComponent<engine::Toggle>();
  }
  void Open() {
    engine::FindObjectOfType<Settings>(true)->Show(0.f);
    Step(2);
  }
};

TEST_F(SettingsTest, ALanguageButtonSwitchesEveryTextAtOnceAndIsKept) {
  Load();
  Open();
  EXPECT_TRUE(Language("English")->isOn());
  // Set through the toggle and not through Localization, so the button's own handling is covered.
  // No frame is stepped before the checks, so the switch must be complete when the setter returns.
  Language("Russian")->isOn(true);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
  EXPECT_EQ(engine::Prefs::GetString(LengugeToggle::kLanguageKey), "Russian");
  EXPECT_FALSE(Language("English")->isOn());
  EXPECT_EQ(engine::GameObject::Find("Windows/Settings Window/ViewMark/Ribbon/Title")->GetComponent<engine::Text>()->text,
            engine::Localization::Translate("Settings"));
  // Guards the title check before it: if the key came back untranslated, both sides could agree on
  // "Settings".
  EXPECT_NE(engine::Localization::Translate("Settings"), "Settings");
  Language("Russian")->isOn(false);  // a language cannot be switched off, only another chosen
  EXPECT_TRUE(Language("Russian")->isOn());
  EXPECT_EQ(LengugeToggle::ChosenLanguage(), "Russian");
}

TEST_F(SettingsTest, TheResetStartsAfreshOnceHoweverOftenItIsPressed) {
  Load();
  // Level and money start away from the fresh values, so a reset that did nothing would fail.
  Game::Player().Restaurants[0].Level = 12;
  Game::Player().Money = Money(900, 9);
  auto* reset = engine::FindObjectOfType<RestartProgressButton>(true);
  reset->Restart();
  // The second press falls in the same frame, with no time passed in between.
  reset->Restart();
  EXPECT_EQ(log.Count("Settings: the progress is reset."), 1);
  EXPECT_EQ(Game::Player().Money, Money(0, 0));
  ASSERT_EQ(Game::Player().Restaurants.size(), 5u) << "repaired at once, so it is playable";
  EXPECT_EQ(Game::Player().Restaurants[0].Level, 0);
  StepSeconds(1.5f);
  EXPECT_TRUE(log.Contains("SceneSwitcher: Start switch to Main")) << "the menu shows the new progress";
}

TEST_F(SettingsTest, TheServiceButtonsReachTheirServices) {
  Load();
  Open();
  auto* settings = engine::FindObjectOfType<Settings>(true);
  settings->Rate();
  settings->MoreGames();
  settings->_supportBtn->onClick.Invoke();
  EXPECT_THAT(ServiceCalls::Made(), ::testing::ElementsAre("rate", "more games", "feedback mail"));
}

}  // namespace

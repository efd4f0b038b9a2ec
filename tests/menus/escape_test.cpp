// Escape (the phone's back button): closes the window on top, pauses a day being played, and in
// the menu asks whether to leave the game.
#include <gtest/gtest.h>

#include "day/Pause.h"
#include "day/TaskWindow.h"
#include "menus/menu_fixture.h"
#include "menus/settings/EscapeKey.h"
#include "menus/settings/Settings.h"
#include "platform/Application.h"
#include "platform/Keyboard.h"
#include "platform/Time.h"
#include "support/RealCafeFixture.h"

namespace {


// Presses Escape on the simulated keyboard and checks which window answers, in the menu with
// EscapeMenuTest and in a café being played with EscapeCafeTest. Every press is followed by some
// simulated time before a window's View is read. The tests share one rule: a press acts on one
// window at most, the one on top.
class EscapeMenuTest : public MenuTest {
 protected:
  Window* QuitWindow() { return engine::FindObjectOfType<EscapeKey>()->_quitWindow.get(); }
  void Escape() {
    engine::Keyboard::Press(engine::Key::Escape);
    Step();
    StepSeconds(0.5f);
  }
};

TEST_F(EscapeMenuTest, InTheMenuItAsksBeforeLeavingAndYesLeaves) {
  Load();
  Escape();
  ASSERT_TRUE(QuitWindow()->View());
  Escape();
  EXPECT_FALSE(QuitWindow()->View()) << "a second Escape closes the question";
  EXPECT_FALSE(engine::Application::QuitRequested());
  Escape();
  // Calls the handler directly in place of a tap on the question's yes.
  engine::FindObjectOfType<EscapeKey>()->QuitGame();
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(EscapeMenuTest, ItClosesTheOpenWindowFirst) {
  // With a combo of 0 the gift opens by itself after the delay. The test above loads with the
  // default of 1, and there the first Escape reaches the quit question.
  Load(0);
  StepSeconds(MainUI::kBonusDelay + Bonus::kOpenSeconds);
  ASSERT_TRUE(Gift()->View());
  Escape();
  EXPECT_FALSE(Gift()->View());
  EXPECT_FALSE(QuitWindow()->View());
  EXPECT_EQ(Game::Player().Combo, 0) << "the gift is still there for the next visit";
}

class EscapeCafeTest : public RealCafeTest {
 protected:
  void PrepareCafe(RestaurantData& cafe) override {
    cafe.Level = 1;
    cafe.DayNumber = 1;
    cafe.TutorialDay = true;
  }
};

TEST_F(EscapeCafeTest, ADayBeingPlayedPausesAndTheStartWindowStays) {
  Boot(kWide);
  StepSeconds(1.5f);
  auto* start = Get<TaskWindow>("/Windows/Start Day Window");
  ASSERT_TRUE(start && start->View());
  engine::Keyboard::Press(engine::Key::Escape);
  StepSeconds(0.5f);
  EXPECT_TRUE(start->View()) << "the day starts only from its Play";
  TapWidget(*Object("/Windows/Start Day Window/ViewMark/Play"));
  StepSeconds(2.f);
  auto* pause = Get<Pause>("/Windows/Pause Window");
  // Also shows that the earlier Escape, pressed over the start window, did not leave a pause
  // behind.
  ASSERT_FALSE(pause->View());
  engine::Keyboard::Press(engine::Key::Escape);
  StepSeconds(0.2f);
  EXPECT_TRUE(pause->View());
  // The day stands still through the time scale, so closing the pause must bring it back to 1. The
  // pause window itself still answers Escape while the scale is 0.
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  engine::Keyboard::Press(engine::Key::Escape);
  StepSeconds(0.2f);
  EXPECT_FALSE(pause->View());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(EscapeCafeTest, ThePauseWindowOpensTheSettingsAndEscapeClosesThemFirst) {
  Boot(kWide);
  StepSeconds(1.5f);
  TapWidget(*Object("/Windows/Start Day Window/ViewMark/Play"));
  StepSeconds(2.f);
  auto* pause = Get<Pause>("/Windows/Pause Window");
  // Opened directly, since the way in by Escape is covered by the test above.
  pause->Show(0.f);
  StepSeconds(0.3f);
  TapWidget(*Object("/Windows/Pause Window/ViewMark/Settings"));
  StepSeconds(0.5f);
  auto* settings = Get<Settings>("/Windows/Settings Window");
  ASSERT_TRUE(settings->View());
  // Both windows are open at once here, which is what makes the next Escape a test of their order.
  EXPECT_TRUE(pause->View());
  engine::Keyboard::Press(engine::Key::Escape);
  StepSeconds(0.5f);
  EXPECT_FALSE(settings->View());
  EXPECT_TRUE(pause->View()) << "one Escape, one window";
}

}  // namespace

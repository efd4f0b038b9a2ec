// The window base: show and close rules, the "View" flags of the window and the shadow, the
// events, the previous window, saving on close and the real-time delay.
#include <gmock/gmock.h>

#include "core/events/Handler.h"
#include "data/Game.h"
#include "data/progress/PlayerJson.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "scenes/scenes_fixture.h"
#include "windows/Window.h"

namespace {

// Drives real Window components through showing and closing and checks the flags, events and saved
// progress that result. MakeWindow gives each window its own animator and view root, while all
// windows of one test share a single shadow, so a test with two windows can see whether one hands
// the shadow to the other. Their handlers append to one common list, so Events() also checks the
// order across windows. Tests play the part of the close animation themselves by switching the
// view root off.
class WindowTest : public ScenesTest {
 protected:
  // "<name>" with an animator and a Window, its view root "<name>/ViewMark" inactive; the
  // shadow shared by every window made here.
  Window& MakeWindow(const std::string& name) {
    // Made by the first call only; a second window in the same test gets the same shadow.
    if (!shadow_) shadow_ = MakeAnimator("Shadow", "TestWindow");
    engine::Animator* animator = MakeAnimator(name, "TestWindow");
    engine::GameObject* root = animator->gameObject();
    engine::GameObject* view = engine::GameObject::Create("ViewMark", root);
    view->SetActive(false);
    auto* window = root->AddComponent<Window>();
    window->ViewMark = view;
    window->_shadowAnim = shadow_;
    // The name is captured by copy because the handler runs long after the reference parameter is
    // gone.
    window->ShowEvent.Subscribe(Core::Handler(this, [this, name] { events_.push_back("show " + name); }));
    window->CloseEvent.Subscribe(Core::Handler(this, [this, name] { events_.push_back("close " + name); }));
    return *window;
  }
  // The events delivered by the pump so far.
  std::vector<std::string> Events() {
    // Events arrive only when the pump runs, so a step comes before reading. The list is never
    // cleared: each call returns the whole history.
    Step();
    return events_;
  }
  static bool Viewing(const engine::Ref<engine::Animator>& animator) {
    return animator->GetBool("View");
  }

  engine::Ref<engine::Animator> shadow_;
  std::vector<std::string> events_;
};

using ::testing::ElementsAre;

TEST_F(WindowTest, TakesTheAnimatorOnItsOwnObjectWhenNoneIsSet) {
  Window& window = MakeWindow("Settings");
  // MakeWindow leaves _anim unset, so the window must have found it by itself.
  EXPECT_EQ(window._anim, window.GetComponent<engine::Animator>());
}

TEST_F(WindowTest, ShowActivatesTheViewRootSetsBothFlagsAndRegistersShowEventOnce) {
  Window& window = MakeWindow("Settings");
  EXPECT_FALSE(window.View());
  window.Show(0.f);
  EXPECT_TRUE(window.View());
  EXPECT_TRUE(Viewing(window._anim));
  EXPECT_TRUE(Viewing(shadow_));
  EXPECT_EQ(window._state, Window::State::NonAction);

  window.Show(0.f);  // shown already
  EXPECT_THAT(Events(), ElementsAre("show Settings"));
}

TEST_F(WindowTest, TheShowDelayIsRealTimeButTheShadowDimsAtOnce) {
  Window& window = MakeWindow("Settings");
  // With game time frozen, the animation flag can only turn on if the delay counts real time.
  engine::Time::timeScale(0.f);
  window.Show(0.5f);
  EXPECT_TRUE(window.View());
  EXPECT_TRUE(Viewing(shadow_));
  // 0.45 s is just short of the 0.5 s delay; the next 0.1 s brings it to 0.55 s, just past it.
  StepSeconds(0.45f);
  EXPECT_FALSE(Viewing(window._anim));
  StepSeconds(0.1f);
  EXPECT_TRUE(Viewing(window._anim));
}

TEST_F(WindowTest, AWindowClosedDuringItsShowDelayStaysClosed) {
  Window& window = MakeWindow("Settings");
  window.Show(0.5f);
  window.Close(0.f);
  // Runs past the 0.5 s delay, so a show still pending after the close would have set the flag by
  // now.
  StepSeconds(0.6f);
  EXPECT_FALSE(Viewing(window._anim));
}

TEST_F(WindowTest, TheSoundsPlayWhenTheAnimationsStart) {
  Window& window = MakeWindow("Settings");
  window._soundShow = MakeClip("show");
  window._soundClose = MakeClip("close");
  window.Show(0.5f);
  EXPECT_FALSE(Sounding(window._soundShow));
  StepSeconds(0.55f);
  EXPECT_TRUE(Sounding(window._soundShow));
  window.Close(0.f);
  EXPECT_TRUE(Sounding(window._soundClose));
}

TEST_F(WindowTest, CloseClearsTheFlagsButTheWindowCountsAsShownUntilItsViewRootGoes) {
  Window& window = MakeWindow("Settings");
  window.Show(0.f);
  window.Close(0.f);
  EXPECT_FALSE(Viewing(window._anim));
  EXPECT_FALSE(Viewing(shadow_));
  // View() follows the view root, not the animator flag, and nothing has switched the root off
  // yet.
  EXPECT_TRUE(window.View());
  EXPECT_EQ(window._state, Window::State::NonAction);

  window.Close(0.f);  // still shown: a second close goes through too
  EXPECT_THAT(Events(), ElementsAre("show Settings", "close Settings", "close Settings"));

  window.ViewMark->SetActive(false);  // the end of the close animation
  // Ignored because the window is hidden, so the list below gains only the new "show".
  window.Close(0.f);
  window.Show(0.f);
  EXPECT_THAT(Events(),
              ElementsAre("show Settings", "close Settings", "close Settings", "show Settings"));
}

TEST_F(WindowTest, EveryCloseSavesTheProgressAndAHiddenWindowSavesNothing) {
  Window& window = MakeWindow("Settings");
  window.Close(0.f);
  EXPECT_FALSE(engine::Prefs::HasKey(Game::PlayerDataKey));
  EXPECT_THAT(Events(), ::testing::IsEmpty());

  for (uint32_t coins : {5u, 7u}) {
    // Matters on the second pass: the root is still active after the first close, and Show would
    // be ignored as already shown.
    window.ViewMark->SetActive(false);
    window.Show(0.f);
    Game::AddMoney(coins, 0);
    window.Close(0.f);
    EXPECT_EQ(engine::Prefs::GetString(Game::PlayerDataKey), PlayerDataToText(Game::Player()));
  }
  EXPECT_EQ(Game::Player().Money.Coins, 12u);
}

TEST_F(WindowTest, ClosingAWindowOpenedOverAnotherShowsTheOtherAgainAndKeepsTheShadow) {
  Window& upgrades = MakeWindow("Upgrades");
  Window& notice = MakeWindow("Notice");
  upgrades.Show(0.f);
  upgrades.Close(0.f);
  // Without this, Upgrades would still count as shown and could not be shown again when Notice
  // closes.
  upgrades.ViewMark->SetActive(false);

  notice.Show(&upgrades, 0.f);
  EXPECT_EQ(notice._prewWindow, &upgrades);
  notice.Close(0.f);
  EXPECT_TRUE(upgrades.View());
  EXPECT_TRUE(Viewing(upgrades._anim));
  EXPECT_TRUE(Viewing(shadow_));
  // The link is dropped once used, so a later close of Notice does not bring Upgrades back again.
  EXPECT_EQ(notice._prewWindow, nullptr);
  EXPECT_THAT(Events(), ElementsAre("show Upgrades", "close Upgrades", "show Notice",
                                    "close Notice", "show Upgrades"));

  upgrades.Close(0.f);  // nothing waits behind it now: the shadow lifts
  EXPECT_FALSE(Viewing(shadow_));
}

TEST_F(WindowTest, APreviousWindowThatIsGoneIsNotShown) {
  Window& upgrades = MakeWindow("Upgrades");
  Window& notice = MakeWindow("Notice");
  notice.Show(&upgrades, 0.f);
  engine::Destroy(upgrades.gameObject());
  // Lets the destruction take effect, so that Notice holds a link to a window that no longer
  // exists when it closes.
  Step();
  notice.Close(0.f);
  EXPECT_FALSE(Viewing(shadow_));
  EXPECT_THAT(Events(), ElementsAre("show Notice", "close Notice"));
}

TEST_F(WindowTest, KnowsWhetherItIsInTheMenu) {
  Window& window = MakeWindow("Settings");
  // Keeps the window alive across the scene loads; otherwise the reference would dangle at the
  // checks.
  engine::DontDestroyOnLoad(window.gameObject());
  engine::SceneManager::LoadScene("Main");
  Step();
  EXPECT_TRUE(window.IsMenuScene());
  engine::SceneManager::LoadScene("Cafe1");
  Step();
  EXPECT_FALSE(window.IsMenuScene());
}

TEST_F(WindowTest, IsAboutTheLastCafePlayedAndNeverOnePastTheList) {
  Window& window = MakeWindow("Upgrades");
  // Two cafes make 0 and 1 the valid indexes: a stored 1 is returned as it is, a stored 2 is held
  // back to 1.
  Game::Player().Restaurants.resize(2);
  engine::Prefs::SetInt("LastRestaurantIndex", 1);
  EXPECT_EQ(window.GetCurrentRestaurant(), 1);
  engine::Prefs::SetInt("LastRestaurantIndex", 2);
  EXPECT_EQ(window.GetCurrentRestaurant(), 1);
}

}  // namespace

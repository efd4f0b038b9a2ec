/*
 * Plays the menu by tapping its widgets and stepping frames in between. Entering a café waits for
 * the main scene, takes the daily gift, lets the carousel settle, taps arrows until the target
 * index matches and then taps play; a step that cannot be done leaves its reason in the visit's
 * error. The gift step also serves callers that are already in the menu.
 */
#include "app/bot/MenuBot.h"

#include "app/bot/Taps.h"
#include "data/Game.h"
#include "day/bonus/Bonus.h"
#include "menus/selection/MainUI.h"
#include "menus/selection/ScrollingMenu.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"
#include "scenes/SceneSwitcher.h"

namespace bot {

std::optional<Money> TakeDailyGift() {
  // The gift's window comes up after a moment on the first visit of a day.
  if (Game::Player().Combo > 0) return std::nullopt;
  Bonus* gift = engine::FindObjectOfType<Bonus>(true);
  if (!gift || !StepUntil([gift] { return gift->View(); }, MainUI::kBonusDelay + 1.f)) return std::nullopt;
  engine::headless::StepSeconds(Bonus::kOpenSeconds + 0.2f);
  // The gift's worth is the balance after the tap minus the balance before it, so it covers what
  // is credited within the tap's two frames.
  const Money before = Game::Player().Money;
  if (gift->_click) TapWidget(*gift->_click->gameObject());
  const Money after = Game::Player().Money;
  StepUntil([gift] { return !gift->View(); }, 5.f);
  return Money{after.Coins - before.Coins, after.Crystals - before.Crystals};
}

MenuVisit EnterCafeThroughMenu(int restaurant, float timeoutSeconds) {
  MenuVisit visit;
  if (!StepUntil([] { return engine::SceneManager::ActiveSceneName() == SceneSwitcher::kMainScene; },
                 timeoutSeconds)) {
    visit.error = "bot: the menu did not open";
    return visit;
  }
  engine::headless::StepSeconds(0.5f);  // the menu's first frame has run, the curtain opens

  visit.gift = TakeDailyGift();

  ScrollingMenu* carousel = engine::FindObjectOfType<ScrollingMenu>();
  if (carousel == nullptr) {
    visit.error = "bot: the menu has no carousel";
    return visit;
  }
  StepUntil([carousel] { return !carousel->needCalculate; }, 5.f);
  // Turns one café per pass: from index 1 to 3 that is two taps on the right arrow. The wait after
  // a tap lets the carousel settle before the next one, and the cap at Count() ends the loop when
  // taps do not move it.
  for (int turns = 0; carousel->targetIndex != restaurant && turns < carousel->Count(); ++turns) {
    const bool right = carousel->targetIndex < restaurant;
    const engine::Ref<engine::GameObject>& arrow = right ? carousel->_arrRight : carousel->_arrLeft;
    if (!arrow || !arrow->activeInHierarchy()) break;
    TapWidget(*arrow);
    StepUntil([carousel] { return !carousel->needCalculate; }, 5.f);
  }
  if (carousel->targetIndex != restaurant || !carousel->_playButton ||
      !carousel->_playButton->gameObject()->activeInHierarchy()) {
    visit.error = "bot: café " + std::to_string(restaurant) + " cannot be played from the menu";
    return visit;
  }
  TapWidget(*carousel->_playButton->gameObject());
  if (!StepUntil([] { return engine::SceneManager::ActiveSceneName() != SceneSwitcher::kMainScene; },
                 timeoutSeconds))
    visit.error = "bot: the café did not open from the menu";
  return visit;
}

}  // namespace bot

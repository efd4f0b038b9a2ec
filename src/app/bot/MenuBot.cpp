#include "app/bot/MenuBot.h"

#include "data/Game.h"
#include "day/bonus/Bonus.h"
#include "menus/selection/MainUI.h"
#include "menus/selection/ScrollingMenu.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneSwitcher.h"

namespace bot {

namespace {

// A tap on the middle of a widget: down for one frame, up for one, as a finger does.
void TapWidget(const engine::GameObject& widget) {
  const auto* rect = widget.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const engine::ScreenRect r = rect->screenRect();
  const engine::Vec2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  engine::Input::SetPointer(middle, true, 1);
  engine::headless::Step();
  engine::Input::SetPointer(middle, false, 0);
  engine::headless::Step();
}

// Steps until `done` holds; false after `seconds` of real time.
template <class Done>
bool StepUntil(Done done, float seconds) {
  const int frames = static_cast<int>(seconds / engine::Time::kHeadlessStep);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    engine::headless::Step();
  }
  return done();
}

}  // namespace

MenuVisit EnterCafeThroughMenu(int restaurant, float timeoutSeconds) {
  MenuVisit visit;
  if (!StepUntil([] { return engine::SceneManager::ActiveSceneName() == SceneSwitcher::kMainScene; },
                 timeoutSeconds)) {
    visit.error = "bot: the menu did not open";
    return visit;
  }
  engine::headless::StepSeconds(0.5f);  // the menu's first frame has run, the curtain opens

  // The gift's window comes up after a moment on the first visit of a day.
  if (Game::Player().Combo <= 0) {
    Bonus* gift = engine::FindObjectOfType<Bonus>(true);
    if (gift && StepUntil([gift] { return gift->View(); }, MainUI::kBonusDelay + 1.f)) {
      engine::headless::StepSeconds(Bonus::kOpenSeconds + 0.2f);
      const Money before = Game::Player().Money;
      if (gift->_click) TapWidget(*gift->_click->gameObject());
      const Money after = Game::Player().Money;
      visit.gift = Money{after.Coins - before.Coins, after.Crystals - before.Crystals};
      StepUntil([gift] { return !gift->View(); }, 5.f);
    }
  }

  ScrollingMenu* carousel = engine::FindObjectOfType<ScrollingMenu>();
  if (carousel == nullptr) {
    visit.error = "bot: the menu has no carousel";
    return visit;
  }
  StepUntil([carousel] { return !carousel->needCalculate; }, 5.f);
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

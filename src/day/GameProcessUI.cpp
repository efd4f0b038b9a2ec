/*
 * Ties the day's events to the screen: Awake subscribes the handlers and shows the start window,
 * closing that window opens the curtain, and the generator's end of day brings up the results.
 * Crystals, customers and the timer are read anew each frame, whereas coins change on screen only
 * through UpdateCoins. Subscriptions made in Awake are taken back in OnDestroy through the same
 * Subscribe method.
 */
#include "day/GameProcessUI.h"

#include <string>

#include "audio/AudioController.h"
#include "core/StringExt.h"
#include "core/events/Handler.h"
#include "data/Game.h"
#include "data/achievements/AchievementController.h"
#include "day/IngameProcessController.h"
#include "day/TaskWindow.h"
#include "day/generation/HeroesGenerator.h"
#include "day/statistics/EndDay.h"
#include "day/statistics/LevelStatistic.h"
#include "platform/ComponentRegistry.h"
#include "scenes/SceneSwitcher.h"

ENGINE_COMPONENT(GameProcessUI) {
  type.Field("_coinsText", &GameProcessUI::_coinsText)
      .Field("_crystalsText", &GameProcessUI::_crystalsText)
      .Field("_clientsText", &GameProcessUI::_clientsText)
      .Field("_dayTimer", &GameProcessUI::_dayTimer)
      .Field("_endDayWindow", &GameProcessUI::_endDayWindow)
      .Field("_startDayWindow", &GameProcessUI::_startDayWindow)
      .Field("_heroesGenerator", &GameProcessUI::_heroesGenerator)
      .Field("_curtains", &GameProcessUI::_curtains)
      .Field("_animShadow", &GameProcessUI::_animShadow)
      .Field("_switcher", &GameProcessUI::_switcher)
      .Field("_levelStats", &GameProcessUI::_levelStats)
      .Field("_ambiend", &GameProcessUI::_ambiend)
      .Step("OndDayEndClose", &GameProcessUI::OndDayEndClose);
}

namespace {
constexpr const char* kView = "View";
}  // namespace

GameProcessUI* GameProcessUI::Find() { return engine::FindObjectOfType<GameProcessUI>(); }

void GameProcessUI::Awake() {
  if (_animShadow) _animShadow->SetBool(kView, true);
  // Subscribing comes before the start window is shown, so its CloseEvent already has a listener
  // by then.
  Subscribe(true);
  if (_startDayWindow) _startDayWindow->Show(1.f);
  if (_endDayWindow) engine::Animator::ReadControllers(*_endDayWindow->gameObject());
}

void GameProcessUI::Start() {
  // The advertising service's banner is asked for here once AdsController offers banners.
  if (_ambiend) AudioController::PlayAmbient(_ambiend, kAmbientVolume);
  AudioController::setSoundOn(Game::Player().MusicOn);
  // Fills in the first value, since Update leaves the coins text alone.
  UpdateCoins();
}

void GameProcessUI::OnDestroy() {
  Subscribe(false);
  if (_ambiend) AudioController::StopAmbient(_ambiend);
}

// Both directions build their handlers from the same object and methods, which lets Unsubscribe
// find what was subscribed. StartDay is a static channel that outlives this component, so a
// handler left in it would point to a destroyed object.
void GameProcessUI::Subscribe(bool subscribe) {
  const auto startDay = Core::Handler(this, &GameProcessUI::OnStartDay);
  const auto closeTask = Core::Handler(this, &GameProcessUI::OnCloseTask);
  const auto dayEnd = Core::Handler(this, &GameProcessUI::OndDayEnd);
  if (subscribe) {
    IngameProcessController::StartDay.Subscribe(startDay);
    if (_startDayWindow) _startDayWindow->CloseEvent.Subscribe(closeTask);
    if (_heroesGenerator) _heroesGenerator->EndDay.Subscribe(dayEnd);
    return;
  }
  IngameProcessController::StartDay.Unsubscribe(startDay);
  if (_startDayWindow) _startDayWindow->CloseEvent.Unsubscribe(closeTask);
  if (_heroesGenerator) _heroesGenerator->EndDay.Unsubscribe(dayEnd);
}

void GameProcessUI::Update() {
  if (_crystalsText) _crystalsText->text = std::to_string(Game::Player().Money.Crystals);
  if (_clientsText && _levelStats) {
    const int customers = _levelStats->ClientsCount();
    // ClientsLeft counts lost customers, so with 10 customers and 2 lost the text reads "8/10".
    const int served = customers - _levelStats->ClientsLeft();
    _clientsText->text = StringExt::Format("{0}/{1}", served, customers);
  }
  if (_dayTimer && _heroesGenerator) {
    // The scale is read, changed in x and written back, which keeps the y and z set in the scene.
    engine::Vec3 scale = _dayTimer->localScale();
    scale.x = _heroesGenerator->DayProcess();
    _dayTimer->localScale(scale);
  }
}

void GameProcessUI::UpdateCoins() {
  if (_coinsText) _coinsText->text = std::to_string(Game::Player().Money.Coins);
}

void GameProcessUI::OnStartDay() {
  if (_animShadow) _animShadow->SetBool(kView, false);
}

void GameProcessUI::OnCloseTask() {
  if (_switcher) _switcher->Open();
}

void GameProcessUI::OndDayEnd() {
  if (engine::Ref<AudioController> audio = AudioController::Instate()) audio->OffSounds();
  if (_animShadow) _animShadow->SetBool(kView, true);
  if (_switcher) _switcher->FastClose();
  if (_endDayWindow) _endDayWindow->Show();
  AchievementController* achievements = AchievementController::Instate();
  // The achievement part stands last, so leaving here skips nothing of the screen's own closing.
  if (achievements == nullptr) return;
  // Without `_levelStats` no loss can be seen, and the day counts towards the series.
  if (_levelStats && _levelStats->ClientsLeft() > 0)
    achievements->Break(EventAchievementType::GoodDayCombo);
  else
    achievements->Register(EventAchievementType::GoodDayCombo);
}

void GameProcessUI::OndDayEndClose() {
  if (_curtains) _curtains->SetTrigger("Close");
}

#pragma once
// GameProcessUI: the day screen: coins, crystals, the day's customers and the day timer, the
// curtain and the dimming shadow, the start and results windows and the café's ambience.
//
//   creation         the shadow is shown ("View"); OnStartDay listens to StartDay, OnCloseTask to
//                    the start window's CloseEvent, OndDayEnd to the generator's EndDay; the
//                    start window is shown (its animation after 1 second); the results
//                    window's animations are read (Animator::ReadControllers), so that the frame
//                    it opens in reads no files.
//   first frame      the ambience starts at volume 0.6, the sound follows the player's MusicOn,
//                    UpdateCoins().
//   each frame       the crystals text shows the player's crystals; the clients text
//                    "<served>/<customers>" (customers of the day less those lost, and all of
//                    them: LevelStatistic::ClientsCount, ClientsLeft); the day timer's horizontal
//                    scale is HeroesGenerator::DayProcess.
//   UpdateCoins()    the coins text shows the player's coins; whatever changes coins during a day
//                    (a paid refill, a payment) calls it.
//   OnStartDay()     the shadow goes.
//   OnCloseTask()    the curtain opens (SceneSwitcher::Open).
//   OndDayEnd()      effects fade out (AudioController::OffSounds), the shadow comes, the curtain
//                    closes fast, the results window shows; the achievement series GoodDayCombo
//                    is broken after a day with a lost customer and counted otherwise.
//   OndDayEndClose() the curtains' trigger "Close" (a step for the scene's controls).
//   destruction      takes back its subscriptions and stops the ambience.
//
// Every field is optional: what is not set is left out.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Text.h"
#include "widgets/CoinCounter.h"

class EndDay;
class HeroesGenerator;
class LevelStatistic;
class SceneSwitcher;
class TaskWindow;

class GameProcessUI : public engine::Component, public CoinCounter {
 public:
  static constexpr float kAmbientVolume = 0.6f;

  engine::Ref<engine::Text> _coinsText;
  engine::Ref<engine::Text> _crystalsText;
  engine::Ref<engine::Text> _clientsText;
  // Its horizontal scale shows the remaining day.
  engine::Ref<engine::GameObject> _dayTimer;
  engine::Ref<EndDay> _endDayWindow;
  engine::Ref<TaskWindow> _startDayWindow;
  engine::Ref<HeroesGenerator> _heroesGenerator;
  // Animators with the trigger "Close" and the bool "View".
  engine::Ref<engine::Animator> _curtains;
  engine::Ref<engine::Animator> _animShadow;
  engine::Ref<SceneSwitcher> _switcher;
  engine::Ref<LevelStatistic> _levelStats;
  engine::AudioClipPtr _ambiend;

  void UpdateCoins() override;
  void OnStartDay();
  void OnCloseTask();
  void OndDayEnd();
  void OndDayEndClose();

  // The live day screen, if the scene has one.
  static GameProcessUI* Find();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Subscribe(bool subscribe);
};

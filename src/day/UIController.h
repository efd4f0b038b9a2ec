#pragma once
// UIController: a simpler day screen that a café scene may hold instead of GameProcessUI.
//
//   creation   finds the scene's generator and has it open the results window at the end of
//              the day (EndDay::Show on the generator's EndDay); reads the window's animations
//              (Animator::ReadControllers), so that the frame it opens in reads no files.
//   each frame the coins and crystals texts show the player's balance; the day timer's
//              horizontal scale shows the remaining day (HeroesGenerator::DayProcess).
//
// Scene data: `_coinsText`, `_crystalsText`, `_dayTimer`, `_endDayWindow`.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

class EndDay;
class HeroesGenerator;

class UIController : public engine::Component {
 public:
  engine::Ref<engine::Text> _coinsText;
  engine::Ref<engine::Text> _crystalsText;
  engine::Ref<engine::GameObject> _dayTimer;
  engine::Ref<EndDay> _endDayWindow;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<HeroesGenerator> _generator;
};

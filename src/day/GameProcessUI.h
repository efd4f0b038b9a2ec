#pragma once
// GameProcessUI: the day screen's indicators.
//
//   UpdateCoins()  the coins text shows the player's coins; whatever changes coins during a day
//                  (a paid refill, a payment) calls it.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

class GameProcessUI : public engine::Component {
 public:
  engine::Ref<engine::Text> _coinsText;
  engine::Ref<engine::Text> _crystalsText;

  void UpdateCoins();
  // The live day screen, if the scene has one.
  static GameProcessUI* Find();

 protected:
  void Start() override;
  void Update() override;
};

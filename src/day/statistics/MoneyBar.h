#pragma once
// MoneyBar: a coins-and-crystals display. While active its two texts follow the player's
// balance every frame.
//
//   Show()   refreshes the texts and activates the bar's object.
//   Close()  deactivates it.
//   Load()   does nothing.
// All three are steps for buttons and animations.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

class MoneyBar : public engine::Component {
 public:
  engine::Ref<engine::Text> _coins;
  engine::Ref<engine::Text> _crystals;

  void Show();
  void Close();
  void Load() {}

 protected:
  void Update() override;

 private:
  void Refresh();
};

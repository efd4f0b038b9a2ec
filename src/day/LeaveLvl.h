#pragma once
// LeaveLvl: the leave button of a working day. Leaving counts as a lost day for the café's
// adaptive balance: its exponent drops by one, so the customers grow more patient. The way back
// to the menu is bound beside it in the scene (the scene switcher).
//
// Scene data: the button `_leavBtn`.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

class LeaveLvl : public engine::Component {
 public:
  engine::Ref<engine::Button> _leavBtn;

  void OnLeave();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int _listener = 0;
};

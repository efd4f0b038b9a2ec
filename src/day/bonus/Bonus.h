#pragma once
// Bonus: the daily gift's window in the menu. The streak lives in PlayerData::Combo: zero or
// negative, today's gift (step -Combo) is still to collect; positive, it is collected (Combo is
// one more than the step). The gifts are the configuration's Bonuses, entry s for step s.
//
//   Show(deley)   RefreshInfo(), the window opens, InitCells().
//   RefreshInfo() every cell but the last shows "+" and the coins of its gift, the last one "+"
//                 and its crystals, in the texts of both its looks (on child 1 of its children
//                 0 and 1). A cell without a configured gift shows nothing and one warning.
//   InitCells()   the cells of the steps collected earlier in the streak show collected.
//   ActiveDay()   once the window has opened (kOpenSeconds after its delay), today's cell shows
//                 today and its animator runs.
//   GetBonus()    (`_click`) while today's gift is not collected: today's cell plays "Activate",
//                 the gift (coins and crystals) is paid, Combo = step + 1. Then, in every case,
//                 the window closes after 1 second. A second press pays nothing.
//   Close(deley)  saves the progress, then closes.
#include <vector>

#include "day/bonus/BonusCell.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "windows/Window.h"

class Bonus final : public Window {
 public:
  // How long the window's opening animation takes.
  static constexpr float kOpenSeconds = 0.35f;

  engine::Ref<engine::Button> _click;
  std::vector<engine::Ref<BonusCell>> _cels;

  using Window::Show;
  void Show(float deley = 0.f) override;
  void Close(float deley = 0.f) override;
  void GetBonus();
  void InitCells();
  void ActiveDay();
  void RefreshInfo();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ActivateWhenShown(float deley);
  int _clickListener = 0;
  engine::RoutineHandle _activate;
};

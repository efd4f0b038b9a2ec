#pragma once
// AchievementWindow: the menu's window of the achievements of the café selected in the carousel
// (Window::GetCurrentRestaurant), one cell each, with the rewards to collect.
//
//   Created     the player's achievement records of every café are matched with the
//               configuration (AchievementController::UpdatePlayerAchievement).
//   Show(d)     Refresh(), then the window opens.
//   Refresh()   the records matched again; the café's achievements in cells (copies of `_cell`
//               under `_content`, made as needed; a cell left over is hidden), ordered stably:
//               those with a waiting reward first, then those in progress, the completed ones
//               last. An achievement configured without levels is left out (one error line).
//               Each cell's reward: `_costImages`[0] for coins, [1] for crystals, the café's
//               burnt-food banner, the smile banner or the lessons banner from
//               `_customBurnView`; nothing for a reward of no kind. `_wariningLable` shows while
//               some cell's collect button shows.
//   OnGetAchievement(i)  (a cell's collect button; i is the record's position in the café's
//               list) collects the oldest waiting reward of record i: `_soundGetAchiv` plays,
//               coins or crystals are paid (Game::AddMoney; banners pay nothing), collecting
//               the ClientServedGood reward notes the local time in LastAchiviementGet; then
//               Refresh(). Nothing waiting (a stale button): only the refresh. A reward of a
//               kind the game does not know pays nothing (one error line). The window does
//               not save; the next save (every window's close) stores it.
//   Close(d)    the cells are destroyed, then the window closes.
#include <vector>

#include "menus/achievements/AchievementCell.h"
#include "menus/achievements/CustomBurnView.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "windows/Window.h"

class AchievementWindow final : public Window {
 public:
  engine::Ref<AchievementCell> _cell;
  engine::Ref<engine::GameObject> _content;
  engine::Ref<engine::GameObject> _wariningLable;
  std::vector<engine::SpritePtr> _costImages;
  engine::AudioClipPtr _soundGetAchiv;
  engine::Ref<CustomBurnView> _customBurnView;

  using Window::Show;
  void Show(float deley = 0.f) override;
  void Close(float deley = 0.f) override;
  void Refresh();
  void OnGetAchievement(int _index);

  // The cell at `position` of the list (shown or not).
  AchievementCell* Cell(int position) const;

 protected:
  void Awake() override;

 private:
  void SetCost(AchievementCell& cell, const AchievementConfigLevel& level, int cafe) const;
};

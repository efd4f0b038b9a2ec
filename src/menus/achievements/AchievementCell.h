#pragma once
// AchievementCell: one achievement in the achievements window: its picture, its description, its
// progress, its reward (a coin or crystal picture with the amount, or a banner picture) and the
// button that collects a waiting reward.
//
//   UpdateView(_data)  the picture: the previous view goes, and when the achievement names a view
//                      (`_viewPath`, a prefab with an AchivementView) and a picture, a copy under
//                      `_titleImage` shows it (with the flame when `_flameIco`). The description
//                      is the translation of its term. With a reward waiting, `_warningLable` and
//                      the collect button show and the progress bar hides; otherwise the reverse.
//                      The bar and its text "count/target" show CurrentCount of CurrentTarget.
//                      The amount `_priceText` shows PriceCount, hidden for the three banner
//                      rewards (they are pictures).
//                      `_isComplite` shows once every level is reached and collected. The buttons
//                      lose the handlers added before and, while shown, play the tap effect.
//   ClearCost()        no reward picture: `_priceImage` empty and drawing nothing, the attached
//                      banner view destroyed.
//   SetCostImage(s)    `_priceImage` draws sprite s at its own size.
//   SetCostObject(o)   the banner view o is attached under `_priceImage` (keeping its local
//                      placement) and `_priceImage` itself draws nothing.
//   AddClick(f)        f runs when the collect button (or the glow button) is tapped.
//   IsGetBtnActive()   the collect button is shown.
//
// The tap effect: `_particles` (the effect's object) restarts by being switched off and on, and
// is hidden 2.5 s (real time) later; a new tap restarts the wait.
#include <functional>

#include "data/progress/AchievementDate.h"
#include "menus/achievements/AchivementView.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class AchievementCell final : public engine::Component {
 public:
  static constexpr float kEffectSeconds = 2.5f;

  engine::Ref<engine::Image> _titleImage;
  engine::Ref<engine::Text> _discription;
  engine::Ref<engine::GameObject> _warningLable;
  engine::Ref<engine::Slider> _progressBar;
  engine::Ref<engine::Text> _progressBarText;
  engine::Ref<engine::Text> _priceText;
  engine::Ref<engine::Image> _priceImage;
  engine::Ref<engine::GameObject> _isComplite;
  engine::Ref<engine::Button> _AchievementButton;
  engine::Ref<engine::GameObject> _particles;
  engine::Ref<AchivementView> _achivement;
  engine::Ref<engine::Button> _glowBtn;
  engine::Ref<engine::GameObject> costObj;

  void UpdateView(const AchievementDate& _data);
  void ClearCost();
  void SetCostImage(const engine::SpritePtr& costImage);
  void SetCostObject(engine::GameObject* obj);
  void AddClick(const std::function<void()>& onClick);
  bool IsGetBtnActive() const;
  void OnClickEffect();

 private:
  engine::Routine HideEffectLater();
  engine::RoutineHandle _particleViewTimer;
};

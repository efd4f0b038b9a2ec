/*
 * Fills one achievement row and plays its click effect. UpdateView redraws the row from the
 * achievement's data and resets the button listeners, so AddClick has to follow each UpdateView.
 * The cost is set separately, either as an image or as an object under `_priceImage`; ClearCost
 * removes both kinds. OnClickEffect shows the particles and leaves a timer routine to hide them.
 */
#include "menus/achievements/AchievementCell.h"

#include "core/StringExt.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"
#include "platform/Prefabs.h"

ENGINE_COMPONENT(AchievementCell) {
  type.Field("_titleImage", &AchievementCell::_titleImage)
      .Field("_discription", &AchievementCell::_discription)
      .Field("_warningLable", &AchievementCell::_warningLable)
      .Field("_progressBar", &AchievementCell::_progressBar)
      .Field("_progressBarText", &AchievementCell::_progressBarText)
      .Field("_priceText", &AchievementCell::_priceText)
      .Field("_priceImage", &AchievementCell::_priceImage)
      .Field("_isComplite", &AchievementCell::_isComplite)
      .Field("_AchievementButton", &AchievementCell::_AchievementButton)
      .Field("_particles", &AchievementCell::_particles)
      .Field("_achivement", &AchievementCell::_achivement)
      .Field("_glowBtn", &AchievementCell::_glowBtn)
      .Field("costObj", &AchievementCell::costObj)
      .Step("OnClickEffect", &AchievementCell::OnClickEffect);
}

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsBanner(AchievementPriceType type) {
  return type == AchievementPriceType::BanerBurnFood || type == AchievementPriceType::BanerClientExpel ||
         type == AchievementPriceType::BanerTutorial;
}

}  // namespace

void AchievementCell::UpdateView(const AchievementDate& _data) {
  const AchievementConfig& config = _data._config;
  // The picture from the previous update is destroyed first, so repeated updates do not stack
  // copies under `_titleImage`.
  if (_achivement) engine::Destroy(_achivement->gameObject());
  _achivement = nullptr;
  if (!config._viewPath.empty() && config.Image && _titleImage) {
    if (const engine::GameObject* view = engine::Prefabs::Get(config._viewPath)) {
      engine::GameObject* copy = engine::Instantiate(view, _titleImage->gameObject());
      _achivement = copy->GetComponent<AchivementView>();
      if (_achivement) _achivement->Ini(config.Image, config._flameIco);
    }
  }
  if (_discription) _discription->text = StringExt::Locale(config.Discription);

  // Progress bar and button exclude each other: a waiting reward shows the button and the warning
  // label, otherwise the bar is shown.
  const bool waiting = _data.AchiveDo();
  Show(_warningLable, waiting);
  if (_progressBar) _progressBar->gameObject()->SetActive(!waiting);
  if (_AchievementButton) _AchievementButton->gameObject()->SetActive(waiting);

  for (const auto& button : {_AchievementButton, _glowBtn}) {
    if (!button) continue;
    // Clears listeners from earlier updates, including those from AddClick; without this, one
    // click would play the effect several times.
    button->onClick.RemoveAllListeners();
    // Reads the active flag set just above for `_AchievementButton`, so this loop has to come
    // after that. The state of `_glowBtn` is not changed here.
    if (button->gameObject()->activeSelf())
      button->onClick.AddListener([this] { OnClickEffect(); });
  }

  const int count = _data.CurrentCount();
  const int target = _data.CurrentTarget();
  // Set without notifying, so that drawing the row does not count as a change of the slider. A
  // count of 3 with target 12 gives 0.25, and a target of 0 gives an empty bar.
  if (_progressBar) _progressBar->SetValueWithoutNotify(target > 0 ? static_cast<float>(count) / target : 0.f);
  if (_progressBarText) _progressBarText->text = StringExt::Format("{0}/{1}", count, target);

  const AchievementConfigLevel& level = _data.CurrentLevel();
  if (_priceText) {
    // A banner reward has no amount to show, so its number is hidden.
    _priceText->gameObject()->SetActive(!IsBanner(level.PriceType));
    _priceText->text = std::to_string(level.PriceCount);
  }
  Show(_isComplite, _data.IsComplite());
}

void AchievementCell::ClearCost() {
  // An image without a sprite would fill its rect: an empty cost draws nothing.
  if (_priceImage) {
    _priceImage->sprite = nullptr;
    _priceImage->Enabled(false);
  }
  // The cell owns the object given to SetCostObject and destroys it here.
  if (costObj) engine::Destroy(costObj.get());
  costObj = nullptr;
}

void AchievementCell::SetCostImage(const engine::SpritePtr& costImage) {
  if (!_priceImage) return;
  // Undoes the disabling done by ClearCost or SetCostObject. The native size is applied last
  // because it comes from the sprite just assigned.
  _priceImage->Enabled(true);
  _priceImage->sprite = costImage;
  _priceImage->SetNativeSize();
}

// The previous object is replaced without being destroyed, so ClearCost belongs before this call.
// The reference is stored even without a price image, which lets ClearCost still find the object.
void AchievementCell::SetCostObject(engine::GameObject* obj) {
  costObj = obj;
  if (!_priceImage) return;
  _priceImage->Enabled(false);
  if (obj) obj->SetParent(_priceImage->gameObject(), false);
}

void AchievementCell::AddClick(const std::function<void()>& onClick) {
  if (_AchievementButton) _AchievementButton->onClick.AddListener(onClick);
  if (_glowBtn) _glowBtn->onClick.AddListener(onClick);
}

bool AchievementCell::IsGetBtnActive() const {
  return _AchievementButton && _AchievementButton->gameObject()->activeSelf();
}

void AchievementCell::OnClickEffect() {
  // Stops the timer of an earlier click, which would otherwise hide the restarted effect too soon.
  StopRoutine(_particleViewTimer);
  if (_particles) {
    // Switching off and on again restarts an effect that is still showing.
    _particles->SetActive(false);
    _particles->SetActive(true);
  }
  _particleViewTimer = StartRoutine(HideEffectLater());
}

engine::Routine AchievementCell::HideEffectLater() {
  co_await engine::WaitRealSeconds(kEffectSeconds);
  // Tested again because the particles may have been destroyed during the wait.
  if (_particles) _particles->SetActive(false);
}

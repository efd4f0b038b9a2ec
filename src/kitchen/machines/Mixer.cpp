/*
 * Mixes a drink on a tap and pours it into a cup holder. OnPointerClick enters Work, whose routine
 * Mix waits out the mixing time and enters Full; the routine WaitFreePosition then looks for a
 * free holder each frame until it pours or gives the drink up, and both ways end in Free. `_state`
 * ties the steps together, since a tap is accepted only in Free. The holders decide by themselves
 * whether they are free.
 */
#include "kitchen/machines/Mixer.h"

#include <algorithm>
#include <cstdint>

#include "audio/AudioController.h"
#include "data/Game.h"
#include "data/Today.h"
#include "data/achievements/AchievementController.h"
#include "data/upgrades/UpdateItemsType.h"
#include "kitchen/food/Food.h"
#include "kitchen/plates/CupPlate.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

ENGINE_COMPONENT(Mixer) {
  type.Field("_state", &Mixer::_state)
      .Field("_cupPlates", &Mixer::_cupPlates)
      .Field("_cupTemplate", &Mixer::_cupTemplate)
      .Field("_cup", &Mixer::_cup)
      .Field("_mixerAnim", &Mixer::_mixerAnim)
      .Field("_liquidAnim", &Mixer::_liquidAnim)
      .Field("_liquidImage", &Mixer::_liquidImage)
      .Field("_liquidSprite", &Mixer::_liquidSprite)
      .Field("_startWork", &Mixer::_startWork)
      .Field("Interactive", &Mixer::Interactive);
}

namespace {
constexpr const char* kWork = "Work";
constexpr const char* kRefull = "Refull";
constexpr const char* kLiquidSprite = "MixerLiquid";
}  // namespace

void Mixer::Awake() {
  _curentLevel = GetCurentLevel(Type);
  Init();
  Today::EndTutorialTime.Subscribe(Core::Handler(this, &Mixer::Init));
}

void Mixer::OnDestroy() {
  Today::EndTutorialTime.Unsubscribe(Core::Handler(this, &Mixer::Init));
}

bool Mixer::CupUnlocked() const {
  if (_cupTemplate == nullptr) {
    engine::Log::Error("Mixer: the cup template is not set.");
    return false;
  }
  const std::vector<Ingredient> ingredients = _cupTemplate->Ingredients();
  const auto& cafes = Game::Config().Restaurants;
  const int cafe = Today::Restaurant();
  if (ingredients.empty() || cafe >= static_cast<int>(cafes.size())) return false;
  const auto& days = cafes[static_cast<size_t>(cafe)].FoodAccessDays;
  // Only the first entry for the cup's ingredient counts, and its own day is included: with Day 5
  // the mixer is locked at level 4 and unlocked at level 5. Without an entry it stays locked.
  const auto entry = std::find_if(days.begin(), days.end(), [&](const FoodAccessDay& day) {
    return day.Food == ingredients.front();
  });
  return entry != days.end() && static_cast<int64_t>(entry->Day) <=
                                    Today::CurrentRestaurantLevelNumber();
}

void Mixer::Init() {
  // The level is tested first, so a café without the mixer never reaches the error message about a
  // missing cup template. `_state` is left alone, so a later run does not reset a mixer that is
  // busy.
  if (_curentLevel && CupUnlocked()) {
    gameObject()->SetActive(true);
    Interactive = true;
    RefreshViewLiquid();
  } else {
    Interactive = false;
    gameObject()->SetActive(false);
  }
}

void Mixer::RefreshViewLiquid() {
  UpgradeLevelConfig level;
  if (!Today::CurrentRestaurant().GetCurrentLevel(UpdateItemsType::MixerCup(),
                                                                    level))
    return;
  engine::SpritePtr sprite;
  if (!level.TryGetSprites(kLiquidSprite, sprite) || !sprite) return;
  if (_liquidImage) _liquidImage->sprite = sprite;
  if (_liquidSprite) _liquidSprite->sprite = sprite;
}

void Mixer::OnPointerClick() {
  if (engine::Input::touchCount() > 1) return;
  if (_state != State::Free || !Interactive) return;
  SwitchTo(State::Work);
}

void Mixer::SwitchTo(State newState) {
  _state = newState;
  if (newState == State::Work) StartRoutine(Mix());
  else if (newState == State::Full) StartRoutine(WaitFreePosition());
}

engine::Routine Mixer::Mix() {
  const float mixingTime = LevelValue("TimeCooking");
  if (_startWork) AudioController::PlaySound(_startWork, 1.f);
  StartCoockF.Register();
  if (_mixerAnim) _mixerAnim->SetBool(kWork, true);
  if (_liquidAnim) {
    // A mixing time of 4 s gives speed 0.25, which stretches a clip of one second over the whole
    // mixing.
    _liquidAnim->SetTrigger(kWork);
    // A mixing time of 0 or less plays the liquid at its own pace.
    _liquidAnim->speed = mixingTime > 0.f ? 1.f / mixingTime : 1.f;
  }

  co_await engine::WaitSeconds(mixingTime);

  // Put back before Full, so that the "Refull" animation does not run at the stretched pace.
  if (_liquidAnim) _liquidAnim->speed = 1.f;
  if (_mixerAnim) _mixerAnim->SetBool(kWork, false);
  SwitchTo(State::Full);
}

CupPlate* Mixer::FreeCupPlate() const {
  for (const auto& holder : _cupPlates)
    if (holder && holder->IsFree()) return holder.get();
  return nullptr;
}

bool Mixer::Pour(CupPlate& holder) {
  Food* cup = engine::Instantiate(_cupTemplate);
  if (cup == nullptr) return false;  // the copy already said why
  cup->Interactive(true);
  _cup = cup;
  // The result is not checked: the caller passes a holder for which IsFree has just been true, and
  // TryGetCup refuses a real cup on the same two conditions. The cup stands in its holder before
  // EndCook is registered.
  holder.TryGetCup(cup);
  EndCook.Register(cup);
  if (_liquidAnim) _liquidAnim->SetTrigger(kRefull);
  if (auto* achievements = AchievementController::Instate())
    achievements->Register(EventAchievementType::MixerPrepared);
  return true;
}

engine::Routine Mixer::WaitFreePosition() {
  float timer = LevelValue("TimeBurn");
  // The holders are checked before time is taken off, so a holder that is already free gets the
  // drink in the first pass. With "TimeBurn" 3 and frames of 0.5 s there are six checks, at 3,
  // 2.5, 2, 1.5, 1 and 0.5 s left. A time of 0 or less makes no check and the drink is lost.
  while (timer > 0.f) {
    if (CupPlate* holder = FreeCupPlate()) {
      // A failed copy would fail again in the next frame, so the wait ends here and the drink
      // counts as lost.
      if (!Pour(*holder)) break;
      SwitchTo(State::Free);
      // Comes last, once the cup is poured and the state is Free, so stopping the mixer's routines
      // cuts off none of that work.
      StopAllRoutines();
      co_return;
    }
    timer -= engine::Time::deltaTime();
    co_await engine::WaitFrame();
  }
  // The drink is lost: no holder freed up in time (or there was no cup to pour it into).
  if (_liquidAnim) _liquidAnim->SetTrigger(kRefull);
  SwitchTo(State::Free);
}

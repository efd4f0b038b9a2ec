#pragma once
// Mixer: the café's drink mixer. A tap starts mixing; after "TimeCooking" seconds the drink waits
// up to "TimeBurn" seconds for a free cup holder and is poured into a new cup there, or is lost.
//
//   Free --tap--> Work --"TimeCooking"--> Full --free holder found, or "TimeBurn" over--> Free
//
// The mixer can mix again as soon as the drink is poured, even while every holder is full; what
// happens to a poured cup is the holder's business (the mixer keeps no hold on it).
//
// Presence: the mixer exists in a café that offers its cup ingredient (the first ingredient of
// `_cupTemplate`) through an access day not above the café's level
// (IngameProcessController::CurrentRestaurantLevelNumber), and that configures the "Mixer" item
// (the lookup says so once otherwise). Without them it is hidden and ignores taps. Init decides
// that at creation and again whenever a tutorial lesson ends.
//
// Taps: ignored with two or more touches down, while not Free and while out of service.
//
// Look: `_mixerAnim` has the bool "Work" while mixing; `_liquidAnim` gets the trigger "Work" when
// mixing starts (played at speed 1 / "TimeCooking" so that it spans the mixing) and "Refull"
// when the drink is poured or lost. `_liquidImage` shows the "MixerLiquid" picture of the café's
// "MixerCup" level.
//
// Channels (per mixer): StartCoockF when mixing starts, EndCook(cup) when a drink is poured; the
// achievement event MixerPrepared counts each poured drink.
#include <vector>

#include "core/events/TypeEvent.h"
#include "kitchen/Machine.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class CupPlate;
class Food;
namespace engine {
class Animator;
class Image;
class SpriteRenderer;
}  // namespace engine

class Mixer : public Machine {
 public:
  enum class State { Free = 0, Work = 1, Full = 2 };

  static constexpr const char* Type = "Mixer";

  Core::TypeEvent<> StartCoockF;
  Core::TypeEvent<Food*> EndCook;

  State _state = State::Free;
  // The cup holders, in the order they are tried.
  std::vector<engine::Ref<CupPlate>> _cupPlates;
  // The cup of drink to pour; its first ingredient is the cup that unlocks the mixer.
  engine::Ref<Food> _cupTemplate;
  // The last cup poured.
  engine::Ref<Food> _cup;
  engine::Ref<engine::Animator> _mixerAnim;
  engine::Ref<engine::Animator> _liquidAnim;
  engine::Ref<engine::Image> _liquidImage;
  // The liquid of a mixer that stands on the counter among the world's sprites rather than on
  // an interface canvas; it shows the same picture as `_liquidImage`. Optional.
  engine::Ref<engine::SpriteRenderer> _liquidSprite;
  // Played when mixing starts; optional.
  engine::AudioClipPtr _startWork;
  // Whether the mixer is in service.
  bool Interactive = true;

  // Puts the mixer in or out of service (see above) and, in service, refreshes the liquid.
  void Init();
  // `_liquidImage` (and `_liquidSprite`) show the "MixerLiquid" picture of the café's current
  // "MixerCup" level; they keep their picture when there is no such level or picture.
  void RefreshViewLiquid();
  // Stores the state; Work starts mixing, Full starts waiting for a free holder.
  void SwitchTo(State newState);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick() override;

 private:
  bool CupUnlocked() const;
  engine::Routine Mix();
  engine::Routine WaitFreePosition();
  // The first holder in `_cupPlates` order that is free; null when none is.
  CupPlate* FreeCupPlate() const;
  // Pours the drink into a new cup in `holder`; false when no cup can be made.
  bool Pour(CupPlate& holder);
};

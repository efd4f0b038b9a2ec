#pragma once
// RechargeableContainer: a storage with a limited stock that the player refills for coins.
//
//   Work    gives out copies like Container; each copy that somebody takes counts one down (a
//           cancelled drag does not). The last one taken switches to Broke.
//   Broke   `_priceUI` shows the refill Cost (in the text on its first child, a Text or a
//           TextMesh) and the storage is tinted grey. A press with at least Cost coins pays them
//           (Game::RemoveMoney), refreshes the day screen's coins and switches to Reload; with
//           fewer coins the press is ignored.
//   Reload  plays `_soundStartRecharge` when set, registers the achievement event SellCake and
//           refills over ReloadTime seconds of game time, the bar growing from empty to full;
//           then the stock is MaxCount and the storage is back in Work. Presses are ignored.
//
// The stock lives in the player's progress: the café's `Recharge` record of the ingredient
// always equals `_count` (created full the first time the storage starts in the café). Leaving
// the scene during Reload completes the paid refill (the record becomes MaxCount); leaving it
// Broke keeps it at 0.
//
// `_currentLevel` is the first entry of the current level's Rechargeables for the ingredient,
// read on the first frame. A greyed storage skips the stock: no price, a grey bar. An unlocked
// storage whose level has no entry for its ingredient logs one warning naming the ingredient and
// gives out copies without limit, like a plain Container.
#include "data/config/ConfigRechargeable.h"
#include "kitchen/storage/Container.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/audio/AudioClip.h"
#include "widgets/SpriteBar.h"

class RechargeableContainer : public Container {
 public:
  enum class State : int { Work = 0, Broke = 1, Reload = 2 };

  engine::Ref<engine::GameObject> _priceUI;
  engine::Ref<SpriteBar> _bar;
  State _state = State::Work;
  int _count = 0;
  ConfigRechargeable _currentLevel;
  engine::AudioClipPtr _soundStartRecharge;

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnDragAcceptCoffee() override;
  void OnPointerDown() override;

 private:
  void SetState(State state);
  engine::Routine Reload();
  // The café's record of the ingredient takes `count` (created when missing).
  void WriteRecord(int count);
  void ShowPrice(bool visible);
  void SetBar(float fraction);
  float Fraction(int count) const;

  bool _limited = false;  // the stock logic is in force
  engine::RoutineHandle _reload;
};

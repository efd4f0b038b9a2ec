#pragma once
// CupPlate: a cup holder next to the mixer. It is no drop target: the mixer puts each freshly
// mixed drink into a free holder (TryGetCup), and the player carries it off.
//
// Every holder is the child of its own scene object; that parent's sibling index is the holder's
// unit number (a holder without a parent counts its own object's index).
//
// In service (decided once, at creation): the café configures "Mixer" (`_curentLevel`), one of
// the cups (Cup, RockCup, KawaiCup, GeekCup, MexicanCup) is among the café's FoodAccessDays, the
// first such entry's Day is not above the café's level, and the unit number is below the level's
// "CountUnits" (missing: 0). Otherwise the parent object is hidden and `_interactive` cleared.
//
// TryGetCup(cup): refused out of service or while a cup stands here. Otherwise the cup becomes
// a child of the holder at local (Offest, 0) for a FoodCup ((0, 0, 0) for any other food), its
// sprite renderer's sorting order becomes minus the unit number (cups further along the row draw
// behind), and the holder follows the cup's drags: taken elsewhere, the holder forgets it; not
// taken, the cup goes back to the holder's origin, local (0, 0, 0) (not to its Offest).
#include "kitchen/Machine.h"
#include "kitchen/drag/DragOutcome.h"
#include "kitchen/food/Food.h"
#include "platform/Ref.h"

class CupPlate : public Machine {
 public:
  // Upgrade item key whose level the holders follow.
  static constexpr const char* Type = "Mixer";

  bool _interactive = true;
  engine::Ref<Food> _cup;

  bool Interactive() const { return _interactive; }
  void Interactive(bool value) { _interactive = value; }
  // In service and holding no cup.
  bool IsFree() const { return _interactive && !_cup; }

  bool TryGetCup(Food* cup);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int UnitNumber() const;
  // The object that shows or hides the holder: its parent (its own object without one).
  engine::GameObject* Unit() const;
  void OnDragAcceptCoffee();
  void OnDragCancelCoffee();
  void Unfollow();

  DragOutcome _followed;
};

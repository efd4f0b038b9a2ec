#pragma once
// Plate: a place on the counter where a food is assembled. It takes one base (a food with
// fillings); simple foods dropped on that base go onto it as fillings. The player lifts the
// finished food off the plate and carries it to a customer or the trash can.
//
// States (`_state`):
//   Free     empty; the drop zone is the default one.
//   Busy     holds `_food`, a child of `_placeContent` at its position. The drop zone is the
//            food's picture (ImageRect), so a filling dropped anywhere on the food reaches the
//            plate. StartCoock(_placeContent, 0) and FoodAtPlace(_placeContent, true) are
//            registered; the plate follows the food's next drag.
//   Drag     the food is being carried; FoodAtPlace(_placeContent, false) is registered and the
//            plate waits for the outcome.
//   Release  (passing) the food was taken elsewhere: default zone again, then Free.
//   Return   (passing) nobody took it: back to Busy, which puts the food on the plate again.
//
// TryTake: refuses unless the drop-target test passes and the plate is Interactive. An empty
// plate takes only a food with fillings, never a burnt cookable base (a raw one is taken, so
// that it can be filled before it is cooked). A plate with a food refuses a second base and
// offers anything else to its food as a filling (TryAddFilling(filling, false)). `_putIn` plays
// for every base and filling put on.
//
// Service: Init reads the café's level of "Plate"; the plate is in service when its sibling
// index is below the level's "CountUnits" (a level without that value counts as 0 units). Out
// of service the object is hidden and Interactive is cleared. When the café does not configure
// "Plate" at all, the plate stays out of service (Upgrades::NotConfigured). Init runs at creation
// and again whenever a tutorial lesson ends. A plate in service goes to Free, except while it
// still holds a live food (on it or being carried): that food stays the plate's.
//
// The plate subscribes under its food on Draggable's sender channels; it always unsubscribes
// under the food it subscribed for, even when that food has since been destroyed, so a later
// object at the same address is never mistaken for it.
#include <optional>

#include "core/events/TypeEvent.h"
#include "data/config/UpgradeLevelConfig.h"
#include "kitchen/drag/DragOutcome.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "kitchen/food/FoodWithFilling.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class Plate : public PlaceForDraggable {
 public:
  enum class State : int { Free = 0, Busy = 1, Drag = 2, Release = 3, Return = 4 };

  // Upgrade item key of plates.
  static constexpr const char* Type = "Plate";

  // (the food's node, 0): a food settled on the plate (station kind 0: plate).
  Core::TypeEvent<engine::GameObject*, int> StartCoock;
  // (the food's node, true) when a food settles, (the food's node, false) when it is lifted.
  Core::TypeEvent<engine::GameObject*, bool> FoodAtPlace;

  engine::Ref<engine::GameObject> _placeContent;
  engine::AudioClipPtr _putIn;
  engine::Ref<FoodWithFilling> _food;
  State _state = State::Free;
  std::optional<UpgradeLevelConfig> _curentLevel;
  bool Interactive = true;

  bool TryTake(Draggable* draggable) override;
  virtual void SwitchTo(State newState);
  void Init();

 protected:
  void Awake() override;
  void OnDestroy() override;

  void PlayPutIn() const;
  // `_placeContent`, or the plate's own object when the scene sets none.
  engine::GameObject* Content() const;

 private:
  void OnDragFood();
  void OnDragAcceptFood();
  void OnDragCancelFood();
  // Subscribes OnDragFood under `_food`, after dropping every subscription held so far.
  void FollowFood();
  // Drops every subscription held under the food followed so far.
  void Unfollow();

  DragOutcome _followed;
};

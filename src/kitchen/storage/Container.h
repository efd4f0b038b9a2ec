#pragma once
// Container: a storage on the counter that gives out copies of one food without limit.
//
// Pressing it (one finger) makes a copy of `_foodTemplate` as its child, at the template's local
// placement, and the copy follows the finger at once (Take). The storage then follows that copy
// on the drag outcome channels, keyed under the copy:
//   OnDragAcceptCoffee  somebody took the copy: the storage forgets it;
//   OnDragCancelCoffee  nobody did: the storage destroys it.
// EventNewFood is registered with each copy right after its drag started (the tutorial follows
// the player through it).
//
// One copy at a time: a press while the last copy's outcome has not arrived yet is ignored. A
// release and a new press can fall in consecutive frames, before the pump delivers the outcome;
// serving both would hand the first outcome to the second copy (and a copy freed by the trash
// can may even share its key with the next one).
//
// Availability (Init, on the first frame and whenever a tutorial period ends): the storage is
// Interactive when the first FoodAccessDays entry of its ingredient is unlocked at the café's
// level; without an entry it stays greyed. Interactive(value) switches the storage's own 2D
// collider and tints its own sprite: white, or (0.3, 0.3, 0.3) when greyed.
//
// Scene data: the template food is the field `_foodTemplate` (`_food` is the live copy).
#include "core/events/TypeEvent.h"
#include "data/FoodEnums.h"
#include "kitchen/drag/DragOutcome.h"
#include "kitchen/food/Food.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Container : public engine::Component {
 public:
  static constexpr engine::Color kGreyed{0.3f, 0.3f, 0.3f, 1.f};

  Core::TypeEvent<Food*> EventNewFood;

  bool _interactive = true;
  engine::Ref<Food> _foodTemplate;
  engine::Ref<Food> _food;

  bool Interactive() const { return _interactive; }
  void Interactive(bool value);
  // The first ingredient of the template (Bun when there is no template).
  ::Ingredient Ingridient() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  virtual void OnDragCancelCoffee();
  virtual void OnDragAcceptCoffee();
  void OnPointerDown() override;

  void Init();
  // Tints the storage's own sprite, when it has one.
  void Tint(engine::Color color);

 private:
  void Unfollow();

  // The copy whose outcome the storage waits for: the key of its subscriptions.
  DragOutcome _followed;
};

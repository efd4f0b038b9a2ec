#pragma once
// Food: every item of the kitchen (an ingredient from a storage, a base with fillings on a plate,
// a sausage on the griddle, a cup of coffee) and the small copies in an order bubble.
//
//   FoodType()     the role in an order and in filling rules; Base by default, Garbage once
//                  SetGarbage ran (burnt or spoilt food, which customers refuse).
//   Ingredients()  a new list on every call: the food's own ingredient, then its fillings'.
//   ImageRect()    the world rectangle of the food's picture (plates make it their drop zone).
//   Equal(a, b, ignoreOrder)
//                  the same ingredients position by position; with ignoreOrder, the same
//                  ingredients with the same counts in any order.
//
// A garbage food announces both ends of each of its drags on StartDragGarbage / EndDragGarbage,
// so the trash can shows its arrow exactly while garbage is carried. Each SetGarbage call adds
// one announcement per drag end. A garbage food destroyed while it is carried (the trash can
// takes it) announces the end itself, since its drop outcome arrives after it is gone; its
// subscriptions end with it.
#include <vector>

#include "core/events/TypeEvent.h"
#include "data/FoodEnums.h"
#include "kitchen/drag/Draggable.h"
#include "kitchen/drag/Rect.h"

class Food : public Draggable {
 public:
  static Core::TypeEvent<> StartDragGarbage;
  static Core::TypeEvent<> EndDragGarbage;

  ::FoodType _foodType = ::FoodType::Base;
  ::Ingredient _ingredient = ::Ingredient::Bun;

  virtual std::vector<::Ingredient> Ingredients() const = 0;
  virtual ::FoodType FoodType() const { return _foodType; }
  virtual void SetGarbage();
  virtual Rect ImageRect() const;

  static bool Equal(const Food& a, const Food& b, bool ignoreOrder);

 protected:
  // Every food is interactive from its creation on, except a filling that a base carries: a copy
  // of a filled base (an order bubble's, say) keeps its fillings fixed to it.
  void Awake() override;
  void OnDestroy() override;
  // Fits the object's own 2D box collider, if it has one, to its sprites.
  void RefitCollider();

 private:
  void OnGarbageDragStart();
  void OnGarbageDragEnd();

  int _garbageSubscriptions = 0;
  bool _garbageCarried = false;
};

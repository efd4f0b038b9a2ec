// The step patterns the scripts are made of: arrival, take, drop, lift, cooked, coin, the ends.
#include <algorithm>

#include "data/Game.h"
#include "day/customers/Hero.h"
#include "day/generation/HeroesGenerator.h"
#include "kitchen/drag/Draggable.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/ICookable.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "tutorials/InGameTutorialController.h"
#include "tutorials/TutorialDay.h"

using State = TutorialDay::State;

namespace {

// The two step handlers that share a name, told apart by their argument.
constexpr void (TutorialDay::*kNextFood)(Food*) = &TutorialDay::OnNextStap;
constexpr void (TutorialDay::*kNextHero)(Hero*) = &TutorialDay::OnNextStap;

}  // namespace

// Places the customer and keeps both it and its coin for the later steps, such as Coin. The step
// ends when the customer reaches its spot, which arrives through OnNextStap(Hero*).
TutorialDay::Wait TutorialDay::Arrival(State next) {
  Hero* hero = _hg ? _hg->SpawnTutorialHero() : nullptr;
  if (hero == nullptr) {
    // Skip has already closed the lesson, so the empty wait returned after it keeps SetState from
    // starting a routine.
    Skip("no tutorial customer could be placed");
    return {};
  }
  _tutorialHero = hero;
  _coin = CoinOf(hero);
  Follow(hero, &Hero::HeroMoveToSpot, Core::Handler<void(Hero*)>(this, kNextHero));
  return Plain(next);
}

// Lights the storage and waits for it to hand out a food. That food lands in _lastObj, where the
// next state's entry can fetch it with LastFood. Leaving the state removes the subscription but
// does not switch the storage off again.
TutorialDay::Wait TutorialDay::TakeFrom(Container* storage, int code, State next) {
  if (storage == nullptr) return Plain(next);
  storage->Interactive(true);
  Follow(storage, &Container::EventNewFood, Core::Handler<void(Food*)>(this, kNextFood));
  return Point(storage->gameObject(), code, next);
}

// Subscribes under this one food, so drags of other foods do not move the script. Accept leads to
// next and cancel to back. Both handlers clear _lastObj, so the following entry cannot get the
// food from LastFood.
TutorialDay::Wait TutorialDay::DropOn(Food* food, engine::GameObject* target, int code,
                                      State next, State back) {
  FollowUnder(Draggable::EventDragCancel, food, Core::Handler(this, &TutorialDay::OnPrevStapOne));
  FollowUnder(Draggable::EventDragAccept, food, Core::Handler(this, &TutorialDay::OnNextStapOne));
  return Point(target, code, next, back);
}

// Points at the food itself and moves on as soon as its drag begins; where it is dropped is a
// matter for the next step.
TutorialDay::Wait TutorialDay::Lift(Food* food, int code, State next) {
  FollowUnder(Draggable::EventSenderDrag, food, Core::Handler(this, &TutorialDay::OnNextStapOne));
  return Point(food ? food->gameObject() : nullptr, code, next);
}

TutorialDay::Wait TutorialDay::CookedAt(Griddle* unit, State next) {
  Follow(unit, &Griddle::EndCoock, Core::Handler<void(Food*)>(this, kNextFood));
  if (unit != nullptr) {
    // Food put on before the lesson lies on a unit the lesson switched off: back in service, the
    // unit takes it back when a lift goes nowhere. Food cooked already will not be announced
    // again: go on to lifting it.
    unit->Interactive = true;
    // Calling the handler directly works because SetState reset the signal before the entry
    // actions, and WaitStap starts after them and finds Next at its first check.
    if (Food* cooked = CookedOn(unit)) OnNextStap(cooked);
  }
  return Plain(next);
}

TutorialDay::Wait TutorialDay::Coin(State next, State end) {
  Hero* hero = _tutorialHero.get();
  // With no active coin or no customer there is nothing to point at or to wait for, so the script
  // goes straight to its end state.
  if (!_coin || !_coin->activeInHierarchy() || hero == nullptr) return Jump(end);
  Follow(hero, &Hero::HeroPay, Core::Handler(this, &TutorialDay::OnNextStapTwo));
  return Point(_coin.get(), 2, next);
}

// The None wait stops the state machine here: no routine is left to enter a further state.
TutorialDay::Wait TutorialDay::EndOfDay() {
  if (_hg) _hg->EndDay.Register();
  return {};
}

// Sets the type before registering the event, for the same reason as in Skip. It records no
// progress and touches no station, so that is up to the calling end state.
void TutorialDay::EndOfLesson() {
  InGameTutorialController::Type(TutorialType::Free);
  InGameTutorialController::EndTutorialTime.Register();
}

// ---------------------------------------------------------------------------------------------
// Looking at the scene

Food* TutorialDay::LastFood() const { return dynamic_cast<Food*>(_lastObj.get()); }

// Entries whose food no longer exists are passed over, and the first match in order sequence wins
// when a kind occurs twice.
engine::GameObject* TutorialDay::OrderItem(::FoodType type) const {
  if (!_tutorialHero) return nullptr;
  for (const engine::Ref<Food>& item : _tutorialHero->Order())
    if (item && item->FoodType() == type) return item->gameObject();
  return nullptr;
}

engine::GameObject* TutorialDay::OrderItemWith(::Ingredient ingredient) const {
  if (!_tutorialHero) return nullptr;
  for (const engine::Ref<Food>& item : _tutorialHero->Order()) {
    if (!item) continue;
    // Kept in a local so that begin and end belong to the same vector.
    const std::vector<::Ingredient> made = item->Ingredients();
    if (std::find(made.begin(), made.end(), ingredient) != made.end()) return item->gameObject();
  }
  return nullptr;
}

bool TutorialDay::OrderHas(::FoodType type) const { return OrderItem(type) != nullptr; }

// HoldsSomething has to succeed first, as it guarantees both GetChild(0) calls below. The result
// can still be null if the object found there has no Food component.
Food* TutorialDay::FoodOnPlate() const {
  engine::GameObject* place = ObjectOf(_plate.get());
  if (!HoldsSomething(place, 0)) return nullptr;
  return place->GetChild(0)->GetChild(0)->GetComponent<Food>();
}

// Looks one level deeper than FoodOnPlate: the unit's first child must have a first child, and
// that one must have a child of its own.
bool TutorialDay::GriddleHoldsBelow() const {
  engine::GameObject* unit = ObjectOf(_griddle.get());
  return unit != nullptr && unit->childCount() > 0 && HoldsSomething(unit->GetChild(0), 0);
}

Food* TutorialDay::CookedOn(Griddle* unit) {
  Food* food = unit != nullptr ? unit->_food.get() : nullptr;
  // The unit's _food alone is not enough: the food must also still hang below the unit in the
  // scene, otherwise it does not count as lying there.
  if (food == nullptr || !food->gameObject()->IsChildOf(*unit->gameObject())) return nullptr;
  const auto* cookable = dynamic_cast<const ICookable*>(food);
  return cookable != nullptr && cookable->State() == StateCookable::Сooked ? food : nullptr;
}

engine::GameObject* TutorialDay::ObjectOf(const engine::Component* component) {
  return component != nullptr ? component->gameObject() : nullptr;
}

// Walks from the customer to child 0, then its child 1, then that one's child 0. If a level has
// too few children, for example only one where index 1 is needed, the customer's own _coin is used
// instead. The customer must not be null.
engine::GameObject* TutorialDay::CoinOf(Hero* hero) {
  engine::GameObject* node = hero->gameObject();
  for (int index : {0, 1, 0}) {
    if (node == nullptr || node->childCount() <= index) return hero->_coin.get();
    node = node->GetChild(index);
  }
  return node;
}

// The child at the index is a holder, and holding something means having at least one child
// itself. A plate whose first child is empty therefore gives false.
bool TutorialDay::HoldsSomething(engine::GameObject* node, int index) {
  if (node == nullptr || node->childCount() <= index) return false;
  return node->GetChild(index)->childCount() > 0;
}

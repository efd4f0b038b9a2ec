/*
 * Plays the kitchen through the pointer alone. On each Tick the bot plays one frame of a queued
 * gesture, waits, or plans its next move. Plan tries its jobs in a fixed order; the first that can
 * act queues a gesture or sets a wait, and the rest are left for a later Plan. Jobs read the scene
 * through Seen and end in Tap, TapScreen or Drag, which fill the queue with pointer frames timed
 * by the hand's speed and by how well each station is known. Nothing is planned while a gesture is
 * queued, so plans rest on the state after the last one played.
 */
#include "app/bot/KitchenBot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "app/bot/Aim.h"
#include "app/bot/SceneLookup.h"
#include "app/bot/Stations.h"
#include "data/Game.h"
#include "day/IngameProcessController.h"
#include "day/TaskWindow.h"
#include "day/customers/Hero.h"
#include "day/statistics/EndDay.h"
#include "kitchen/TrashCan.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/FoodWithFilling.h"
#include "kitchen/food/ICookable.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/machines/Mixer.h"
#include "kitchen/plates/CupPlate.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "kitchen/storage/RechargeableContainer.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace bot {
namespace {

// The special visitors' gestures come as points; their targets are about this wide (world units).
constexpr float kVisitorWidth = 1.f;
// The chance of a mistake at skill 0; Mistake scales it down to none at skill 1.
constexpr float kMostMistakes = 0.5f;
// 1.5 s at 60 frames a second.
constexpr int kLateLiftFrames = 90;
// Ticks let pass after a Plan that found nothing to do, before the scene is searched again.
constexpr int kIdleFrames = 2;
// The station kinds leave the ingredient at its default, so each station has a single use count
// whatever it is working on.
constexpr FirstUse::Kind kGriddle{FirstUse::Station::Griddle};
constexpr FirstUse::Kind kCoffeeMachine{FirstUse::Station::CoffeeMachine};
constexpr FirstUse::Kind kMixer{FirstUse::Station::Mixer};
constexpr FirstUse::Kind kBin{FirstUse::Station::Bin};

using Ingredients = std::vector<Ingredient>;

// Null when nothing in the list is live.
template <class T>
T* First(const std::vector<engine::Ref<T>>& all) {
  const std::vector<T*> live = Live(all);
  return live.empty() ? nullptr : live.front();
}

// Equal lists match too. The size test must come first, or std::equal would read past the end of a
// shorter `whole`.
bool StartsWith(const Ingredients& whole, const Ingredients& part) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

Spot Pressed(const engine::GameObject& object) { return {PressPoint(object), PressWidth(object)}; }
Spot Dropped(const PlaceForDraggable& place) { return {DropPoint(place), DropWidth(place)}; }

// Food that cannot be cooked is in none of the states, so this is false for it.
bool Cooked(const Food& food, StateCookable state) {
  const auto* cookable = dynamic_cast<const ICookable*>(&food);
  return cookable && cookable->State() == state;
}

}  // namespace

// What the bot knows of the scene: its stations (Stations.h), and every window and customer in it
// (active or not), looked up again with the stations.
struct KitchenBot::Seen : Stations {
  std::vector<engine::Ref<Hero>> heroes;
  std::vector<engine::Ref<EndDay>> results;
  std::vector<engine::Ref<TaskWindow>> startWindows;

  void Refresh() {
    Stations::Refresh();
    heroes = All<Hero>();
    results = All<EndDay>();
    startWindows = All<TaskWindow>();
  }

  // Crates that are not interactive are passed over, so null can also mean that the ingredient is
  // there but cannot be taken now.
  Container* CrateOf(Ingredient ingredient) const {
    for (Container* crate : Live(crates))
      if (crate->Interactive() && crate->Ingridient() == ingredient) return crate;
    return nullptr;
  }
  // Judged by the food its crate gives out; without a usable crate the answer is false.
  bool IsMeat(Ingredient ingredient) const {
    const Container* crate = CrateOf(ingredient);
    return crate && crate->_foodTemplate && crate->_foodTemplate->FoodType() == FoodType::MeatFilling;
  }
  // The customers waiting for their dishes, the least patient first.
  std::vector<Hero*> WaitingHeroes() const {
    std::vector<Hero*> waiting = Live(heroes);
    std::erase_if(waiting, [](Hero* h) { return h->_state != Hero::HeroState::Wait || h->Order().empty(); });
    // Stable, so customers of equal mood keep their order and the bot does not switch between them
    // from one plan to the next.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const Hero* a, const Hero* b) { return a->Mood() < b->Mood(); });
    return waiting;
  }
};

// _hand and _firstUse read _skill, and _visitors needs *_seen, so the class must declare _skill
// and _seen ahead of them: members are initialised in declaration order, not in the order written
// here.
KitchenBot::KitchenBot(float skill)
    : _skill(std::clamp(skill, 0.f, 1.f)),
      _hand(_skill),
      _firstUse(_skill),
      _pointer{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f},
      _seen(std::make_unique<Seen>()),
      _visitors(*_seen) {}

// Defined here, where Seen is a complete type, because destroying the pointer to it needs the full
// definition.
KitchenBot::~KitchenBot() = default;

void KitchenBot::Tick() {
  ++_seen->age;
  _visitors.Tick();
  // A lesson gets the tick only between gestures, so it cannot cut off a drag with the pointer
  // down. The reaction wait stands still meanwhile.
  if (_gesture.empty() && _lesson.Wants()) {
    _lesson.Tick();
    return;
  }
  if (!_gesture.empty()) {
    const PointerFrame frame = _gesture.front();
    _gesture.pop_front();
    engine::Input::SetPointer(frame.screen, frame.pressed, frame.pressed ? 1 : 0);
    // The reaction time starts with the last frame of the gesture, the one that releases the
    // pointer.
    if (_gesture.empty()) _wait = _hand.ReactionFrames();
    return;
  }
  if (_wait > 0) {
    --_wait;
    return;
  }
  // A Plan that returns true has filled the queue or set its own _wait, which must not be
  // overwritten here.
  if (!Plan()) _wait = kIdleFrames;
}

// The order is the priority. Window buttons come first, burnt food is cleared before new work
// starts, and payments are taken before more dishes are made. Plates are cleared only when no
// order offers a step, since || stops at the first job that acts.
bool KitchenBot::Plan() {
  if (_seen->Stale()) _seen->Refresh();
  return TapWindowButton() || ThrowBurnt() || DealWithVisitors() || TakePayment() || WorkOnOrders() ||
         ClearStrayPlates();
}

bool KitchenBot::DealWithVisitors() {
  // The visitor bot is handed this bot's mistake roll, so both err at the rate set by one skill.
  const auto gesture = _visitors.Plan([this] { return Mistake(); });
  if (!gesture) return false;
  switch (gesture->kind) {
    case VisitorBot::Gesture::Kind::Tap:
      Tap({gesture->from, kVisitorWidth});
      break;
    case VisitorBot::Gesture::Kind::Drag:
      Drag({gesture->from, kVisitorWidth}, {gesture->to, kVisitorWidth});
      break;
    case VisitorBot::Gesture::Kind::LookAway:
      // Looking away queues no pointer frames; the hand just stays idle for that long.
      _wait = gesture->frames;
      break;
  }
  return true;
}

// At skill 0.5 the threshold is 0.5 * 0.5, a chance of one in four. At skill 1 it is 0, and no
// roll from 0 up is below that.
bool KitchenBot::Mistake() { return engine::Random::Range(0.f, 1.f) < kMostMistakes * (1.f - _skill); }

// The play button of the start window, the replay button of the results.
bool KitchenBot::TapWindowButton() {
  // The windows wait for the pointer only between the days.
  const ::DayState now = IngameProcessController::DayState();
  if (now == ::DayState::Gameplay) return false;
  std::vector<engine::GameObject*> windows;
  for (EndDay* results : Live(_seen->results))
    if (now == ::DayState::EndWindow && results->View()) {
      if (results->_playButton && results->_playButton->activeInHierarchy()) {
        if (auto* rect = results->_playButton->GetComponent<engine::RectTransform>()) {
          const engine::ScreenRect r = rect->screenRect();
          // The rectangle is already in screen pixels, so this goes to TapScreen and not through
          // Tap, which would convert from world units.
          TapScreen({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, std::min(r.width, r.height));
          return true;
        }
      }
      // Reached when the replay button is missing, hidden or has no rectangle; the window's other
      // buttons are then searched below.
      windows.push_back(results->gameObject());
    }
  for (TaskWindow* start : Live(_seen->startWindows))
    if (now == ::DayState::StartWindow && start->View()) windows.push_back(start->gameObject());
  for (engine::GameObject* window : windows)
    for (engine::Button* button : window->GetComponentsInChildren<engine::Button>()) {
      // The first button that can be pressed is taken, in the order the window lists its children.
      if (!InPlay(button) || !button->interactable) continue;
      if (auto* rect = button->gameObject()->GetComponent<engine::RectTransform>()) {
        const engine::ScreenRect r = rect->screenRect();
        TapScreen({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, std::min(r.width, r.height));
        return true;
      }
    }
  return false;
}

bool KitchenBot::ThrowBurnt() {
  TrashCan* bin = First(_seen->bins);
  // Without a bin in play burnt food stays where it is and Plan goes on to the next job.
  if (!InPlay(bin)) return false;
  for (Griddle* unit : Live(_seen->griddles))
    if (Holds(*unit) && Cooked(*unit->_food, StateCookable::Burnt)) {
      Drag(Pressed(*unit->_food->gameObject()), Dropped(*bin), {kGriddle, kBin});
      return true;
    }
  return false;
}

bool KitchenBot::TakePayment() {
  for (Hero* hero : Live(_seen->heroes))
    if (hero->_state == Hero::HeroState::Pay) {
      // Aims at the customer's own position, not the collider's middle; the collider only gives
      // the width.
      Tap({hero->gameObject()->position().xy(), PressWidth(*hero->gameObject())});
      return true;
    }
  return false;
}

bool KitchenBot::WorkOnOrders() {
  // Plates, griddles and machines already counted on for an earlier dish in this plan. With two
  // coffees ordered and one machine working, the first customer claims that machine and the second
  // gets another started. The set is built anew on each call, so claims do not outlive a plan.
  Claims claimed;
  // The least patient customer has first pick of what is ready; others get a turn only when none
  // of this customer's dishes offers a step.
  for (Hero* hero : _seen->WaitingHeroes()) {
    const Spot customer = Dropped(*hero);
    for (const engine::Ref<Food>& dish : hero->Order()) {
      if (!dish) continue;
      const Ingredients wanted = dish->Ingredients();
      if (wanted.empty()) continue;
      // Dishes with fillings are recognised by class before the food type is looked at, as they
      // are built up on a plate in steps.
      if (dynamic_cast<const FoodWithFilling*>(dish.get())) {
        if (WorkOnFilledDish(wanted, customer, claimed)) return true;
      } else if (dish->FoodType() == FoodType::Drink) {
        if (WorkOnDrink(wanted, customer, claimed)) return true;
      } else if (Container* crate = _seen->CrateOf(wanted[0])) {  // a dessert, straight from its case
        if (ServeFromCase(*crate, customer)) return true;
      }
    }
  }
  return false;
}

// A dessert case gives one out while it has stock; an empty one is refilled when the coins are
// there, and while it refills the bot works on the other dishes.
bool KitchenBot::ServeFromCase(Container& crate, Spot customer) {
  // A crate that is not rechargeable has no stock to check and goes straight to the drag.
  if (auto* stock = dynamic_cast<RechargeableContainer*>(&crate)) {
    if (stock->_state == RechargeableContainer::State::Reload) return false;
    if (stock->_state == RechargeableContainer::State::Broke) {
      // Too few coins: returning false lets the bot go on to other dishes instead of tapping in
      // vain.
      if (Game::Player().Money.Coins < static_cast<uint32_t>(stock->_currentLevel.Cost)) return false;
      Tap(Pressed(*crate.gameObject()), {FirstUse::Crate(crate.Ingridient())});
      return true;
    }
  }
  Drag(Pressed(*crate.gameObject()), customer, {FirstUse::Crate(crate.Ingridient())});
  return true;
}

// A base with fillings: served from the plate that holds it, or the next step on the plate it
// is being built on (or on a free plate).
bool KitchenBot::WorkOnFilledDish(const Ingredients& wanted, Spot customer, Claims& claimed) {
  const auto unclaimed = [&](const void* thing) { return !claimed.contains(thing); };
  // A plate that holds it, or the plate it is being built on.
  Plate* building = nullptr;
  for (Plate* plate : Live(_seen->plates)) {
    if (plate->_state != Plate::State::Busy || !plate->_food || !unclaimed(plate)) continue;
    const Ingredients made = plate->_food->Ingredients();
    // A finished dish is served at once, even if an unfinished plate was noted earlier in the
    // loop.
    if (made == wanted) {
      Drag(Pressed(*plate->_food->gameObject()), customer);
      return true;
    }
    // The first plate whose contents begin the recipe is kept: bun and meat fit an order of bun,
    // meat and tomato, while bun and tomato do not.
    if (!building && StartsWith(wanted, made)) building = plate;
  }
  // Nothing started yet: the base, wanted[0], goes onto a free plate. With no free plate or no
  // usable crate the dish has to wait.
  if (!building) {
    for (Plate* plate : Live(_seen->plates))
      if (plate->_state == Plate::State::Free && unclaimed(plate))
        if (Container* crate = _seen->CrateOf(wanted[0])) {
          Drag(Pressed(*crate->gameObject()), Dropped(*plate), {FirstUse::Crate(wanted[0])});
          return true;
        }
    return false;
  }
  // Claimed before any return below, so that a later dish of the same kind does not count on this
  // plate while its meat is cooking.
  claimed.insert(building);
  // The index stays in range: a full match was served above, so the plate holds fewer ingredients
  // than wanted. With 1 of 3 in place, the next is wanted[1].
  const Ingredient next = wanted[building->_food->Ingredients().size()];
  if (_seen->IsMeat(next)) {
    Griddle* cooking = nullptr;
    for (Griddle* unit : Live(_seen->griddles))
      if (Holds(*unit) && unclaimed(unit) && unit->_food->Ingredients() == Ingredients{next} &&
          !Cooked(*unit->_food, StateCookable::Burnt)) {
        cooking = unit;
        // Cooked meat ends the search; until then the last unburnt piece found is kept as the one
        // to wait for.
        if (Cooked(*unit->_food, StateCookable::Сooked)) break;
      }
    if (cooking) {
      claimed.insert(cooking);
      // Still cooking: the claim keeps the piece for this dish, and false frees the hand for other
      // work.
      if (!Cooked(*cooking->_food, StateCookable::Сooked)) return false;
      if (Mistake()) {  // lifted late
        // The meat stays on the griddle while the hand waits, and the next Plan rolls again. If it
        // has burnt by then, ThrowBurnt takes it before any order is looked at.
        _wait = kLateLiftFrames;
        return true;
      }
      Drag(Pressed(*cooking->_food->gameObject()), Dropped(*building), {kGriddle});
      return true;
    }
    // No meat for this dish is on the heat, so a piece is started on a free griddle.
    for (Griddle* unit : Live(_seen->griddles))
      if (unit->_state == Griddle::State::Free && unclaimed(unit))
        if (Container* crate = _seen->CrateOf(next)) {
          // Both the crate and the griddle have to be found, so both search times are added.
          Drag(Pressed(*crate->gameObject()), Dropped(*unit), {FirstUse::Crate(next), kGriddle});
          return true;
        }
    return false;
  }
  Container* crate = _seen->CrateOf(next);
  if (Mistake()) {  // a wrong filling
    // A mistake picks among the other extra fillings; if there are none, the right crate is kept.
    // The plate then no longer begins this recipe, and ClearStrayPlates bins it unless another
    // order fits.
    std::vector<Container*> others;
    for (Container* c : Live(_seen->crates))
      if (c->Interactive() && c != crate && c->_foodTemplate &&
          c->_foodTemplate->FoodType() == FoodType::ExtraFilling)
        others.push_back(c);
    if (!others.empty())
      crate = others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
  }
  if (crate) {
    // The use is counted for the crate really taken, which after a mistake is not the one for
    // `next`.
    Drag(Pressed(*crate->gameObject()), Dropped(*building), {FirstUse::Crate(crate->Ingridient())});
    return true;
  }
  return false;
}

// Coffee from a machine, a mixed drink from a cup holder; else a tap to make one.
bool KitchenBot::WorkOnDrink(const Ingredients& wanted, Spot customer, Claims& claimed) {
  const auto unclaimed = [&](const void* thing) { return !claimed.contains(thing); };
  for (CoffeeMachine* machine : Live(_seen->coffeeMachines))
    if (machine->_coffee && machine->_state == CoffeeMachine::State::Full && unclaimed(machine) &&
        machine->_coffee->Ingredients() == wanted) {
      Drag(Pressed(*machine->_coffee->gameObject()), customer, {kCoffeeMachine});
      return true;
    }
  for (CupPlate* holder : Live(_seen->cupHolders))
    if (holder->_cup && unclaimed(holder) && holder->_cup->Ingredients() == wanted) {
      Drag(Pressed(*holder->_cup->gameObject()), customer, {kMixer});
      return true;
    }
  // A drink being made for this dish is on its way.
  for (CoffeeMachine* machine : Live(_seen->coffeeMachines))
    if (wanted[0] == Ingredient::Coffee && machine->_state == CoffeeMachine::State::Work && unclaimed(machine)) {
      // Returning false without a tap avoids a second coffee for one order, and the claim leaves
      // other machines to later orders.
      claimed.insert(machine);
      return false;
    }
  // Any working mixer is taken to be making this drink; its contents are not compared with the
  // order.
  for (Mixer* mixer : Live(_seen->mixers))
    if (wanted[0] != Ingredient::Coffee && mixer->_state == Mixer::State::Work && unclaimed(mixer)) {
      claimed.insert(mixer);
      return false;
    }
  // Nothing ready or under way is left for this dish, so a new drink is started. It is served by a
  // later Plan, once it can be found ready.
  if (wanted[0] == Ingredient::Coffee) {
    for (CoffeeMachine* machine : Live(_seen->coffeeMachines))
      if (machine->Interactive && machine->_state == CoffeeMachine::State::Free) {
        Tap(Pressed(*machine->gameObject()), {kCoffeeMachine});
        return true;
      }
  } else if (Mixer* mixer = First(_seen->mixers); InPlay(mixer) && mixer->Interactive &&
                                                              mixer->_state == Mixer::State::Free) {
    Tap(Pressed(*mixer->gameObject()), {kMixer});
    return true;
  }
  return false;
}

// A plate whose food no customer is waiting for (a wrong filling) goes to the bin.
bool KitchenBot::ClearStrayPlates() {
  TrashCan* bin = First(_seen->bins);
  if (!InPlay(bin)) return false;
  // Orders of all customers but those leaving count here, not only of those in the Wait state, so
  // food is kept for them as well.
  std::vector<Ingredients> orders;
  for (Hero* hero : Live(_seen->heroes))
    if (hero->_state != Hero::HeroState::Exit)
      for (const engine::Ref<Food>& dish : hero->Order())
        if (dish) orders.push_back(dish->Ingredients());
  for (Plate* plate : Live(_seen->plates)) {
    if (plate->_state != Plate::State::Busy || !plate->_food) continue;
    const Ingredients made = plate->_food->Ingredients();
    // A part-built dish is kept as long as some order begins with it. With no orders at all,
    // nothing matches and every filled plate is cleared, one per Plan.
    const bool wanted = std::any_of(orders.begin(), orders.end(),
                                    [&](const Ingredients& order) { return StartsWith(order, made); });
    if (!wanted) {
      Drag(Pressed(*plate->_food->gameObject()), Dropped(*bin), {kBin});
      return true;
    }
  }
  return false;
}

void KitchenBot::Tap(Spot target, Kinds uses) {
  // The width is converted at the target itself, since the hand's timing works in pixels.
  TapScreen(ToScreen(target.at), ScreenLength(target.at, target.width), uses);
}

// The hand moves onto the target (the pointer stays up where it was), presses and lets go.
void KitchenBot::TapScreen(engine::Vec2 screen, float width, Kinds uses) {
  Approach(screen, width, uses);
  // Press and release take a frame each, so the game sees the pointer down for one full frame.
  _gesture.push_back({screen, true});
  _gesture.push_back({screen, false});
  ++_gestures;
}

// Onto the thing to carry, then with it pressed along a straight line to the drop, at the pace
// of the hand.
void KitchenBot::Drag(Spot from, Spot to, Kinds uses) {
  const engine::Vec2 start = ToScreen(from.at);
  const engine::Vec2 end = ToScreen(to.at);
  Approach(start, ScreenLength(from.at, from.width), uses);
  _gesture.push_back({start, true});
  // At least 1, so the division below is sound. With 4 moves f runs 0.25, 0.5, 0.75, 1, and the
  // last pressed frame lies exactly on the drop point.
  const int moves = _hand.MoveFrames(Distance(start, end), ScreenLength(to.at, to.width));
  for (int i = 1; i <= moves; ++i) {
    const float f = static_cast<float>(i) / moves;
    _gesture.push_back({{start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f}, true});
  }
  _gesture.push_back({end, false});
  // Set when the gesture is queued, not when it has played. That holds because the next one is
  // planned only after the queue is empty.
  _pointer = end;
  ++_gestures;
}

void KitchenBot::Approach(engine::Vec2 screen, float width, Kinds uses) {
  // Travel time comes from where the last gesture left the hand.
  int frames = _hand.MoveFrames(Distance(_pointer, screen), width);
  // Each use is counted on queuing. At skill 0 the first reach for a crate adds 3 s, or 180
  // frames, to the movement.
  for (const FirstUse::Kind kind : uses) frames += _firstUse.Use(kind);
  for (int i = 0; i < frames; ++i) _gesture.push_back({_pointer, false});
  _pointer = screen;
}

}  // namespace bot

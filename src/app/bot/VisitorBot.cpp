/*
 * Keeps count of the day's special visitors and picks the next gesture for dealing with them. Tick
 * finds the visitor generator and subscribes to it; from then on OnVisitor puts each special
 * visitor announced on the watch list, and Watch reads their states every frame to see which were
 * dealt with. Plan goes through the same list and the kitchen's stations and returns at most one
 * gesture, which the caller has to carry out: nothing is tapped or dragged here. Without Tick the
 * list stays empty and Plan has nothing to offer.
 */
#include "app/bot/VisitorBot.h"

#include <algorithm>

#include "app/bot/Aim.h"
#include "app/bot/SceneLookup.h"
#include "app/bot/Stations.h"
#include "day/IngameProcessController.h"
#include "day/generation/HeroesGenerator.h"
#include "day/visitors/BlueBird.h"
#include "day/visitors/Bum.h"
#include "day/visitors/CatClient.h"
#include "day/visitors/Spider.h"
#include "kitchen/TrashCan.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/FoodSimpleCookable.h"
#include "kitchen/food/FoodWithFilling.h"
#include "kitchen/food/ICookable.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/plates/CupPlate.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"
#include "kitchen/storage/RechargeableContainer.h"
#include "platform/GameObject.h"

namespace bot {
namespace {

// 1.5 seconds in the fixed 1/60 s frames of a headless run.
constexpr int kLookAwayFrames = 90;


// False for null as well, so "not garbage" does not prove that there is any food.
bool Garbage(const Food* food) { return food && food->FoodType() == FoodType::Garbage; }

// A food that cooks by itself answers with its own state. One with fillings counts as cooked as
// soon as one filling is: a single cooked meat is enough, whatever lies beside it. Food of neither
// sort is never cooked.
bool Cooked(const Food& food) {
  const auto* cookable = dynamic_cast<const ICookable*>(&food);
  if (cookable) return cookable->State() == StateCookable::Сooked;
  const auto* base = dynamic_cast<const FoodWithFilling*>(&food);
  if (!base) return false;
  return std::any_of(base->Fillings().begin(), base->Fillings().end(), [](const FoodSimple* f) {
    const auto* meat = dynamic_cast<const ICookable*>(f);
    return meat && meat->State() == StateCookable::Сooked;
  });
}

// A griddle unit whose food is done and lies there to be lifted.
bool Liftable(const Griddle& unit) { return unit._food && unit._state == Griddle::State::Burn; }

VisitorBot::Gesture TapAt(engine::Vec2 at) { return {VisitorBot::Gesture::Kind::Tap, at, at, 0}; }
VisitorBot::Gesture DragFromTo(engine::Vec2 from, engine::Vec2 to) {
  return {VisitorBot::Gesture::Kind::Drag, from, to, 0};
}
VisitorBot::Gesture LookAway() { return {VisitorBot::Gesture::Kind::LookAway, {}, {}, kLookAwayFrames}; }

}  // namespace

VisitorBot::VisitorBot(const Stations& stations) : _stations(stations) {}

// The generator may live longer than the bot, so it must not keep a handler that points here. The
// handler has to name the same object and method as the one in Listen.
VisitorBot::~VisitorBot() {
  if (_generator) _generator->NPCSpawn.Unsubscribe(Core::Handler(this, &VisitorBot::OnVisitor));
}

// Resets the counts but not the watch list: a visitor still watched at this moment and dealt with
// later adds to the new tally's "dealt" without a "seen" there.
VisitorTally VisitorBot::TakeTally() {
  VisitorTally day = _tally;
  _tally = {};
  return day;
}

// --- watching --------------------------------------------------------------------------------

void VisitorBot::Listen() {
  // The search runs only while no generator is held. Once the old one is gone, the list is emptied
  // on each call until a new one turns up, so visitors of an earlier generator are not carried
  // over.
  if (_generator) return;
  _watched.clear();
  if (HeroesGenerator* generator = engine::FindObjectOfType<HeroesGenerator>(true)) {
    _generator = generator;
    generator->NPCSpawn.Subscribe(Core::Handler(this, &VisitorBot::OnVisitor));
  }
}

void VisitorBot::OnVisitor(IMoodChanger* visitor) {
  auto* component = dynamic_cast<engine::Component*>(visitor);
  // The list holds references to components, so a visitor that is not one cannot be watched.
  if (component == nullptr) return;
  VisitorKind kind;
  if (dynamic_cast<Bum*>(component)) kind = VisitorKind::Bum;
  else if (dynamic_cast<CatClient*>(component)) kind = VisitorKind::Cat;
  else if (dynamic_cast<BlueBird*>(component)) kind = VisitorKind::Bird;
  else if (dynamic_cast<Spider*>(component)) kind = VisitorKind::Spider;
  else return;
  // Ordinary customers have returned by now; a special visitor counts as seen on being announced,
  // before it has done anything.
  ++_tally[kind].seen;
  _watched.push_back({component, kind});
}

void VisitorBot::Tick() {
  Listen();
  // Watch has to come before the erasing: a spider is counted in the frame its reference turns out
  // empty, and erasing first would lose it.
  for (Watched& watched : _watched) Watch(watched);
  std::erase_if(_watched, [](const Watched& w) { return !w.visitor; });
}

void VisitorBot::Watch(Watched& watched) {
  // Null once the visitor is gone. The static casts below rely on `kind`, which OnVisitor set from
  // the visitor's real type.
  engine::Component* visitor = watched.visitor.get();
  bool dealt = false;
  switch (watched.kind) {
    case VisitorKind::Bum:
      dealt = visitor && static_cast<Bum*>(visitor)->_state == Bum::State::Exit;
      break;
    case VisitorKind::Cat:
      dealt = visitor && !static_cast<CatClient*>(visitor)->_notFeed;
      break;
    case VisitorKind::Bird:
      // A bird that leaves with waiting time left was sent off early; one that leaves with none
      // left went by itself and does not count.
      if (auto* bird = static_cast<BlueBird*>(visitor))
        dealt = bird->_state == BlueBird::State::Exit && bird->_waitTime > 0.f;
      break;
    // A tapped spider leaves no object to ask, so the last state seen while it lived decides: Wait
    // and then gone counts, OnFood and then gone does not.
    case VisitorKind::Spider:
      // Gone while it hung: tapped away.
      if (visitor) watched.lastState = static_cast<int>(static_cast<Spider*>(visitor)->_state);
      else dealt = watched.lastState == static_cast<int>(Spider::State::Wait);
      break;
  }
  // The states above last for many frames; the flag lets each visitor count once.
  if (dealt && !watched.dealt) {
    watched.dealt = true;
    ++_tally[watched.kind].dealt;
  }
}

// --- playing ---------------------------------------------------------------------------------

std::optional<VisitorBot::Gesture> VisitorBot::Plan(const std::function<bool()>& mistake) {
  if (_watched.empty() || IngameProcessController::DayState() != ::DayState::Gameplay) return {};
  if (auto tap = TapAway(mistake)) return tap;
  if (auto bin = BinSpoilt()) return bin;
  // Visitors are tried in the order they were announced. An empty answer moves on to the next one,
  // so a bum whose coffee is still brewing does not hold up the cat. `mistake` is asked only once
  // a visitor is found waiting.
  for (const Watched& watched : _watched) {
    engine::Component* visitor = watched.visitor.get();
    if (!visitor) continue;
    if (watched.kind == VisitorKind::Bum) {
      auto* bum = static_cast<Bum*>(visitor);
      if (bum->_state != Bum::State::Wait) continue;
      if (auto feed = FeedBum(*bum, mistake())) return feed;
    } else if (watched.kind == VisitorKind::Cat) {
      auto* cat = static_cast<CatClient*>(visitor);
      if (cat->_state != CatClient::State::Wait || !cat->_notFeed) continue;
      if (auto feed = FeedCat(*cat, mistake())) return feed;
    }
  }
  return {};
}

// Spiders and birds share one pass, so whichever was announced first goes first. After a mistake
// the visitor is still there, and a later call can tap it.
std::optional<VisitorBot::Gesture> VisitorBot::TapAway(const std::function<bool()>& mistake) {
  for (const Watched& watched : _watched) {
    engine::Component* visitor = watched.visitor.get();
    if (!visitor) continue;
    // A spider that has already reached the food is no longer tapped; BinSpoilt deals with what it
    // spoils.
    const bool waiting =
        (watched.kind == VisitorKind::Spider &&
         static_cast<Spider*>(visitor)->_state == Spider::State::Wait) ||
        (watched.kind == VisitorKind::Bird &&
         static_cast<BlueBird*>(visitor)->_state == BlueBird::State::Wait);
    if (!waiting) continue;
    if (mistake()) return LookAway();
    return TapAt(PressPoint(*visitor->gameObject()));
  }
  return {};
}

// Acts only while a spider sits on food; other garbage is left alone. Each call moves one item, to
// the first live bin, and later calls find the rest.
std::optional<VisitorBot::Gesture> VisitorBot::BinSpoilt() {
  const bool spiderOnFood = std::any_of(_watched.begin(), _watched.end(), [](const Watched& w) {
    auto* spider = w.kind == VisitorKind::Spider ? static_cast<Spider*>(w.visitor.get()) : nullptr;
    return spider && spider->_state == Spider::State::OnFood;
  });
  if (!spiderOnFood) return {};
  const std::vector<TrashCan*> bins = Live(_stations.bins);
  if (bins.empty()) return {};
  const engine::Vec2 bin = DropPoint(*bins.front());
  for (Plate* plate : Live(_stations.plates))
    if (plate->_state == Plate::State::Busy && Garbage(plate->_food.get()))
      return DragFromTo(PressPoint(*plate->_food->gameObject()), bin);
  for (Griddle* unit : Live(_stations.griddles))
    if (Liftable(*unit) && Garbage(unit->_food.get()))
      return DragFromTo(PressPoint(*unit->_food->gameObject()), bin);
  for (CoffeeMachine* machine : Live(_stations.coffeeMachines))
    if (machine->_state == CoffeeMachine::State::Full && Garbage(machine->_coffee.get()))
      return DragFromTo(PressPoint(*machine->_coffee->gameObject()), bin);
  return {};
}

// Always gives a gesture, looking away when no crate can hand out a bun, so a mistake costs time
// in any kitchen.
std::optional<VisitorBot::Gesture> VisitorBot::OfferBun(engine::Vec2 to) {
  for (Container* crate : Live(_stations.crates))
    if (crate->Interactive() && crate->Ingridient() == Ingredient::Bun)
      return DragFromTo(PressPoint(*crate->gameObject()), to);
  return LookAway();
}

std::optional<VisitorBot::Gesture> VisitorBot::FeedBum(Bum& bum, bool mistaken) {
  const engine::Vec2 to = DropPoint(bum);
  if (mistaken) return OfferBun(to);
  for (CoffeeMachine* machine : Live(_stations.coffeeMachines))
    if (machine->_state == CoffeeMachine::State::Full && machine->_coffee &&
        Bum::Eats(*machine->_coffee))
      return DragFromTo(PressPoint(*machine->_coffee->gameObject()), to);
  for (CupPlate* holder : Live(_stations.cupHolders))
    if (holder->_cup && Bum::Eats(*holder->_cup))
      return DragFromTo(PressPoint(*holder->_cup->gameObject()), to);
  // A crate is judged by its template, the food it hands out, so nothing has to be taken out to
  // know it is a dessert.
  for (Container* crate : Live(_stations.crates)) {
    if (!crate->Interactive() || !crate->_foodTemplate ||
        crate->_foodTemplate->FoodType() != FoodType::Dessert)
      continue;
    // Only a rechargeable crate has a stock state to check; for any other crate the cast gives
    // null and the test is passed over.
    if (auto* stock = dynamic_cast<RechargeableContainer*>(crate);
        stock && stock->_state != RechargeableContainer::State::Work)
      continue;
    return DragFromTo(PressPoint(*crate->gameObject()), to);
  }
  // Must come before the tap below: with one machine brewing and another free, the bot would
  // otherwise start a second coffee for the same bum.
  for (CoffeeMachine* machine : Live(_stations.coffeeMachines))
    if (machine->_state == CoffeeMachine::State::Work) return {};  // his coffee is on its way
  for (CoffeeMachine* machine : Live(_stations.coffeeMachines))
    if (machine->Interactive && machine->_state == CoffeeMachine::State::Free)
      return TapAt(PressPoint(*machine->gameObject()));
  return {};
}

// Works over several calls: one drags raw meat to a free griddle unit, the next ones return
// nothing while it cooks, and a later one lifts the cooked meat to the cat.
std::optional<VisitorBot::Gesture> VisitorBot::FeedCat(CatClient& cat, bool mistaken) {
  const engine::Vec2 to = DropPoint(cat);
  if (mistaken) return OfferBun(to);
  for (Griddle* unit : Live(_stations.griddles))
    if (Liftable(*unit) && !Garbage(unit->_food.get()) && Cooked(*unit->_food) && cat.Likes(*unit->_food))
      return DragFromTo(PressPoint(*unit->_food->gameObject()), to);
  // The food is tested for null by itself, because Garbage is false for null and Cooked needs a
  // real object.
  for (Plate* plate : Live(_stations.plates))
    if (plate->_state == Plate::State::Busy && plate->_food && !Garbage(plate->_food.get()) &&
        Cooked(*plate->_food) && cat.Likes(*plate->_food))
      return DragFromTo(PressPoint(*plate->_food->gameObject()), to);
  // A meat the cat likes, cooking already: wait for it.
  for (Griddle* unit : Live(_stations.griddles))
    if (Holds(*unit) && !Garbage(unit->_food.get()) &&
        cat.Likes(*unit->_food))
      return {};
  // With no free unit the cat waits for a later call.
  Griddle* free = FreeGriddle();
  if (free == nullptr) return {};
  for (Container* crate : Live(_stations.crates)) {
    if (!crate->Interactive() || !crate->_foodTemplate ||
        !dynamic_cast<const FoodSimpleCookable*>(crate->_foodTemplate.get()))
      continue;
    if (cat.Likes(*crate->_foodTemplate))
      return DragFromTo(PressPoint(*crate->gameObject()), DropPoint(*free));
  }
  return {};
}

// The first live unit that is free and interactive, or null.
Griddle* VisitorBot::FreeGriddle() const {
  for (Griddle* unit : Live(_stations.griddles))
    // A free unit may still point at the last food it cooked.
    if (unit->Interactive && unit->_state == Griddle::State::Free) return unit;
  return nullptr;
}

}  // namespace bot

#pragma once
// KitchenBot: a player in the café's kitchen who uses nothing but the pointer.
//
// Call Tick() once before every frame. The bot looks at the scene as a player sees it (the
// customers' orders, what lies on the plates and the griddle, the machines, the open window) and
// plays one gesture at a time: a tap (press, release) or a drag (press, a few moves, release),
// one pointer position per frame through engine::Input::SetPointer, in screen coordinates of
// the main camera. Its hand moves at a person's pace (HandTiming): after each gesture it waits
// for its reaction time, then its hand travels from where the last gesture ended to the target
// (the pointer up, where it was) and presses it; a drag then carries the thing to its drop at
// the same pace. The time of each movement follows Fitts' law: the farther and the smaller the
// target, the longer. Before a gesture that uses a crate, the griddle, the coffee machine, the
// mixer or the bin, it first looks for the thing (FirstUse): seconds the first time a novice
// uses it in a run, less with every use after, nothing once learnt or at skill 1.
//
// On a lesson day the lesson's hand leads (LessonFollower) until the lesson ends.
//
// What it does, first match wins: taps the play button of an open window; throws burnt food in
// the bin; deals with the special visitors (VisitorBot); taps a paying customer; for each waiting customer's dish, serves the plate or machine
// that holds it, or takes the next step towards it (a base from its crate onto a free plate, the
// meat from its crate onto a free griddle unit and, once cooked, onto the plate, the fillings in
// the order shown, a tap on the coffee machine or the mixer, a dessert straight from its case, refilling an empty case when the coins are there);
// throws away plates that match no order.
//
// Skill (0 .. 1): at 0 a first-time player, who reacts in 0.9 s, moves twice as slowly as a
// practised hand and searches 3 s for a thing the first time (2.1 s the second, ...); at 1 one
// who reacts in 4 frames and knows the kitchen (HandTiming and FirstUse have the numbers).
// Mistakes (a wrong filling, lifting the meat 1.5 s late) happen with chance 0.5 * (1 - skill)
// per step. The mistakes draw from the shared generator, so a seeded run repeats.
#include <deque>
#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

#include "app/bot/FirstUse.h"
#include "app/bot/HandTiming.h"
#include "app/bot/LessonFollower.h"
#include "app/bot/VisitorBot.h"
#include "data/FoodEnums.h"
#include "platform/Vec.h"

class Container;
class PlaceForDraggable;

namespace bot {

// A target of the hand: a world point and how wide it is (world units).
struct Spot {
  engine::Vec2 at;
  float width;
};

class KitchenBot {
 public:
  explicit KitchenBot(float skill);
  ~KitchenBot();

  void Tick();

  // True while a gesture is being played (the pointer is in use).
  bool Busy() const { return !_gesture.empty(); }
  // Gestures played so far (taps and drags).
  int Gestures() const { return _gestures; }
  // The special visitors of the day so far; the next day's count starts from here.
  VisitorTally TakeVisitorTally() { return _visitors.TakeTally(); }
  // What the bot has learnt to find; a bot made for the next day goes on from it, as a person
  // remembers the kitchen from one day to the next.
  const FirstUse& Learned() const { return _firstUse; }
  void Learned(const FirstUse& learned) { _firstUse = learned; }

 private:
  struct PointerFrame {
    engine::Vec2 screen;
    bool pressed;
  };

  bool Plan();
  bool TapWindowButton();
  bool ThrowBurnt();
  bool DealWithVisitors();
  bool TakePayment();
  using Claims = std::set<const void*>;  // stations already counted for a dish this look

  bool WorkOnOrders();
  bool WorkOnFilledDish(const std::vector<Ingredient>& wanted, Spot customer, Claims& claimed);
  bool WorkOnDrink(const std::vector<Ingredient>& wanted, Spot customer, Claims& claimed);
  bool ServeFromCase(Container& crate, Spot customer);
  bool ClearStrayPlates();

  using Kinds = std::initializer_list<FirstUse::Kind>;  // the things a gesture uses
  void Tap(Spot target, Kinds uses = {});
  void Drag(Spot from, Spot to, Kinds uses = {});
  // `width` in screen pixels.
  void TapScreen(engine::Vec2 screen, float width, Kinds uses = {});
  // The search for the things a gesture uses, then the hand's way to a screen point, the pointer
  // up: frames of waiting.
  void Approach(engine::Vec2 screen, float width, Kinds uses);
  bool Mistake();

  struct Seen;

  float _skill;
  HandTiming _hand;
  FirstUse _firstUse;
  engine::Vec2 _pointer;  // where the hand is, in screen pixels
  int _wait = 0;
  int _gestures = 0;
  std::deque<PointerFrame> _gesture;
  std::unique_ptr<Seen> _seen;
  LessonFollower _lesson;
  VisitorBot _visitors;
};

}  // namespace bot

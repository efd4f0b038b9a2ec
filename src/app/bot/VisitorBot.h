#pragma once
// VisitorBot: the balance bot's way with the special visitors, that of a careful player. The
// KitchenBot asks it for a gesture before it works on the orders (Plan); the first that applies:
//   1. a spider hanging over a station: tap it away;
//   2. a bird on its perch: tap it away;
//   3. spoilt food a player can lift (on a plate, on a griddle unit that is done cooking, in a
//      coffee machine that is done): into the bin;
//   4. the bum waiting: a ready coffee or mixed drink, else a dessert from a case with stock,
//      dragged to him; else a tap on a free coffee machine, to brew him one;
//   5. the cat waiting and not yet fed: a cooked dish it likes from a griddle unit or a plate,
//      dragged to it; else its meat from the crate onto a free griddle unit (one at a time).
// With the skill's error rate (`mistake` says when) a tap comes late (the bot looks away for a
// moment) and a visitor is offered a fresh bun, which it refuses.
//
// Tally(): the visitors of the day so far. Each one the generator announces (NPCSpawn) is seen;
// Tick, once a frame, watches it until it has gone and counts it dealt with when the player
// got rid of it or fed it (VisitorTally.h). TakeTally() hands the day's count over and starts
// the next day's.
#include <functional>
#include <optional>
#include <vector>

#include "app/bot/VisitorTally.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

class Bum;
class CatClient;
class BlueBird;
class Spider;
class HeroesGenerator;
class IMoodChanger;
class Plate;
class Griddle;
class CoffeeMachine;
class CupPlate;
class Container;
class TrashCan;
class Food;
namespace engine {
class Component;
}

namespace bot {

struct Stations;

class VisitorBot {
 public:
  struct Gesture {
    enum class Kind { Tap, Drag, LookAway };
    Kind kind = Kind::Tap;
    engine::Vec2 from{0.f, 0.f};
    engine::Vec2 to{0.f, 0.f};
    int frames = 0;  // LookAway: how long
  };

  explicit VisitorBot(const Stations& stations);
  ~VisitorBot();
  VisitorBot(const VisitorBot&) = delete;
  VisitorBot& operator=(const VisitorBot&) = delete;

  void Tick();
  std::optional<Gesture> Plan(const std::function<bool()>& mistake);

  const VisitorTally& Tally() const { return _tally; }
  VisitorTally TakeTally();

 private:
  struct Watched {
    engine::Ref<engine::Component> visitor;
    VisitorKind kind;
    int lastState = 0;
    bool dealt = false;
  };

  void Listen();
  void OnVisitor(IMoodChanger* visitor);
  void Watch(Watched& watched);

  std::optional<Gesture> TapAway(const std::function<bool()>& mistake);
  std::optional<Gesture> BinSpoilt();
  std::optional<Gesture> FeedBum(Bum& bum, bool mistaken);
  std::optional<Gesture> FeedCat(CatClient& cat, bool mistaken);
  std::optional<Gesture> OfferBun(engine::Vec2 to);
  Griddle* FreeGriddle() const;

  engine::Ref<HeroesGenerator> _generator;
  std::vector<Watched> _watched;
  VisitorTally _tally;
  // The kitchen's stations as the kitchen bot sees them (it owns both and refreshes them).
  const Stations& _stations;
};

}  // namespace bot

#pragma once
// CoffeeMachine: one unit of the café's row of coffee machines. A tap on a free unit brews a cup
// under the spout; the full cup is then dragged to a customer.
//
//   Free --tap--> Work --"TimeCooking" seconds--> Full --cup taken--> Free
//
// A cup dropped where nobody takes it comes back under the spout and the unit stays Full, so a
// unit brews again only once its cup has been served or thrown away.
//
// Service: the unit works when its position among its siblings is below the "CountUnits" of the
// café's "CoffeeMachine" level; otherwise it is hidden and ignores taps. Init decides that at
// creation and again whenever a tutorial lesson ends (InGameTutorialController::EndTutorialTime).
// A café that does not configure the item has no working unit (the lookup says so once).
// A unit that already has a cup when Init runs again keeps it and goes on brewing or waiting:
// only an empty unit is put back to Free, so a cup is never left behind on a free unit.
//
// Taps: ignored with two or more touches down, on a unit out of service (`Interactive` false),
// on a busy unit and on a unit that holds a cup.
//
// Brewing: a copy of `_coffeeTemplate` appears under `_placeContent`, not interactive; its first
// child (the liquid) rises from (0, -0.1, 0) to where the template has it, in step with the
// time, starting in the frame of the tap; `_pouring` (the stream) shows meanwhile and
// `_startWork` plays. Then the cup becomes interactive, EndCook(cup) is registered and the
// achievement event CoffeePrepared counts one.
//
// Channels (per unit): StartCoock(_placeContent, 2) and StartCoockF when brewing starts (2 is the
// coffee machine's station kind), EndCook(cup) when the cup is full.
#include "core/events/TypeEvent.h"
#include "kitchen/Machine.h"
#include "kitchen/drag/DragOutcome.h"
#include "kitchen/drag/Draggable.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class Food;
namespace engine {
class GameObject;
}

class CoffeeMachine : public Machine {
 public:
  enum class State { Free = 0, Work = 1, Full = 2 };

  static constexpr const char* Type = "CoffeeMachine";

  Core::TypeEvent<engine::GameObject*, int> StartCoock;
  Core::TypeEvent<> StartCoockF;
  Core::TypeEvent<Food*> EndCook;

  // Where the cup stands.
  engine::Ref<engine::GameObject> _placeContent;
  // The cup of coffee to brew; its first child is the liquid level.
  engine::Ref<Food> _coffeeTemplate;
  // The stream from the spout, shown while brewing.
  engine::Ref<engine::GameObject> _pouring;
  // Played when brewing starts; optional.
  engine::AudioClipPtr _startWork;
  State _state = State::Free;
  // The cup on the unit, or none.
  engine::Ref<Food> _coffee;
  // Whether the unit is in service.
  bool Interactive = true;

  // Puts the unit in or out of service (see above).
  void Init();
  // Does nothing on a unit out of service that is Free; otherwise stores the state and:
  //   Free  forgets the cup;
  //   Work  makes the cup and starts brewing (StartCoock, StartCoockF);
  //   Full  hands the cup to the player (EndCook, CoffeePrepared).
  void SwitchTo(State newState);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick() override;

 private:
  engine::Routine Brew();
  bool InService() const;
  void OnDragAcceptCoffee();
  void OnDragCancelCoffee();
  // Follows the cup's drags (EventDragAccept / EventDragCancel) or lets go of the cup followed.
  void FollowCup(bool follow);

  // The cup whose drags the unit follows: only the channels' key, never dereferenced.
  DragOutcome _followed;
};

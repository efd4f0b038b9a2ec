#pragma once
// Griddle: one unit of the café's row of griddle units (in some cafés drawn as a forge). Raw food
// dropped on a free unit cooks, can then be lifted, and burns into garbage when it stays too long.
//
//   Free --raw food dropped--> Start --> Work --"TimeCooking" s--> Burn --"TimeBurn" s--> burnt
//                                                                  |  (stays Burn until lifted)
//   Burn --lifted--> BurnPause --taken--> Free          BurnPause --dropped nowhere--> Burn
//   Work --lifted--> Pause (the food cannot be lifted while it cooks, so only from code)
//
// Cooking: the food lies on `_placeContent`, not interactive; the progress bar fills phase 0;
// `_startWork` plays. The cooking timer runs only while the unit is in Work. When it is out the
// food is Сooked, EndCoock(food) is registered, `_endWork` plays, the food becomes interactive
// and the unit goes to Burn.
// Burning: the bar fills phase 1; the timer runs only while the unit is in Burn and the day is a
// common one (a tutorial day never burns and its bar stands still). `_startBurn` plays once, in
// the first frame the timer is below 2 s (so on the first burning frame when "TimeBurn" <= 2).
// When it is out the food is Burnt, which also makes it garbage; the trash can takes it.
// Lifting cooked food pauses the burn; the lifted time does not count, and food dropped nowhere
// goes back onto the unit where its burn goes on. The level's values are read every frame from
// `_curentLevel`, so they are those of the level the unit was initialised with.
//
// Service: the unit works when its position among its siblings is below the "CountUnits" of the
// café's "Griddle" level; otherwise it is hidden and not Interactive. Init decides that on the
// first frame and again whenever a tutorial lesson ends; it changes no state. A café without the
// item, or a level without "CountUnits", "TimeCooking" or "TimeBurn", has no working unit.
// A unit out of service refuses every drop and ignores state switches, except from Pause.
// Food destroyed while it lies on the unit frees the unit in the next frame; the drag handlers
// the unit keeps under its food always go with the food's time on the unit (or with the unit).
//
// Look: the unit's renderer is tinted `_workColor` while cooking, yellow while burning and white
// otherwise (when `changeColor`); `additionalObject` shows exactly while the tint is `_workColor`
// (when `additionalView`). With `changeFoodLayer` the food goes to "MachinesSecond" order 4 and
// the unit's front edge (the renderer of the second child of its first child) to order 5. With
// `customObjectSortingLayerSet` the food is drawn on `customObjectSortingLayer` while it cooks or
// burns, and goes back to its own layer when lifted.
//
// Notifications: StartCoock(unit's object, 1) when food is put on (1 is the griddle's station
// kind); EndCoock(food) when it is cooked; OnChangeState(unit, state) at once (not through the
// pump) at the end of every completed switch, except a switch to Free without a food.
#include <optional>
#include <string>
#include <vector>

#include "core/events/Handler.h"
#include "core/events/TypeEvent.h"
#include "data/config/UpgradeLevelConfig.h"
#include "kitchen/drag/DragOutcome.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "platform/audio/AudioClip.h"

class Food;
class PhasedProgressBar;
namespace engine {
class GameObject;
}

class Griddle : public PlaceForDraggable {
 public:
  enum class State : int { Free = 0, Start = 1, Work = 2, Burn = 3, Pause = 4, BurnPause = 5 };

  // A plain list of callbacks, called in order at once by whoever invokes it. A callback may
  // add or remove callbacks; that changes the next invocation, not the running one.
  class StateCallbacks {
   public:
    using Callback = Core::Handler<void(Griddle*, State)>;
    void Add(const Callback& callback);
    // Removes the last equal callback; nothing when there is none.
    void Remove(const Callback& callback);
    bool HasHandlers() const { return !_callbacks.empty(); }
    void Invoke(Griddle* griddle, State state) const;

   private:
    std::vector<Callback> _callbacks;
  };

  static constexpr const char* Type = "Griddle";
  // Every unit's completed switches; renewed for each test.
  static StateCallbacks OnChangeState;

  Core::TypeEvent<engine::GameObject*, int> StartCoock;
  Core::TypeEvent<Food*> EndCoock;

  // Where the food lies.
  engine::Ref<engine::GameObject> _placeContent;
  // The unit's own renderer, taken by Init.
  engine::Ref<engine::SpriteRenderer> _renderer;
  State _state = State::Free;
  // The food on the unit; kept after it leaves until the next food comes.
  engine::Ref<Food> _food;
  // The unit's level of "Griddle"; empty when the café does not configure it.
  std::optional<UpgradeLevelConfig> _curentLevel;
  // The unit's two-phase bar, found among its descendants on the first frame.
  engine::Ref<PhasedProgressBar> _progress;
  // Whether the unit is in service.
  bool Interactive = true;
  // Played when cooking starts, when the food is cooked and two seconds before it burns.
  engine::AudioClipPtr _startWork;
  engine::AudioClipPtr _endWork;
  engine::AudioClipPtr _startBurn;
  bool changeColor = true;
  bool additionalView = false;
  engine::Ref<engine::GameObject> additionalObject;
  bool customObjectSortingLayerSet = false;
  std::string customObjectSortingLayer = "Default";
  int customObjectSortingLayerOrder = 0;
  engine::Color _workColor{1.f, 0.f, 0.f, 1.f};
  // The food's own layer and order, remembered while it is on the custom layer.
  std::string foodSortingLayer = "Default";
  int foodSortingOrder = 0;
  bool changeFoodLayer = false;

  // Takes raw cookable food on a free unit in service whose zone holds it.
  bool TryTake(Draggable* draggable) override;
  // Puts the unit in or out of service (see above).
  void Init();
  void SwitchTo(State newState);
  // The unit's tint (see Look above).
  void Color(const engine::Color& color);

  // Subscribed under the food while it is on the unit.
  void OnDragFood();
  void OnDragAcceptFood();
  void OnDragCancelFood();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Work();
  engine::Routine Burn();
  // Values[key] of `_curentLevel`; 0 without a level.
  float LevelValue(const std::string& key) const;
  // `_placeContent`, or the unit itself when the scene gives none.
  engine::GameObject* Place() const;
  void FollowFood(Food* food);
  void UnfollowFood();
  // The common step of Work and Burn: the custom layer, and the food back on `_placeContent`.
  void HoldFood();
  void RestoreFoodLayer();
  void Notify();
  void Play(const engine::AudioClipPtr& clip) const;
  // Sets the unit Free when its food has been destroyed under it; true then.
  bool FoodLost();

  // The food the drag handlers are subscribed under (a channel key only, never used to reach
  // the food), so that they are removed even when the food has been destroyed meanwhile.
  DragOutcome _followed;
};

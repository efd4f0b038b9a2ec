#pragma once
// Bum: a special visitor who takes a customer's spot and stays there until the player gives him
// something to eat or drink. While he is there every spot's patience scaler is multiplied by his
// level's MoodChange (below 1: the customers lose patience faster).
//
// The NPCSpawner copies him under the spot's stand position. States:
//   Enter  first frame: his level entry (`_currentLevel`, the first NPCS entry of type Bum) and
//          its MoodChange. He starts at SideStart (the side of the spot), on the layer
//          "MoveHeroes" (where he stays), and walks to the spot in 3 s; `_soundEnter` plays on
//          the first frame past half of the walk.
//   Wait   "Wait" = true; his effect begins on every spot (spot -1), and he waits for ever.
//   Exit   routines stopped; his effect ends; detached from the spot (which frees it);
//          `_soundExit`; he walks to his position + `_startPosition` and destroys himself.
//
// Feeding (TryTake, a drop on him): refused unless the drop-target test passes and he waits.
// He takes a dessert or a drink; a base of at least two ingredients that is cooked itself or
// carries a cooked filling; a cooked sausage or cutlet (a simple cookable food). Garbage (burnt
// or spoilt food) never. Taken: the food is destroyed, the achievement BumExpel, trigger "Happy",
// Exit. Refused: nothing happens (the food goes back where it came from).
//
// Without a usable level entry (UsableEntry: none, or one that lacks a value he needs) he logs
// one line and leaves at once, with no effect. MissingPart: "_anim" when there is no animator.
#include "data/config/ConfigLevelNPC.h"
#include "day/customers/MoodChanger.h"
#include "day/visitors/VisitorMood.h"
#include "day/visitors/VisitorParts.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"

class Food;

class Bum : public PlaceForDraggable, public IMoodChanger, public VisitorParts {
 public:
  enum class State : int { Enter = 0, Wait = 1, Exit = 2 };

  static constexpr float kInitialFactor = 0.5f;
  static constexpr float kWaitStep = 10.f;

  State _state = State::Enter;
  ConfigLevelNPC _currentLevel;
  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::GameObject> _startPosition;
  engine::AudioClipPtr _soundEnter;
  engine::AudioClipPtr _soundExit;

  bool TryTake(Draggable* draggable) override;
  MoodChanger* MoodChange() override { return _mood.Changer(); }
  std::string MissingPart() const override;
  const VisitorMood& Mood() const { return _mood; }

  // Whether he would take this food (the rules above, state aside).
  static bool Eats(const Food& food);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetState(State state);
  engine::Routine MoveTo(engine::Vec3 target);
  engine::Routine WaitForFood();

  VisitorMood _mood{kInitialFactor};
  bool _enterSoundPlayed = false;
};

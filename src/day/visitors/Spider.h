#pragma once
// Spider: a special visitor that lowers itself on a thread over a station where food has just
// settled, drops onto that food and spoils it, unless the player taps it away while it hangs.
// From the moment it hangs until it is destroyed the patience scaler entry `_spot` (the station
// kind: 0 plate, 1 griddle, 2 coffee machine) is multiplied by its level's MoodChange.
//
// Its SpiderSpawner copies it with no parent and gives it `_targetSpot` (the station's place:
// a plate's content node, a griddle unit, a coffee machine's content node) and `_spot`. States:
//   Enter    first frame: its level entry (`_currentLevel`, the first NPCS entry of type
//            Spider), the MoodChange and `TimeWait` (uniform in [StartLeftTime, EndLeftTime]);
//            it starts at (x of the target, 6, 0) and comes down in 3 s to (x, 2, -1).
//   Wait     `_soundEnter`; its effect begins on `_spot`; after TimeWait seconds it drops.
//   MoveDown `_soundDrop`; it drops in 0.5 s onto the target's position + (0, 0, -1), and the
//            thread (`Web`) is destroyed. A food on or below the target: OnFood. None (the food
//            was served or thrown away meanwhile): a message line, and it sits on the target
//            (OnSpot).
//   OnSpot   it waits on the empty station, and the first food that comes on or below it gets
//            it (OnFood).
//   OnFood   it sits on the food (a child at (0, 0, 0)), which becomes garbage; its own collider
//            is off. It goes with the food (only the bin takes that now).
//   Exit     when it is destroyed, whichever way: its effect ends.
// A tap plays `_nonActive`; while it hangs (Wait) the tap also registers the achievement
// SpiderExpel, plays `_soundExit` and destroys the spider.
//
// Without a usable level entry (UsableEntry), or with a target that is gone (its station
// destroyed): one line, and the spider is destroyed (its effect, if it had begun, ends). MissingPart: "BoxCollider2D" without
// the collider a tap needs.
#include "data/config/ConfigLevelNPC.h"
#include "day/customers/MoodChanger.h"
#include "day/visitors/VisitorMood.h"
#include "day/visitors/VisitorParts.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vec.h"
#include "platform/audio/AudioClip.h"

class Food;

class Spider : public engine::Component, public IMoodChanger, public VisitorParts {
 public:
  enum class State : int { Enter = 0, Wait = 1, MoveDown = 2, OnSpot = 3, OnFood = 4, Exit = 5 };

  static constexpr float kInitialFactor = 0.5f;
  static constexpr float kStartHeight = 6.f;
  static constexpr float kHangHeight = 2.f;
  static constexpr float kDropSeconds = 0.5f;

  State _state = State::Enter;
  float TimeWait = 3.f;
  engine::Ref<engine::GameObject> _targetSpot;
  int _spot = -1;
  engine::Ref<engine::GameObject> Web;
  ConfigLevelNPC _currentLevel;
  engine::AudioClipPtr _soundEnter;
  engine::AudioClipPtr _soundExit;
  engine::AudioClipPtr _soundDrop;
  engine::AudioClipPtr _nonActive;

  MoodChanger* MoodChange() override { return _mood.Changer(); }
  std::string MissingPart() const override;
  const VisitorMood& Mood() const { return _mood; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnPointerClick() override;

 private:
  void SetState(State state);
  engine::Routine MoveTo(engine::Vec3 target, float seconds);
  engine::Routine Hang();
  engine::Routine WatchSpot();
  // The food on or below `place`, if any.
  static Food* FoodOn(engine::GameObject* place);
  void Land(Food& food);
  void Leave(const std::string& why);

  VisitorMood _mood{kInitialFactor};
};

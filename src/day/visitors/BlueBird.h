#pragma once
// BlueBird: a special visitor that flies in while customers are waiting, sits on its perch, and
// flies off after a while or when tapped. While it sits every spot's patience scaler is
// multiplied by its level's MoodChange.
//
// Its BirdSpawner copies it at the entry point (-10, 10, 0) with no parent and gives it
// `_position` (the perch) and `_spawner`. States:
//   Enter  first frame: its level entry (`_currentLevel`, the first NPCS entry of type Bird), the
//          MoodChange and the stay `_waitTime` (uniform in [StartLeftTime, EndLeftTime]); it
//          flies in 3 s to the perch's position + (0, 0, -1) ("Wait" false).
//   Wait   `_soundEnter`; "Wait" = true; its effect begins on every spot; the stay runs down by
//          the frame time, and at 0 it leaves.
//   Exit   routines stopped; `_soundExit`; its effect ends; detached from any parent; it flies
//          to its position + (10, 10, 9) in 3 s, tells its spawner (OnMobDestoy, which holds
//          the next bird off) and destroys itself.
// A tap while it sits makes it leave; any other tap does nothing.
//
// Without a usable level entry (UsableEntry: none, or one that lacks a value it needs) it logs
// one line and leaves at once, with no effect. MissingPart:
// "_anim" without an animator, "BoxCollider2D" without the collider a tap needs.
#include "data/config/ConfigLevelNPC.h"
#include "day/customers/MoodChanger.h"
#include "day/visitors/VisitorMood.h"
#include "day/visitors/VisitorParts.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vec.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"

class BirdSpawner;

class BlueBird : public engine::Component, public IMoodChanger, public VisitorParts {
 public:
  enum class State : int { Enter = 0, Wait = 1, Exit = 2 };

  static constexpr float kInitialFactor = -0.5f;
  static constexpr engine::Vec3 kEntryPoint{-10.f, 10.f, 0.f};
  static constexpr engine::Vec3 kExitOffset{10.f, 10.f, 9.f};

  State _state = State::Enter;
  float _waitTime = 30.f;
  engine::Ref<engine::GameObject> _position;
  engine::Ref<engine::Animator> _anim;
  ConfigLevelNPC _currentLevel;
  engine::Ref<BirdSpawner> _spawner;
  engine::AudioClipPtr _soundEnter;
  engine::AudioClipPtr _soundExit;

  MoodChanger* MoodChange() override { return _mood.Changer(); }
  std::string MissingPart() const override;
  const VisitorMood& Mood() const { return _mood; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnPointerClick() override;

 private:
  void SetState(State state);
  engine::Routine MoveTo(engine::Vec3 target);
  engine::Routine Sit();

  VisitorMood _mood{kInitialFactor};
};

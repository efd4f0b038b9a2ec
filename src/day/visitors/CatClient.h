#pragma once
// CatClient: a special visitor that takes a customer's spot for a while, shows in a bubble what
// it would like, and stays a second while when it gets that. While it is there every spot's
// patience scaler is multiplied by its level's MoodChange.
//
// The NPCSpawner copies it under the spot's stand position. States:
//   Enter  first frame: its level entry (`_currentLevel`, the first NPCS entry of type Cat), the
//          MoodChange, the length of a stay `_timeWait` (uniform in [StartLeftTime,
//          EndLeftTime]); of `_bubbleContents` only the picture of the café being played stays
//          active. Click collider off; it starts at SideStart on the layer "MoveHeroes" and
//          walks to the spot in 3 s (the bubble hidden, "Wait" false).
//   Wait   click collider on; `_soundEnter`; "Wait" = true; the layer "Heroes"; its effect begins
//          on every spot. At the cat's first visit in a café (the café's CatTutorial not yet set)
//          the bubble shows by itself, and CatTutorial is set. Then the stay runs down
//          (`_waitTime`, from `_timeWait`, by the frame time); at 0 the cat leaves.
//   Exit   routines stopped; `_soundExit`; its effect ends; detached from the spot; click
//          collider off; it walks to its position + `_startPosition` and destroys itself.
//
// Feeding (TryTake, a drop on it): refused unless the drop-target test passes and it waits. It
// takes, once, a cooked dish (cooked itself, or with a cooked filling) whose ingredients equal,
// in order, one of the dishes of `_exsistIngridients`[café index]: the food is destroyed, the
// stay grows by a whole `_timeWait`, the bubble hides, the achievement FeedCat, trigger "Happy",
// `_soundGood`. Anything else is refused with `_soundBad`, and shows the bubble while the cat
// has not been fed. A tap on the cat does nothing (its collider only keeps the tap from what
// lies behind it).
//
// Without a usable level entry (UsableEntry: none, or one that lacks a value it needs) it logs
// one line and leaves at once, with no effect. MissingPart:
// "_anim" without an animator, "_buble" without a bubble.
#include <vector>

#include "data/config/ConfigLevelNPC.h"
#include "day/customers/MoodChanger.h"
#include "day/visitors/CatDishes.h"
#include "day/visitors/VisitorMood.h"
#include "day/visitors/VisitorParts.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SortingGroup.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"

class Food;

class CatClient : public PlaceForDraggable, public IMoodChanger, public VisitorParts {
 public:
  enum class State : int { Enter = 0, Wait = 1, Exit = 2 };

  static constexpr float kInitialFactor = -0.5f;

  engine::Ref<engine::SortingGroup> _sortingGroup;
  State _state = State::Enter;
  float _timeWait = 30.f;
  float _waitTime = 0.f;
  bool _notFeed = true;
  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::GameObject> _buble;
  engine::Ref<engine::GameObject> _startPosition;
  ConfigLevelNPC _currentLevel;
  engine::AudioClipPtr _soundEnter;
  engine::AudioClipPtr _soundExit;
  engine::AudioClipPtr _soundGood;
  engine::AudioClipPtr _soundBad;
  std::vector<engine::Ref<engine::GameObject>> _bubbleContents;
  std::vector<RestaurantGroup> _exsistIngridients;
  engine::Ref<engine::BoxCollider2D> _clickCollider;

  bool TryTake(Draggable* draggable) override;
  MoodChanger* MoodChange() override { return _mood.Changer(); }
  std::string MissingPart() const override;
  const VisitorMood& Mood() const { return _mood; }

  // Whether this food is one the cat accepts in the café being played (fed or not).
  bool Likes(const Food& food) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetState(State state);
  void SetSortingLayer(const std::string& layer);
  void ShowBubble(bool show);
  engine::Routine MoveTo(engine::Vec3 target);
  engine::Routine Stay();

  VisitorMood _mood{kInitialFactor};
};

#pragma once
// Hero: a customer at the counter. The generator copies a template onto a free spot; the copy
// walks in, sits down with its order bubble and patience bar, and waits to be served by dragging
// finished food onto it (a drop target). Serving the last dish makes it want to pay; tapping it
// collects the order's price plus a tip by the patience that was left. Patience running out, or
// not being tapped within PayWait, makes it leave unpaid.
//
// States: Enter (walking in) -> Wait (ordering, waiting) -> Pay (waiting for the tap) -> Exit.
// Channels (per customer): HeroStartMoveToSpot, HeroMoveToSpot, HeroStartPay, HeroPay(price, tip,
// customer), HeroExpel, HeroExit(mood), HeroStartMoveOut, HeroMoveOut.
//
// Arrival. Awake: price 0, drop zone at the spot, click collider off. Start: a copy of the
// level's Vip (VIP: `_glow` and `_vip` shown) or Client record; full patience `_heroWaitTime` =
// HeroWaitTime x the café's adaptive-balance Sceler; then Enter.
//
// SetState:
//   Enter  click collider off; `_startPosition`'s local x takes the side of the spot (negated for
//          a spot left of its parent's origin, z 0) and the customer starts there, on the layer
//          "MoveHeroes", walking to the spot (local origin).
//   Wait   click collider on, routines stopped, "Wait" = true, layer "Heroes", WaitOrder.
//   Pay    HeroStartPay, `_coin` shown, `_soundStartPay`, WaitPay (PayWait seconds, then it leaves
//          with mood 0).
//   Exit   `_soundNotOk` when patience is gone, routines stopped, `_coin` hidden, HeroExit(Mood),
//          layer "MoveHeroes", `_table` hidden, detached from the spot (which is free again), the
//          live bar destroyed, click collider off; walks to its position + `_startPosition`.
// The layer "MoveHeroes" lies behind "Heroes" (config/SortingLayers.json): a customer walking in
// or out passes behind those who sit, and never hides their bubbles.
// A walk (3 s, linear) registers HeroStartMoveToSpot / HeroStartMoveOut at once, faces the way
// it goes (scale x -1 when walking right) and ends with scale 1 and HeroMoveToSpot + Wait, or
// HeroMoveOut.
//
// Waiting (WaitOrder): the bar copy goes under child 1 of the canvas "Game Objects Canvas",
// placed at `_barPosition`'s viewport point (and kept there every frame, so that it follows a
// window that changes shape); its child 1 is the fill, whose height follows Mood
// (not clamped), as does the animator float "Mood". The first batch of the order depends on the
// hint period (tutorial lessons order fixed kinds). Starting patience: 0.71 on a tutorial day,
// else uniform in the level's Client [StartMoodMin, StartMoodMax]. On an ordinary day patience
// drains by frame time / (MoodScalerAt(_spot) x the level's VIPSpawn.MoodChange for a VIP, 1
// otherwise); at 0 the customer registers HeroExpel and the achievement ClientExpel and leaves.
//
// The order: order size uniform in [MinOrderSize, MaxOrderSize] (2 on a tutorial day); it orders
// from Drink, Base, Dessert those the café's FoodStorage has; an ordinary customer orders each
// kind at most once, a VIP may repeat one. At most MaxInOrder dishes show at once; serving one
// shows the next. In the bubble each dish's picture (all its visible pictures: a burger's whole
// stack) is centred in its slot of OrderPositions and shrunk, never enlarged, until it fits the
// slot, measured in the bubble's own units, so that the tallest order stays inside the bubble
// however the bubble is scaled. An ordered base gets the fillings of its recipe (OptionsFillingsPropertis):
// each entry's MinCount, then optional ones while rolls succeed; the base's first optional slot
// rolls FirstF, every later one SecondF. The price of every ingredient shown is added up.
//
// Serving (TryTake): refused without cost when more than one finger is down, the drop is outside
// the zone or the customer is not in Wait. A matching dish (in cafés 0 and 4 ingredients in the
// ordered sequence, except those listed in the base's IgnoreOrder; elsewhere in any sequence)
// that is not garbage is taken: +0.25 of full patience. Anything else (a wrong dish, a raw or
// burnt cookable base, garbage) costs 0.25 on ordinary days and nothing on tutorial days.
//
// Payment (tap in Pay): tip band = integer part of Mood x 100 / 25 (a band per quarter of full
// patience), at most the last band both tip lists have; tip = a uniform factor in the band's
// [MinTips, MaxTips] x price, rounded half to even (none when negative); HeroPay, the
// achievement VipServed / ClientServed, `_soundEndPay`, Exit.
//
// A customer destroyed before it has left takes its live bar with it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/events/TypeEvent.h"
#include "data/config/ConfigHero.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "kitchen/drag/Rect.h"
#include "kitchen/food/Food.h"
#include "kitchen/food/FoodWithFilling.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SortingGroup.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/RectTransform.h"

class Hero : public PlaceForDraggable {
 public:
  enum class HeroState : int { Enter = 0, Wait = 1, Pay = 2, Exit = 3 };

  static constexpr float kWalkSeconds = 3.f;
  // Share of full patience a served dish gives back, and a refused one costs.
  static constexpr float kDishReward = 0.25f;
  static constexpr float kTutorialStartMood = 0.71f;

  ConfigHero _currentConfig;
  Core::TypeEvent<float> HeroExit;
  Core::TypeEvent<uint32_t, uint32_t, Hero*> HeroPay;
  Core::TypeEvent<Hero*> HeroStartPay;
  Core::TypeEvent<Hero*> HeroStartMoveOut;
  Core::TypeEvent<Hero*> HeroMoveOut;
  Core::TypeEvent<Hero*> HeroStartMoveToSpot;
  Core::TypeEvent<Hero*> HeroMoveToSpot;
  Core::TypeEvent<Hero*> HeroExpel;
  float _heroWaitTime = 0.f;
  int _payCoinsCount = 0;
  engine::Ref<engine::GameObject> _viewPlace;
  engine::Ref<engine::GameObject> _progressBar;
  engine::Ref<engine::Animator> _barAnimator;
  engine::Ref<engine::GameObject> _barPosition;
  HeroState _state = HeroState::Enter;
  std::vector<engine::Ref<Food>> _order;
  int _countPositionInOrder = 0;
  float _countElementsInOrder = 0.f;
  float _timeWait = 0.f;
  engine::Ref<engine::GameObject> _table;
  engine::Ref<engine::GameObject> _coin;
  bool IsVip = false;
  engine::Ref<engine::GameObject> _glow;
  engine::Ref<engine::GameObject> _vip;
  engine::Ref<engine::Animator> _anima;
  engine::Ref<engine::GameObject> _startPosition;
  engine::AudioClipPtr _soundStartPay;
  engine::AudioClipPtr _soundEndPay;
  engine::AudioClipPtr _soundOk;
  engine::AudioClipPtr _soundNotOk;
  engine::Ref<engine::BoxCollider2D> _clickCollider;
  std::vector<::FoodType> _activeTypes;
  int _spot = 0;
  int MaxInOrder = 2;
  engine::Ref<engine::SortingGroup> _sortingGroup;

  bool TryTake(Draggable* draggable) override;
  // Handler of the spot's StartMoodChange: the bar's trigger "Good" for a scale above 1, "Bad"
  // otherwise; nothing without a bar.
  void OnMoodStartChange(float _scale);
  // _timeWait / _heroWaitTime: 1 is full patience, 0 or less none (0 before full patience is
  // known, so a customer without patience never reads as content).
  float Mood() const;
  const std::vector<engine::Ref<Food>>& Order() const { return _order; }
  void SetState(HeroState state);
  // Every sprite renderer of the customer and its descendants (hidden ones too), and
  // `_sortingGroup`, go to `layer`.
  void SetSortingLayer(const std::string& layer);
  // Bubble layouts: entry n - 1 holds the slots (bubble units) for n dishes shown.
  std::vector<std::vector<Rect>> OrderPositions() const;

  // Coins a customer pays for one ingredient of its order, in the café being played.
  static int GetCurrentFoodCost(::Ingredient _ingr);
  // Drink, Base, Dessert.
  static std::vector<::FoodType> standartOrder();

 protected:
  void Awake() override;
  void Start() override;
  // The live bar keeps over `_barPosition` when the window changes shape.
  void Update() override;
  void OnDestroy() override;
  void OnPointerClick() override;

 private:
  engine::Routine MoveTo(engine::Vec3 targetPosition);
  engine::Routine WaitOrder();
  engine::Routine WaitPay();

  // The live bar under the "Game Objects Canvas", placed over `_barPosition`, and its fill.
  void ShowPatienceBar();
  // Over `_barPosition` as the camera shows it now.
  void PlaceBar();
  void ShowMood();
  void MakeFirstBatch();

  void InitOrder();
  std::vector<::FoodType> CreateFoodTypesInOrder(int _countView);
  void CreateAndViewOrder(const std::vector<::FoodType>& _orderTypes);
  // The display by ingredient (the mixer lesson's cup): no price is added.
  void CreateAndViewOrder(const std::vector<::Ingredient>& _orderIngredients);
  void RefreshViewOrder();
  void LayOut(const std::vector<engine::Ref<Food>>& dishes) const;
  // The box around the visible pictures of a dish (a renderer with a sprite and some opacity; a
  // food's invisible touch area does not count) in the dish's own units, from its pivot: what
  // it covers in the bubble at scale 1, whatever the bubble's own scale is (0 while it pops up).
  static std::optional<Rect> PictureOf(const Food& dish);
  Food* CreateFoodInOrder(::FoodType _nextType);
  Food* CreateFoodInOrder(::Ingredient _nextIngr);
  void ComposeFillings(FoodWithFilling& base);
  // The order item `food` serves, or null.
  Food* Match(const Food& food) const;
  void Serve(Food& match, Food& food);

  static void Play(const engine::AudioClipPtr& clip);

  engine::Ref<engine::RectTransform> _fill;
  engine::Ref<engine::GameObject> _barCanvas;
  engine::Vec2 _fillSize{0.f, 0.f};
  // Whether `_progressBar` holds the live copy (the template itself is never destroyed).
  bool _barIsCopy = false;
};

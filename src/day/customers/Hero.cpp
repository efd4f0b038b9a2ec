/*
 * Runs one customer from arrival to departure as a chain of states. SetState does the entry work
 * of a state and starts its coroutine, which moves the chain on when it ends: the walk in leads to
 * Wait, while WaitOrder and WaitPay can lead to Exit, as a tap in Pay does. They share _timeWait,
 * which WaitOrder fills and drains and Mood turns into the share behind the bar, the animation,
 * the tip band and the value sent with HeroExit. Start must come first, because it picks the
 * record and the full patience read later.
 */
#include "day/customers/Hero.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/AudioController.h"
#include "data/Game.h"
#include "data/achievements/AchievementController.h"
#include "day/IngameProcessController.h"
#include "day/statistics/LevelStatistic.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr const char* kBarCanvasName = "Game Objects Canvas";

// The engine's approximate vector equality: closer than 1e-5 world units.
bool Approximately(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  // The limit is 1e-5 squared, so the squared length can be compared without a square root.
  return d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f;
}

float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

bool TutorialDay() { return IngameProcessController::DayType() == DayType::Tutorial; }

void RegisterAchievement(EventAchievementType type) {
  if (auto* achievements = AchievementController::Instate()) achievements->Register(type);
}

engine::GameObject* FindBarCanvas() {
  for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
    if (canvas->gameObject()->name() == kBarCanvasName) return canvas->gameObject();
  return nullptr;
}

}  // namespace

// --- arrival --------------------------------------------------------------------------------

void Hero::Awake() {
  _payCoinsCount = 0;
  PlaceForDraggable::Awake();
  if (_clickCollider) _clickCollider->Enabled(false);
}

void Hero::Start() {
  const ConfigLevel& level = IngameProcessController::CurrentRestaurantLevelConfig();
  // IsVip has to be set before Start runs: the record copied here supplies order size, filling
  // chances, PayWait and tips for the rest of the visit.
  if (IsVip) {
    _currentConfig = level.Vip;
    if (_glow) _glow->SetActive(true);
    if (_vip) _vip->SetActive(true);
  } else {
    _currentConfig = level.Client;
  }
  _heroWaitTime =
      _currentConfig.HeroWaitTime *
      Game::Player().AdaptiveBalansPrersonal(IngameProcessController::Restaurant()).Sceler();
  SetState(HeroState::Enter);
}

void Hero::OnDestroy() {
  // Until ShowPatienceBar has run, _progressBar is still the template, so the flag decides whether
  // there is a bar to destroy; Exit clears it, which keeps this from destroying the bar a second
  // time.
  if (_barIsCopy && _progressBar) engine::Destroy(_progressBar.get());
  PlaceForDraggable::OnDestroy();
}

// --- states ---------------------------------------------------------------------------------

void Hero::SetState(HeroState state) {
  // Set before the switch because MoveTo reads _state to choose which events to register and what
  // follows the walk.
  _state = state;
  engine::GameObject* self = gameObject();
  switch (state) {
    case HeroState::Enter: {
      if (_clickCollider) _clickCollider->Enabled(false);
      engine::Vec3 start{};
      if (_startPosition) {
        const engine::GameObject* spot = self->parent();
        const float side = spot == nullptr || spot->localPosition().x >= 0.f ? 1.f : -1.f;
        const engine::Vec3 offset = _startPosition->localPosition();
        start = {offset.x * side, offset.y, 0.f};
        // The mirrored offset is stored because Exit reads _startPosition again and so leaves on
        // the side it came from. With x 5 and a spot at x -2 it becomes -5. Enter may run only
        // once per customer, since a second pass would flip the sign back.
        _startPosition->localPosition(start);
      }
      self->localPosition(start);
      SetSortingLayer("MoveHeroes");
      StartRoutine(MoveTo({0.f, 0.f, 0.f}));
      break;
    }
    case HeroState::Wait:
      if (_clickCollider) _clickCollider->Enabled(true);
      StopAllRoutines();
      if (_anima) _anima->SetBool("Wait", true);
      SetSortingLayer("Heroes");
      StartRoutine(WaitOrder());
      break;
    case HeroState::Pay:
      HeroStartPay.Register(this);
      if (_coin) _coin->SetActive(true);
      Play(_soundStartPay);
      // The routines are not stopped here. WaitOrder resumes once more, finds the state Pay at its
      // loop test and returns, which ends the draining.
      StartRoutine(WaitPay());
      break;
    case HeroState::Exit: {
      if (_timeWait <= 0.f) Play(_soundNotOk);
      StopAllRoutines();
      if (_coin) _coin->SetActive(false);
      HeroExit.Register(Mood());
      SetSortingLayer("MoveHeroes");
      if (_table) _table->SetActive(false);
      // Detach before the walk starts: without a parent the local position is the world position,
      // so the world target passed to MoveTo below fits its local-space movement.
      self->SetParent(nullptr, true);
      if (_barIsCopy && _progressBar) engine::Destroy(_progressBar.get());
      _barIsCopy = false;
      if (_clickCollider) _clickCollider->Enabled(false);
      // Without a _startPosition the target is where the customer already stands, so the walk loop
      // is skipped and HeroMoveOut follows at once.
      const engine::Vec3 away = _startPosition ? _startPosition->localPosition() : engine::Vec3{};
      StartRoutine(MoveTo(self->position() + away));
      break;
    }
  }
}

void Hero::SetSortingLayer(const std::string& layer) {
  for (auto* render : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    render->sortingLayerName = layer;
  if (_sortingGroup) _sortingGroup->sortingLayerName = layer;
}

// --- walking --------------------------------------------------------------------------------

engine::Routine Hero::MoveTo(engine::Vec3 targetPosition) {
  if (_state == HeroState::Exit) HeroStartMoveOut.Register(this);
  else if (_state == HeroState::Enter) HeroStartMoveToSpot.Register(this);
  if (_anima) _anima->SetBool("Wait", false);
  engine::GameObject* self = gameObject();
  const engine::Vec3 start = self->localPosition();
  float t = 0.f;
  self->localScale(targetPosition.x - start.x > 0.f ? engine::Vec3{-1.f, 1.f, 0.f}
                                                    : engine::Vec3{1.f, 1.f, 0.f});
  while (!Approximately(self->localPosition(), targetPosition)) {
    // The position is computed from the start and the elapsed time, not added up frame by frame,
    // so errors do not build up: at 1.5 of the 3 seconds it is halfway. From t = 3 on the factor
    // stays 1, which brings it within the tolerance that ends the loop.
    self->localPosition(start + (targetPosition - start) * Clamp01(t / kWalkSeconds));
    t += engine::Time::deltaTime();
    co_await engine::WaitFrame();
  }
  self->localScale({1.f, 1.f, 1.f});
  if (_state == HeroState::Exit) {
    StopAllRoutines();
    HeroMoveOut.Register(this);
  } else if (_state == HeroState::Enter) {
    HeroMoveToSpot.Register(this);
    SetState(HeroState::Wait);
  }
}

// --- waiting --------------------------------------------------------------------------------

engine::Routine Hero::WaitOrder() {
  ShowPatienceBar();
  if (_table) _table->SetActive(true);
  // InitOrder must run first: it sets the order size and the kinds on offer that MakeFirstBatch
  // draws from.
  InitOrder();
  MakeFirstBatch();

  const ConfigLevel& level = IngameProcessController::CurrentRestaurantLevelConfig();
  // With a full patience of 40, a tutorial customer starts at 28.4. A VIP also takes its starting
  // range from the Client record.
  _timeWait = TutorialDay()
                  ? _heroWaitTime * kTutorialStartMood
                  : _heroWaitTime * engine::Random::Range(level.Client.StartMoodMin,
                                                          level.Client.StartMoodMax);
  const float vipFactor = IsVip ? level.VIPSpawn.MoodChange : 1.f;

  while (_timeWait > 0.f && _state != HeroState::Pay) {
    co_await engine::WaitFrame();
    // The scale is a divisor, so a larger one slows the drain: at 2, ten seconds cost 5 of
    // patience. It is read again each frame, so a change takes effect at once. On other day types
    // patience stands still.
    if (IngameProcessController::DayType() == DayType::Common)
      _timeWait -= engine::Time::deltaTime() / (LevelStatistic::MoodScalerAt(_spot) * vipFactor);
    ShowMood();
  }
  // Pay is tested before the expulsion, so a customer already served stays to pay even if the last
  // frame's drain brought patience to 0.
  if (_state == HeroState::Pay) {
    ShowMood();
    co_return;
  }
  HeroExpel.Register(this);
  RegisterAchievement(EventAchievementType::ClientExpel);
  SetState(HeroState::Exit);
}

void Hero::ShowPatienceBar() {
  engine::GameObject* canvas = FindBarCanvas();
  engine::GameObject* holder = canvas != nullptr ? canvas->GetChild(1) : nullptr;
  if (holder == nullptr || !_progressBar) {
    engine::Log::Warning("Hero: no patience bar (a bar template and the second child of the "
                         "canvas \"" + std::string(kBarCanvasName) + "\" are needed).");
    return;
  }
  engine::GameObject* bar = engine::Instantiate(_progressBar.get(), holder);
  // From here on _progressBar names the live copy instead of the template, and the flag must
  // change with it, or Exit and OnDestroy would leave the copy behind.
  _progressBar = bar;
  _barIsCopy = true;
  _barAnimator = bar->GetComponent<engine::Animator>();
  _barCanvas = canvas;
  PlaceBar();
  engine::GameObject* fill = bar->GetChild(1);
  _fill = fill != nullptr ? fill->GetComponent<engine::RectTransform>() : nullptr;
  // ShowMood scales from this original size; scaling the current height each frame would compound
  // the shrinking.
  if (_fill) _fillSize = _fill->sizeDelta;
}

void Hero::PlaceBar() {
  const engine::Camera* camera = engine::Camera::main();
  auto* rect = _progressBar ? _progressBar->GetComponent<engine::RectTransform>() : nullptr;
  if (camera == nullptr || rect == nullptr || !_barPosition || !_barCanvas) return;
  const engine::Vec3 p = camera->WorldToViewportPoint(_barPosition->position());
  const engine::Vec2 size = engine::PlacementOf(*_barCanvas).size;
  // Viewport coordinates run from 0 to 1 across the view, while the anchored position counts from
  // the canvas middle: 0.75 on a canvas 800 wide gives 600 - 400 = 200.
  rect->anchoredPosition = {p.x * size.x - size.x * 0.5f, p.y * size.y - size.y * 0.5f};
}

void Hero::Update() {
  // Without this test the template would be moved before a copy exists.
  if (_barIsCopy) PlaceBar();
}

void Hero::ShowMood() {
  if (_fill) _fill->sizeDelta = {_fillSize.x, _fillSize.y * Mood()};
  if (_anima) _anima->SetFloat("Mood", Mood());
}

float Hero::Mood() const { return _heroWaitTime > 0.f ? _timeWait / _heroWaitTime : 0.f; }

void Hero::OnMoodStartChange(float _scale) {
  if (_barAnimator) _barAnimator->SetTrigger(_scale > 1.f ? "Good" : "Bad");
}

// --- payment --------------------------------------------------------------------------------

engine::Routine Hero::WaitPay() {
  co_await engine::WaitSeconds(_currentConfig.PayWait);
  // Emptying patience first makes Exit play _soundNotOk and report a mood of 0. A tap before the
  // wait ends stops this routine through SetState, so Exit is not entered twice.
  _timeWait = 0.f;
  SetState(HeroState::Exit);
}

void Hero::OnPointerClick() {
  // The collider is already on during Wait, so taps that come before payment end here.
  if (_state != HeroState::Pay) return;
  const auto& minTips = _currentConfig.MinTips;
  const auto& maxTips = _currentConfig.MaxTips;
  const int bands = static_cast<int>(std::min(minTips.size(), maxTips.size()));
  // Mood 0.6 gives 2.4, so band 2. Full patience gives 4, which with four bands is cut to 3. If
  // either list is empty, band becomes -1 and the factor 0.
  int band = static_cast<int>(Mood() * 100.f / 25.f);
  if (band >= bands) band = bands - 1;
  const float factor =
      band >= 0 && band < bands
          ? engine::Random::Range(minTips[static_cast<size_t>(band)],
                                  maxTips[static_cast<size_t>(band)])
          : 0.f;
  // Rounded half to even (the default rounding mode); a negative tip is none.
  const float tip = std::nearbyint(factor * static_cast<float>(_payCoinsCount));
  // A negative number cast to uint32_t would wrap to a huge one, so price and tip are both held at
  // 0 or more. A price of 10 with factor 0.25 gives 2.5, which rounds to a tip of 2.
  HeroPay.Register(static_cast<uint32_t>(std::max(_payCoinsCount, 0)),
                   tip > 0.f ? static_cast<uint32_t>(tip) : 0u, this);
  RegisterAchievement(IsVip ? EventAchievementType::VipServed
                            : EventAchievementType::ClientServed);
  Play(_soundEndPay);
  SetState(HeroState::Exit);
}

void Hero::Play(const engine::AudioClipPtr& clip) {
  if (clip) AudioController::PlaySound(clip, 1.f);
}

/*
 * Runs scene changes as routines that wait, give an interstitial its turn, then load. The public
 * steps fire curtain triggers and start SwitchRoutine for a named scene or RestaurantRoutine for a
 * café index; both finish through Load, which starts the loading and waits for it. Ad events reach
 * the static _interstitialOpened through handlers that a switcher subscribes in Awake and drops in
 * OnDestroy, and WaitForInterstitial polls that flag. NeedFastOpen sets the other static flag,
 * which outlives the scene that set it and is used up by the next Open.
 */
#include "scenes/SceneSwitcher.h"

#include <charconv>

#include "audio/AudioController.h"
#include "core/events/Handler.h"
#include "data/Game.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ResetHooks.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "services/AdsController.h"

ENGINE_COMPONENT(SceneSwitcher) {
  type.Field("_anim", &SceneSwitcher::_anim)
      .Field("_soundOpen", &SceneSwitcher::_soundOpen)
      .Field("_soundClose", &SceneSwitcher::_soundClose)
      .Step("Open", &SceneSwitcher::Open)
      .Step("FastClose", &SceneSwitcher::FastClose)
      .Step("StartSwitch", &SceneSwitcher::StartSwitch)
      .Step("FastStartSwitch", &SceneSwitcher::FastStartSwitch)
      .Step("SwitchWithOutAnimation", &SceneSwitcher::SwitchWithOutAnimation)
      .Step("StartToRestaurant", &SceneSwitcher::StartToRestaurant)
      .Step("RestartRestaurant", &SceneSwitcher::RestartRestaurant);
}

bool SceneSwitcher::_fastOpen = false;
bool SceneSwitcher::_interstitialOpened = false;

namespace {

// The hook is added once, while statics are initialised; the comma expression turns the call into
// a bool so that it can initialise a constant.
[[maybe_unused]] const bool kResetHooked = (engine::AddResetHook([] {
                                              SceneSwitcher::_fastOpen = false;
                                              SceneSwitcher::_interstitialOpened = false;
                                            }),
                                            true);

// The wait as the shortest text that reads back to it: "1", "0", "0.5".
std::string WaitText(float seconds) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
  // to_chars writes no terminating zero, so the length of the text comes from the returned end.
  return std::string(text, end);
}

void Say(const std::string& text) { engine::Log::Message("SceneSwitcher: " + text); }

}  // namespace

void SceneSwitcher::Open() {
  if (_fastOpen) {
    Trigger("FastOpen");
    _fastOpen = false;
  } else {
    Play(_soundOpen);
    Trigger("Open");
  }
}

void SceneSwitcher::FastClose() {
  Trigger("FastClose");
  Play(_soundClose);
}

void SceneSwitcher::NeedFastOpen() { _fastOpen = true; }

void SceneSwitcher::StartSwitch(const std::string& _name) {
  Trigger("Close");
  StartRoutine(SwitchRoutine(_name, 1.f));
}

void SceneSwitcher::FastStartSwitch(const std::string& _name) {
  Say("FastStartSwitch to " + _name);
  Trigger("FastClose");
  Play(_soundClose);
  // Comes before StartRoutine because a routine needs its object active to run.
  gameObject()->SetActive(true);
  StartRoutine(SwitchRoutine(_name, 1.f));
}

void SceneSwitcher::SwitchWithOutAnimation(const std::string& _name) {
  Say("SwitchWithOutAnimation to " + _name);
  StartRoutine(SwitchRoutine(_name, 0.f));
}

void SceneSwitcher::StartToRestaurant(int index) {
  Trigger("FastClose");
  StartRoutine(RestaurantRoutine(index, 1.f));
}

void SceneSwitcher::RestartRestaurant() {
  StartRoutine(RestaurantRoutine(Game::IndexLastRestaurant(), 1.f));
}

void SceneSwitcher::Awake() { FollowInterstitials(true); }

void SceneSwitcher::OnDestroy() { FollowInterstitials(false); }

void SceneSwitcher::FollowInterstitials(bool follow) {
  // Both calls build the handlers from the same object and methods, so that Unsubscribe can find
  // what Subscribe added.
  const auto opened = Core::Handler(this, &SceneSwitcher::InterstitialOpened);
  const auto closed = Core::Handler(this, &SceneSwitcher::InterstitialClosed);
  if (follow) {
    AdsController::InterstitialOpened.Subscribe(opened);
    AdsController::InterstitialClosed.Subscribe(closed);
  } else {
    AdsController::InterstitialOpened.Unsubscribe(opened);
    AdsController::InterstitialClosed.Unsubscribe(closed);
  }
}

void SceneSwitcher::OnOpenInterstitial() {
  engine::Log::Message("~Open Interst");
  _interstitialOpened = true;
}

void SceneSwitcher::OnCloseInterstitial() {
  engine::Log::Message("~Close Interst");
  _interstitialOpened = false;
}

bool SceneSwitcher::IsWideScreen() {
  const engine::Camera* camera = engine::Camera::main();
  const float aspect = camera != nullptr ? camera->aspect()
                                         : static_cast<float>(engine::Screen::width()) /
                                               static_cast<float>(engine::Screen::height());
  // A 1920x1080 picture gives about 1.78 and counts as wide, being exactly 16:9; 1920x1200 gives
  // 1.6 and does not.
  return aspect >= 16.f / 9.f;
}

void SceneSwitcher::Trigger(const char* name) {
  if (_anim) _anim->SetTrigger(name);
}

void SceneSwitcher::Play(const engine::AudioClipPtr& sound) {
  if (sound) AudioController::PlaySound(sound, 1.f);
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine SceneSwitcher::SwitchRoutine(std::string name, float wait) {
  Say("Start switch to " + name + ". Wait time = " + WaitText(wait));
  co_await engine::WaitRealSeconds(wait);
  Say("Switch to " + name + ". Wait time ended.");
  co_await WaitForInterstitial(name);
  // The comparison is exact, so a caller that passes "RestaurantS" itself does not get a second
  // suffix.
  if (name == kRestaurantScene && IsWideScreen()) name += kWideSuffix;
  co_await Load(name);
}

engine::Routine SceneSwitcher::RestaurantRoutine(int index, float wait) {
  const auto& restaurants = Game::Config().Restaurants;
  // The cast keeps the comparison signed; with 5 cafés, indexes 0 to 4 pass and -1 or 5 ends the
  // routine here.
  if (index < 0 || index >= static_cast<int>(restaurants.size())) {
    engine::Log::Warning("SceneSwitcher: no restaurant " + std::to_string(index) +
                         " in the configuration.");
    co_return;
  }
  std::string name = restaurants[index].RestaurantSceneKey;
  if (IsWideScreen()) name += kWideSuffix;
  Say("Start switch to " + name + ". Wait time = " + WaitText(wait));
  co_await engine::WaitRealSeconds(wait);
  Say("Switch to " + name + ". Wait time ended.");
  if (engine::SceneManager::ActiveSceneName() != kMainScene) co_await WaitForInterstitial(name);
  // Stored before Load, since the routine can end with the scene it leaves and code after the load
  // may not run.
  engine::Prefs::SetInt(Game::LastRestaurantKey, index);
  co_await Load(name);
}

engine::Routine SceneSwitcher::WaitForInterstitial(std::string name) {
  Say("Switch to " + name + ". Try show Interstitial.");
  // The returned bool is not used: the wait depends on the flag alone, so when no ad has been
  // reported open the loop is skipped and the load follows.
  AdsController::TryShowInterstitial();
  while (_interstitialOpened) co_await engine::WaitFrame();
}

engine::Routine SceneSwitcher::Load(std::string name) {
  Say("Switch to " + name + ". Start async load scene.");
  const engine::AsyncOperation load = engine::SceneManager::LoadScene(name);
  Say("Switch to " + name + ". Wait when done.");
  // By reference: g++ 12 destroys the by-value captures of a closure made inside co_await twice.
  co_await engine::WaitUntil([&load] { return load.isDone(); });
  Say("End switch to " + name + ".");
}

#pragma once
// SceneSwitcher: takes the game from one scene to the next behind the curtain. There is one in
// the menu and one in each café scene; its animator is the curtain, with the triggers "Open",
// "FastOpen", "Close" and "FastClose".
//
// A switch is a routine on the switcher:
//   1. "SceneSwitcher: Start switch to <name>. Wait time = <t>", then t seconds of real time
//      (the curtain closes meanwhile; a paused game does not hold it up);
//   2. "... Wait time ended." and "... Try show Interstitial.": the advertising service may show
//      an interstitial (AdsController.h); while one is on screen the switch waits frame by frame
//      (the service reports it on AdsController::InterstitialOpened / InterstitialClosed, which
//      every switcher follows while it lives);
//   3. "Restaurant" becomes "RestaurantS" on a wide screen (IsWideScreen);
//   4. "... Start async load scene.", the scene replaces the open ones, "... Wait when done.";
//   5. "SceneSwitcher: End switch to <name>." once it has loaded. The switcher is part of the
//      scene it leaves, so it usually ends with that scene and only a kept switcher writes it.
// The café routine (StartToRestaurant, RestartRestaurant) is the same for café `index` of the
// configuration, with the wide variant chosen at once, an interstitial only when replaying from
// a café (never coming from the menu), and the café remembered under "LastRestaurantIndex".
// A café index outside the configuration stops it before anything is loaded (one warning).
//
// `_fastOpen` makes the next Open fast: the start scene sets it when it hands over to the menu.
// `_interstitialOpened` is changed only through OnOpenInterstitial / OnCloseInterstitial.
// Both are process state, cleared by the reset hook.
//
// Buttons and animation events reach the switcher through its steps (ComponentRegistry.h):
// "Open", "FastClose", "StartSwitch" (scene name), "FastStartSwitch", "SwitchWithOutAnimation",
// "StartToRestaurant" (café index) and "RestartRestaurant".
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "windows/Window.h"

class SceneSwitcher final : public engine::Component {
 public:
  static constexpr const char* kMainScene = Window::kMenuScene;
  static constexpr const char* kRestaurantScene = "Restaurant";
  // Appended to a café scene's name on wide screens.
  static constexpr const char* kWideSuffix = "S";

  // The curtain.
  engine::Ref<engine::Animator> _anim;
  // Played with the opening and the closing curtain; optional.
  engine::AudioClipPtr _soundOpen;
  engine::AudioClipPtr _soundClose;

  static bool _fastOpen;
  static bool _interstitialOpened;

  // Opens the curtain: fast (and no sound) once after NeedFastOpen, normally otherwise.
  void Open();
  void FastClose();
  static void NeedFastOpen();

  // Closes the curtain and switches to the scene after 1 second.
  void StartSwitch(const std::string& _name);
  // The same with the fast curtain; also activates the switcher's object.
  void FastStartSwitch(const std::string& _name);
  // Switches at once (next frame), the curtain untouched.
  void SwitchWithOutAnimation(const std::string& _name);
  // Closes the curtain fast and enters café `index` after 1 second.
  void StartToRestaurant(int index);
  // Enters the café played last (Game::IndexLastRestaurant) after 1 second, curtain untouched.
  void RestartRestaurant();

  // An interstitial went on / off the screen.
  static void OnOpenInterstitial();
  static void OnCloseInterstitial();

 protected:
  void Awake() override;
  void OnDestroy() override;

 public:
  // The main camera's aspect ratio (the screen's without a camera) is at least 16:9.
  static bool IsWideScreen();

 private:
  void InterstitialOpened() { OnOpenInterstitial(); }
  void InterstitialClosed() { OnCloseInterstitial(); }
  void FollowInterstitials(bool follow);
  void Trigger(const char* name);
  static void Play(const engine::AudioClipPtr& sound);

  engine::Routine SwitchRoutine(std::string name, float wait);
  engine::Routine RestaurantRoutine(int index, float wait);
  engine::Routine WaitForInterstitial(std::string name);
  engine::Routine Load(std::string name);
};

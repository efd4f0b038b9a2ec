#pragma once
// AdsController: the game's advertising service (static).
//
// The desktop build has no ad network, so no interstitial is ever shown: TryShowInterstitial
// answers false. An ad network that puts a full-screen interstitial on screen reports it through
// OnInterstitialOpen and, when the player has closed it, OnInterstitialClose; the service passes
// both on through its channels, and the scene switcher holds a scene change back in between
// (scenes/SceneSwitcher.h).
#include "core/events/TypeEvent.h"

class AdsController {
 public:
  // An interstitial went on / off the screen.
  static Core::TypeEvent<> InterstitialOpened;
  static Core::TypeEvent<> InterstitialClosed;

  // Shows an interstitial when the advertising rules allow one; true when one was started.
  static bool TryShowInterstitial();
  // Shows the banner when a network has one; false (no fill) on the desktop.
  static bool ShowBanner();

  // The ad network's reports.
  static void OnInterstitialOpen();
  static void OnInterstitialClose();
};

/*
 * Forwards interstitial open and close reports to the scene switcher; a request to show one is
 * always declined.
 */
#include "services/AdsController.h"

#include "core/scenes/SceneSwitcher.h"

bool AdsController::TryShowInterstitial() { return false; }

void AdsController::OnInterstitialOpen() { SceneSwitcher::OnOpenInterstitial(); }

void AdsController::OnInterstitialClose() { SceneSwitcher::OnCloseInterstitial(); }

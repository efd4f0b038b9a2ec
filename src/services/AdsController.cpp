/*
 * Relays an ad network's open and close reports to the subscribers of two static channels;
 * requests to show an ad are declined.
 */
#include "services/AdsController.h"

#include "core/events/StaticChannels.h"

Core::TypeEvent<> AdsController::InterstitialOpened;
Core::TypeEvent<> AdsController::InterstitialClosed;

namespace {
const bool channelsHooked =
    Core::ResetOnTestStart(AdsController::InterstitialOpened, AdsController::InterstitialClosed);
}  // namespace

// False means none was started, and neither channel fires from this call.
bool AdsController::TryShowInterstitial() { return false; }

bool AdsController::ShowBanner() { return false; }

void AdsController::OnInterstitialOpen() { InterstitialOpened.Register(); }

void AdsController::OnInterstitialClose() { InterstitialClosed.Register(); }

#pragma once
// The bot in the café-selection menu, as a player goes through it: waits for the menu, collects
// the daily gift when its window is offered, turns the carousel to the café with the arrows and
// taps its play button, then waits for the café's scene.
#include <optional>
#include <string>

#include "data/Money.h"

namespace bot {

struct MenuVisit {
  // The gift collected on this visit, when the window was offered.
  std::optional<Money> gift;
  // Empty when the café's scene is on; otherwise why not.
  std::string error;
};

MenuVisit EnterCafeThroughMenu(int restaurant, float timeoutSeconds);

// In the menu: when today's gift is still to take, waits for its window and collects it (the
// coins and crystals it paid); nothing when the gift was taken already today.
std::optional<Money> TakeDailyGift();

}  // namespace bot

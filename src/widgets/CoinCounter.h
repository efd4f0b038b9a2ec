#pragma once
// CoinCounter: a view that shows the player's coins. Whatever spends or earns coins outside the
// view's own flow (a dessert case refilled for coins, the coin particles of a payment) asks the
// scene's counter to show the new balance at once: CoinCounter::Refresh().
#include "platform/GameObject.h"

class CoinCounter {
 public:
  virtual ~CoinCounter() = default;
  virtual void UpdateCoins() = 0;

  // The active counter of the scene, refreshed; nothing when the scene has none.
  static void Refresh() {
    if (CoinCounter* counter = engine::FindObjectOfType<CoinCounter>()) counter->UpdateCoins();
  }
};

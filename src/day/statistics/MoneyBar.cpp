/*
 * Copies the player's coins and crystals into two optional texts, once on Show and again on each
 * Update.
 */
#include "day/statistics/MoneyBar.h"

#include <string>

#include "data/Game.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(MoneyBar) {
  type.Field("_coins", &MoneyBar::_coins)
      .Field("_crystals", &MoneyBar::_crystals)
      .Step("Show", &MoneyBar::Show)
      .Step("Close", &MoneyBar::Close)
      .Step("Load", &MoneyBar::Load);
}

void MoneyBar::Show() {
  // The texts are filled before activation, so the bar does not appear with old amounts.
  Refresh();
  gameObject()->SetActive(true);
}

void MoneyBar::Close() { gameObject()->SetActive(false); }

void MoneyBar::Update() { Refresh(); }

void MoneyBar::Refresh() {
  const Money& money = Game::Player().Money;
  if (_coins) _coins->text = std::to_string(money.Coins);
  if (_crystals) _crystals->text = std::to_string(money.Crystals);
}

#include "day/GameProcessUI.h"

#include <string>

#include "data/Game.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(GameProcessUI) {
  type.Field("_coinsText", &GameProcessUI::_coinsText)
      .Field("_crystalsText", &GameProcessUI::_crystalsText);
}

GameProcessUI* GameProcessUI::Find() { return engine::FindObjectOfType<GameProcessUI>(); }

void GameProcessUI::Start() { UpdateCoins(); }

void GameProcessUI::Update() {
  if (_crystalsText) _crystalsText->text = std::to_string(Game::Player().Money.Crystals);
}

void GameProcessUI::UpdateCoins() {
  if (_coinsText) _coinsText->text = std::to_string(Game::Player().Money.Coins);
}

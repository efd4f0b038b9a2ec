/*
 * Runs the café selection screen: it starts the music and the banner, draws stars and locks on the
 * café pictures, and handles playing and buying. Pictures, player records and configuration are
 * matched by position, so café i must be the same in all three. The children of a picture are
 * found by position too: 1 is the row of stars, 2 the lock. A purchase changes the player's data
 * first, then saves, then redraws the carousel and the locks.
 */
#include "menus/selection/MainUI.h"

#include <algorithm>
#include <string>

#include "audio/AudioController.h"
#include "data/Game.h"
#include "day/bonus/Bonus.h"
#include "menus/selection/ScrollMenu.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Toggle.h"
#include "scenes/SceneSwitcher.h"
#include "services/AdsController.h"

ENGINE_COMPONENT(MainUI) {
  type.Field("_switcher", &MainUI::_switcher)
      .Field("_bonusWindows", &MainUI::_bonusWindows)
      .Field("_locationsContainer", &MainUI::_locationsContainer)
      .Field("_mainTeam", &MainUI::_mainTeam)
      .Field("_scrollMenu", &MainUI::_scrollMenu)
      .Step("PlayRestaurant", &MainUI::PlayRestaurant)
      .Step("BuyRestaurant", &MainUI::BuyRestaurant);
}

void MainUI::Start() {
  const int pictures = _locationsContainer ? _locationsContainer->childCount() : 0;
  const int cafes = static_cast<int>(Game::Config().Restaurants.size());
  // A mismatch is only logged; the methods below check their ranges themselves.
  if (pictures != cafes)
    engine::Log::Warning("MainUI: the carousel shows " + std::to_string(pictures) + " cafés, the game has " +
                         std::to_string(cafes) + "; the extra ones cannot be played.");
  if (_mainTeam) AudioController::PlayAmbient(_mainTeam, 1.f);
  AudioController::setSoundOn(Game::Player().MusicOn);
  AdsController::ShowBanner();
  if (_switcher) _switcher->Open();
  RefreshStars();
  RefreshLocks();
  if (Game::Player().Combo <= 0 && _bonusWindows) _bonusWindows->Show(kBonusDelay);
}

void MainUI::OnDestroy() {
  if (_mainTeam) AudioController::StopAmbient(_mainTeam);
}

void MainUI::RefreshLocks() {
  if (!_locationsContainer) return;
  for (int i = 0; i < _locationsContainer->childCount(); ++i) {
    engine::GameObject* cafe = _locationsContainer->GetChild(i);
    // Pictures with fewer than three children have no lock to switch and are passed over.
    if (cafe->childCount() < 3) continue;
    cafe->GetChild(2)->SetActive(Game::RestaurantAvailability(i) != RestaurantAvailabilityType::Open);
  }
}

void MainUI::RefreshStars() {
  if (!_locationsContainer) return;
  const auto& cafes = Game::Config().Restaurants;
  const auto& owned = Game::Player().Restaurants;
  // Stops at the shorter of pictures and player records, and the loop also at the configured
  // cafés, so each index below is valid in all three.
  const int count = std::min(_locationsContainer->childCount(), static_cast<int>(owned.size()));
  for (int i = 0; i < count && i < static_cast<int>(cafes.size()); ++i) {
    const int levels = static_cast<int>(cafes[static_cast<size_t>(i)].Levels.size());
    // Below five levels, `levels / 5` would be 0 and the division further down would divide by
    // zero.
    if (levels < 5) {
      engine::Log::Warning("MainUI: café " + std::to_string(i) + " has " + std::to_string(levels) +
                           " levels, fewer than its five stars; it shows none.");
      continue;
    }
    const int level = owned[static_cast<size_t>(i)].Level;
    // Level counts from 0, so level + 1 levels are reached, held between 0 and `levels`. With 40
    // levels a star stands for 8: level 15 gives 16 / 8 = 2 stars, level 38 gives 39 / 8 = 4, and
    // level 39 gives all 5.
    const int reached = level >= levels - 1 ? levels : std::max(0, level + 1);
    const int stars = reached / (levels / 5);
    engine::GameObject* cafe = _locationsContainer->GetChild(i);
    if (cafe->childCount() < 2) continue;
    engine::GameObject* row = cafe->GetChild(1);
    // Bounded by the row as well, because the rounded-down step can give more than five: 12 levels
    // make a step of 2, so a finished café comes to 6.
    for (int s = 0; s < stars && s < row->childCount(); ++s)
      if (auto* star = row->GetChild(s)->GetComponent<engine::Toggle>()) star->isOn(true);
  }
}

void MainUI::PlayRestaurant() {
  if (_switcher && _scrollMenu) _switcher->StartToRestaurant(_scrollMenu->Index());
}

void MainUI::BuyRestaurant() {
  if (!_scrollMenu) return;
  const int i = _scrollMenu->Index();
  auto& owned = Game::Player().Restaurants;
  const auto& cafes = Game::Config().Restaurants;
  if (i < 0 || i >= static_cast<int>(owned.size()) || i >= static_cast<int>(cafes.size())) return;
  RestaurantData& cafe = owned[static_cast<size_t>(i)];
  // An open café ends here, so a second tap cannot charge for it again.
  if (cafe.IsOpen) return;
  const auto& price = cafes[static_cast<size_t>(i)].Price;
  const auto& money = Game::Player().Money;
  // Both currencies must cover the price before anything is changed.
  if (money.Coins < price.Coins || money.Crystals < price.Crystals) return;
  cafe.IsOpen = true;
  Game::RemoveMoney(price.Coins, price.Crystals);
  // Saved after both the opening and the payment, so the stored state holds the two together.
  Game::SavePlayer();
  _scrollMenu->UpdateAll();
  RefreshLocks();
}

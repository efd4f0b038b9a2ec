#pragma once
// MainUI: the café-selection menu's screen (scene "Main").
//
//   First frame   (a carousel whose pictures are not one per configured café: one warning) the
//                 ambient sound `_mainTeam` at volume 1 and the sound switch as the player
//                 left it; the advertising banner is asked for; the curtain opens; the stars; and
//                 when today's gift is not collected (Combo <= 0), the daily-bonus window after
//                 1.66 seconds.
//   Stars         café i (while i is below both the number of children of `_locationsContainer`
//                 and the player's café records): with n = its configured levels, the first
//                 min(Level + 1, n) / (n / 5) toggles of its star row (its second child) are on.
//                 A café with fewer than five levels gets no stars and one warning.
//   Locks         the lock on a café's picture (its third child) shows while the café is not open.
//   PlayRestaurant()   enters the selected café (SceneSwitcher::StartToRestaurant).
//   BuyRestaurant()    buys the selected café when the player has its coins and crystals: the
//                      café opens, the price is paid, the progress saved, the panel refreshed.
//                      A café already open (a second tap) is not bought again.
//   Destroyed     the ambient sound stops.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class Bonus;
class ScrollMenu;
class SceneSwitcher;

class MainUI final : public engine::Component {
 public:
  static constexpr float kBonusDelay = 1.66f;

  engine::Ref<SceneSwitcher> _switcher;
  engine::Ref<Bonus> _bonusWindows;
  engine::Ref<engine::GameObject> _locationsContainer;
  engine::AudioClipPtr _mainTeam;
  engine::Ref<ScrollMenu> _scrollMenu;

  void PlayRestaurant();
  void BuyRestaurant();
  void RefreshStars();
  void RefreshLocks();

 protected:
  void Start() override;
  void OnDestroy() override;
};

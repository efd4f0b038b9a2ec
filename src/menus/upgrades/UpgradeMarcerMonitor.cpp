/*
 * Switches a mark on when the café selected in the carousel has an upgrade the player can pay for.
 * The check runs again when the carousel settles on a café, which passes the index, and when the
 * money changes, which takes the index from Today.
 */
#include "menus/upgrades/UpgradeMarcerMonitor.h"

#include "core/events/Handler.h"
#include "data/Game.h"
#include "data/Today.h"
#include "menus/selection/ScrollingMenu.h"
#include "menus/upgrades/UpgradeOffer.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(UpgradeMarcerMonitor) {
  type.Field("_mark", &UpgradeMarcerMonitor::_mark)
      .Field("_scrollMenu", &UpgradeMarcerMonitor::_scrollMenu)
      .Step("Change", &UpgradeMarcerMonitor::Change);
}

void UpgradeMarcerMonitor::Awake() {
  if (_scrollMenu) _listener = _scrollMenu->onChangeScroll.AddListener([this](int index) { Change(index); });
  Game::EventMoneyChange.Subscribe(Core::Handler(this, &UpgradeMarcerMonitor::OnMoneyChange));
}

void UpgradeMarcerMonitor::OnDestroy() {
  if (_scrollMenu) _scrollMenu->onChangeScroll.RemoveListener(_listener);
  Game::EventMoneyChange.Unsubscribe(Core::Handler(this, &UpgradeMarcerMonitor::OnMoneyChange));
}

void UpgradeMarcerMonitor::OnMoneyChange() {
  // A negative index means no café to check, and the mark stays as it is.
  if (Today::MenuRestaurant() >= 0) Change(Today::MenuRestaurant());
}

void UpgradeMarcerMonitor::Change(int index) {
  if (_mark) _mark->SetActive(HasUpgradeToBuy(index));
}

bool UpgradeMarcerMonitor::HasUpgradeToBuy(int index) {
  const auto& records = Game::Player().Restaurants;
  // A café without a player record has no upgrade levels to go through, so the mark goes off.
  if (index < 0 || index >= static_cast<int>(records.size())) return false;
  const RestaurantData& cafe = records[static_cast<std::size_t>(index)];
  for (const auto& [key, level] : cafe.Levels) {
    const std::optional<UpgradeOffer> offer = UpgradeOffer::Find(index, key, level);
    if (!offer) continue;
    if (offer->Config().AcsessLevel() > cafe.Level) return false;
    // An upgrade with no further level has nothing to sell, so the search moves on.
    if (!offer->HasNext()) continue;
    if (offer->Affordable(Game::Player().Money)) return true;
  }
  return false;
}

/*
 * Joins a café's configured upgrade item with the level in the player's record, and answers what
 * the next level costs and whether a balance covers it. Find is the way in: it turns away unknown
 * cafés, unknown keys and items without levels, so the private constructor has at least one level
 * to clamp to. NextPrice does the checking of prices, and Affordable and Charge both go through
 * it, so they agree on which prices count. An offer points into the game's configuration and must
 * not outlive it.
 */
#include "menus/upgrades/UpgradeOffer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "data/Game.h"
#include "platform/Log.h"
#include "platform/ResetHooks.h"

namespace {

// The hook is registered once, by the initialiser of a static on the first call; clearing the set
// on a reset lets the same lines be logged again.
std::set<std::string>& Told() {
  static std::set<std::string> told;
  static const bool hooked = (engine::AddResetHook([] { told.clear(); }), true);
  (void)hooked;
  return told;
}

bool FirstTime(const std::string& line) { return Told().insert(line).second; }

std::string Number(float value) {
  if (std::isnan(value)) return "not a number";
  std::string text = std::to_string(value);
  // to_string writes six decimals: 99.5 comes as "99.500000" and is cut to "99.5". For 100 the cut
  // stops at the point, which goes next, so the zeros of the whole part survive.
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// A price amount a balance can pay: a finite number from 0 to the largest balance.
bool Usable(float amount) {
  return std::isfinite(amount) && amount >= 0.f &&
         amount <= static_cast<float>(std::numeric_limits<uint32_t>::max());
}

}  // namespace

void OnceLog(const std::string& line) {
  if (FirstTime(line)) engine::Log::Error(line);
}

std::optional<UpgradeOffer> UpgradeOffer::Find(int cafe, const std::string& key, int storedLevel) {
  const auto& cafes = Game::Config().Restaurants;
  if (cafe < 0 || cafe >= static_cast<int>(cafes.size())) return std::nullopt;
  const UpgradeConfig* config = nullptr;
  if (!cafes[static_cast<std::size_t>(cafe)].TryFindUpgrade(key, config)) {
    OnceLog("Upgrade Window - Refresh View List: nkt exist key '" + key + "'");
    return std::nullopt;
  }
  if (config->Count() == 0) {
    OnceLog("Upgrade Window: '" + key + "' has no levels configured; it is not shown.");
    return std::nullopt;
  }
  return UpgradeOffer(*config, storedLevel);
}

// The clamp needs an upper bound of at least 0, which holds because Find refuses a Count of 0.
UpgradeOffer::UpgradeOffer(const UpgradeConfig& config, int storedLevel)
    : _config(&config), _storedLevel(storedLevel), _level(std::clamp(storedLevel, 0, config.Count() - 1)) {
  if (_level == storedLevel) return;
  const std::string line = "Upgrade Window: '" + Key() + "' has level " + std::to_string(storedLevel) +
                           " in the player's record, outside its levels 0 to " +
                           std::to_string(config.Count() - 1) + "; it counts as level " +
                           std::to_string(_level) + ".";
  if (FirstTime(line)) engine::Log::Warning(line);
}

const UpgradeLevelConfig& UpgradeOffer::NextOrCurrent() const {
  return HasNext() ? _config->Levels[static_cast<std::size_t>(_level + 1)] : Current();
}

std::optional<NextPriceValue> UpgradeOffer::NextPrice() const {
  if (!HasNext()) return std::nullopt;
  NextPriceValue price;
  // The price of the next level is kept in the record of the current one. Both amounts must be
  // present, even when one is 0, and only the first fault found is named in the log.
  const bool hasCoins = Current().TryGetPrice("Coins", price.Coins);
  const bool hasCrystals = Current().TryGetPrice("Crystals", price.Crystals);
  std::string fault;
  if (!hasCoins) fault = "Coins missing";
  else if (!Usable(price.Coins)) fault = "Coins = " + Number(price.Coins);
  else if (!hasCrystals) fault = "Crystals missing";
  else if (!Usable(price.Crystals)) fault = "Crystals = " + Number(price.Crystals);
  if (fault.empty()) return price;
  OnceLog("Upgrade Window: '" + Key() + "' level " + std::to_string(_level) +
          ": the price of the next level is not usable (" + fault + "); it cannot be bought.");
  return std::nullopt;
}

bool UpgradeOffer::Affordable(const Money& balance) const {
  const std::optional<NextPriceValue> price = NextPrice();
  return price && price->Coins <= static_cast<float>(balance.Coins) &&
         price->Crystals <= static_cast<float>(balance.Crystals);
}

Money UpgradeOffer::Charge() const {
  const std::optional<NextPriceValue> price = NextPrice();
  if (!price) return {};
  return {static_cast<uint32_t>(price->Coins), static_cast<uint32_t>(price->Crystals)};
}

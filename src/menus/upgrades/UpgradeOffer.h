#pragma once
// UpgradeOffer: one upgrade item of one café as the upgrade window, the menu's badge and the
// balance bot see it: its configuration, the player's level of it and the price of the next one.
//
//   UpgradeOffer::Find(cafe, key, storedLevel)  the offer; none when café `cafe` does not
//                 configure `key` ("Upgrade Window - Refresh View List: nkt exist key 'Key'") or
//                 configures it without levels ("Upgrade Window: 'Key' has no levels configured;
//                 it is not shown."), each an error line once.
//   level         the stored level, kept within the configured levels: a stored level outside
//                 them logs one warning per item and value ("Upgrade Window: 'Griddle' has level
//                 7 in the player's record, outside its levels 0 to 3; it counts as level 3.")
//                 and counts as the nearest configured one.
//   HasNext()     a next level exists.
//   NextPrice()   the price of the next level ("Coins" and "Crystals" of PriceNext), as
//                 configured; none when there is no next level, or when a price is missing,
//                 negative, not a number or beyond what a balance can hold (one error line per
//                 item and level: "Upgrade Window: 'Griddle' level 1: the price of the next level
//                 is not usable (Coins = -5); it cannot be bought.").
//   Affordable(balance)  a next level exists, its price is usable and each amount is at most the
//                 balance's (compared as numbers, so a price of 99.5 coins needs 100).
//   Charge()      what buying takes from the balance: each amount of NextPrice truncated to a
//                 whole number (zero when there is none).
//
// OnceLog(line) writes an error line the first time it is asked for in the process (until the
// next reset), so a fault found on every refresh is reported once.
#include <optional>
#include <string>

#include "data/Money.h"
#include "data/config/UpgradeConfig.h"

struct NextPriceValue {
  float Coins = 0.f;
  float Crystals = 0.f;
};

class UpgradeOffer {
 public:
  static std::optional<UpgradeOffer> Find(int cafe, const std::string& key, int storedLevel);

  const std::string& Key() const { return _config->UpgradeItem(); }
  const UpgradeConfig& Config() const { return *_config; }
  int Level() const { return _level; }
  int StoredLevel() const { return _storedLevel; }
  const UpgradeLevelConfig& Current() const { return _config->Levels[static_cast<std::size_t>(_level)]; }
  // The next level's record, or the current one at the last level.
  const UpgradeLevelConfig& NextOrCurrent() const;

  bool HasNext() const { return _level + 1 < _config->Count(); }
  std::optional<NextPriceValue> NextPrice() const;
  bool Affordable(const Money& balance) const;
  Money Charge() const;

 private:
  UpgradeOffer(const UpgradeConfig& config, int storedLevel);

  const UpgradeConfig* _config;
  int _storedLevel;
  int _level;
};

void OnceLog(const std::string& line);

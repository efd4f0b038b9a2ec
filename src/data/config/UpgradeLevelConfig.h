#pragma once
// One level of an upgradable item: the numbers it gives the item, the price of the next level,
// the pictures it shows and the flags the upgrade window reads.
//
// Keys used by the game: Values "CountUnits", "TimeCooking", "TimeBurn", "Cost", "MoodChange";
// PriceNext "Coins", "Crystals"; Sprites "UpgradeView", "MixerLiquid" and item-specific keys;
// Marks: names of scene objects of the upgrade window.
#include <string>

#include "data/SerializableDictionary.h"
#include "platform/Sprite.h"

struct UpgradeLevelConfig {
  SerializableDictionary<std::string, float> Values;
  SerializableDictionary<std::string, float> PriceNext;
  SerializableDictionary<std::string, engine::SpritePtr> Sprites;
  SerializableDictionary<std::string, bool> Marks;

  // Each looks the key up in its map; a missing key gives false and the type's empty value.
  bool TryGetValue(const std::string& key, float& value) const;
  bool TryGetPrice(const std::string& key, float& value) const;
  bool TryGetSprites(const std::string& key, engine::SpritePtr& value) const;
  // The flag stored under the key; false when there is none.
  bool TryGetMark(const std::string& key) const;
};

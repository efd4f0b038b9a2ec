/*
 * Loads the configuration in two stages, parsing the text and then reading its fields, and reports
 * how far it got.
 */
#include "data/config/ConfigGame.h"

#include "data/config/AuthoredJson.h"
#include "data/config/ConfigReader.h"

ConfigLoad LoadConfigGameAsset(ConfigGame& out) {
  // Values from an earlier load must not survive a failed one.
  out = ConfigGame{};
  const std::optional<ConfigJson> json = LoadAuthoredJson("Game");
  if (!json) return ConfigLoad::Unreadable;
  return ReadConfigGame(*json, out) ? ConfigLoad::Clean : ConfigLoad::WithFaults;
}

bool LoadConfigGame(ConfigGame& out) { return LoadConfigGameAsset(out) == ConfigLoad::Clean; }

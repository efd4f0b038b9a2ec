#pragma once
// The settings of a working day at one café level.
#include <vector>

#include "data/config/ConfigHero.h"
#include "data/config/ConfigLevelNPC.h"
#include "data/config/ConfigRechargeable.h"
#include "data/config/ConfigVipNPC.h"

struct ConfigLevel {
  float DayTime = 0.f;  // seconds of the customer-arrival phase
  int BinCost = 0;      // coins charged for each food thrown away
  ConfigHero Client;
  ConfigHero Vip;
  // Special visitors allowed on the level; a type without an entry does not appear, and only the
  // first entry of a type counts.
  std::vector<ConfigLevelNPC> NPCS;
  std::vector<ConfigRechargeable> Rechargeables;
  ConfigVipNPC VIPSpawn;
};

/*
 * Upgrades older progress records and tracks the stored version number that decides whether the
 * upgrade runs.
 */
#include "data/PatchSystem.h"

#include "data/Game.h"
#include "platform/Prefs.h"

void PatchUpgrades::Patch(PlayerData& savedData) const {
  // A missing version reads as 0, so such a record is patched.
  if (PatchSystem::LastPatch() > 2) return;
  for (auto& restaurant : savedData.Restaurants) {
    if (restaurant.Levels.Count() < 1) continue;
    // The entries are copied out first, because Clear wipes the map they come from.
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& [key, value] : restaurant.Levels) entries.emplace_back(key, value);
    restaurant.Levels.Clear();
    for (const auto& [key, value] : entries)
      if (!restaurant.Levels.ContainsKey(key)) restaurant.Levels.Add(key, value);
  }
}

int PatchSystem::LastPatch() { return engine::Prefs::GetInt(PATH_VERSION, 0); }

void PatchSystem::LastPatch(int value) {
  engine::Prefs::SetInt(PATH_VERSION, value);
  engine::Prefs::Save();
}

bool PatchSystem::IsNeedPatch() { return LastPatch() != CURRENT_PATCH; }

void PatchSystem::SaveLastPatch() { LastPatch(CURRENT_PATCH); }

void PatchSystem::Ini() {
  // Without a stored record there is nothing old to repair, so the current version is stored
  // straight away.
  if (!engine::Prefs::HasKey(Game::PlayerDataKey)) SaveLastPatch();
}

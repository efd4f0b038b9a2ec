/*
 * Joins the player's stored level of an item with the configuration of the café being played.
 * CurrentLevel refuses when either is missing or out of step, while StationLevel falls back to a
 * usable record so that a station can keep working. Both find the item through FindConfigured.
 */
#include "data/upgrades/UpgradeLevels.h"

#include <set>

#include "data/Game.h"
#include "data/Today.h"
#include "data/progress/RestaurantData.h"
#include "platform/Log.h"
#include "platform/ResetHooks.h"

namespace Upgrades {
namespace {

const UpgradeConfig* FindConfigured(const std::string& type) {
  const auto& cafes = Game::Config().Restaurants;
  const auto index = static_cast<size_t>(Today::Restaurant());
  const UpgradeConfig* config = nullptr;
  // The bounds check comes first because the café index goes straight into the list; otherwise the
  // result stays null.
  if (index < cafes.size()) cafes[index].TryFindUpgrade(type, config);
  return config;
}

}  // namespace

// `data` supplies only the level; the configuration is always that of the café being played, so
// both must belong to the same café.
bool CurrentLevel(const RestaurantData& data, const std::string& type, UpgradeLevelConfig& result) {
  result = UpgradeLevelConfig{};
  const UpgradeConfig* config = FindConfigured(type);
  if (config == nullptr) {
    engine::Log::Error(type + ": level not find in config.");
    return false;
  }
  int level = 0;
  if (!data.Levels.TryGetValue(type, level)) {
    engine::Log::Error(type + ": level not find in player.");
    return false;
  }
  // With three configured levels, 0 to 2 pass and 3 is refused.
  if (level < 0 || level >= config->Count()) {
    engine::Log::Error(type + ": config not have player level.");
    return false;
  }
  result = config->Levels[static_cast<size_t>(level)];
  return true;
}

std::optional<UpgradeLevelConfig> StationLevel(const std::string& type) {
  const UpgradeConfig* config = FindConfigured(type);
  if (config == nullptr) {
    engine::Log::Error(type + ": level not find in config.");
    return std::nullopt;
  }
  int level = 0;
  if (!Today::CurrentRestaurant().Levels.TryGetValue(type, level)) {
    engine::Log::Error(type + ": level not find in player.");
    level = 0;
  }
  return config->Item(level);
}

void NotConfigured(const std::string& type) {
  static std::set<std::string> told;
  // Static initialisation registers the hook just once, at the first call; running it empties the
  // set, so each key can warn again.
  static const bool hooked = (engine::AddResetHook([] { told.clear(); }), true);
  (void)hooked;
  if (told.insert(type).second)
    engine::Log::Warning(type + ": not configured, the station is out of service.");
}

}  // namespace Upgrades

bool RestaurantData::GetCurrentLevel(const std::string& _type, UpgradeLevelConfig& _result) const {
  return Upgrades::CurrentLevel(*this, _type, _result);
}

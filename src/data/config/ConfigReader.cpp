/*
 * Gives each configuration record a named reader that forwards to the ReadValue overload chosen by
 * the type of `out`. For these records that is the table-driven template, which passes the same
 * context down into nested lists and records, so one context collects the faults of the whole
 * tree. The result compares error counts before and after the call: a context that arrives with
 * two errors and leaves with two still gives true.
 */
#include "data/config/ConfigReader.h"

#include "data/config/ConfigFields.h"

// The context lives only for this call, so the caller learns of errors through the result alone;
// warnings do not make it false.
bool ReadConfigGame(const ConfigJson& json, ConfigGame& out) {
  ConfigReadContext context("Game");
  return ReadConfigGame(json, out, context);
}

// Fields absent from the JSON keep whatever `out` already holds, so a reused record lets old
// values show through.
bool ReadConfigGame(const ConfigJson& json, ConfigGame& out, ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadRestaurantConfig(const ConfigJson& json, RestaurantConfig& out,
                          ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadConfigLevel(const ConfigJson& json, ConfigLevel& out, ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadConfigHero(const ConfigJson& json, ConfigHero& out, ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadConfigLevelNPC(const ConfigJson& json, ConfigLevelNPC& out, ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadConfigVipNPC(const ConfigJson& json, ConfigVipNPC& out, ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadConfigRechargeable(const ConfigJson& json, ConfigRechargeable& out,
                            ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadFoodAccessDay(const ConfigJson& json, FoodAccessDay& out, ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadDayBonus(const ConfigJson& json, DayBonus& out, ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadUpgradeConfig(const ConfigJson& json, UpgradeConfig& out, ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadUpgradeLevelConfig(const ConfigJson& json, UpgradeLevelConfig& out,
                            ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadAchievementConfig(const ConfigJson& json, AchievementConfig& out,
                           ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

bool ReadAchievementConfigLevel(const ConfigJson& json, AchievementConfigLevel& out,
                                ConfigReadContext& context) {
  return ReadValue(json, out, context);
}

#pragma once
// Reading the configuration records from JSON, field names exactly as the records name them.
//
// The readers never throw and never stop early. A missing field keeps the record's initial
// value. A field of the wrong kind logs one error line with the file, the JSON path and the fault,
// and keeps its initial value; a field the record does not have logs a warning with its path.
// Each reader returns true when it logged no error.
//
// ReadConfigGame without a context reads a whole "Game" asset. The others take the context of
// the document they sit in, so their log lines name that file and path:
//
//   ConfigReadContext context("PlayerData", "Restaurants[0].Achievements[2]._config");
//   ReadAchievementConfig(json, config, context);
#include "data/config/ConfigGame.h"
#include "data/config/ConfigReadContext.h"
#include "data/config/ConfigValueReaders.h"

bool ReadConfigGame(const ConfigJson& json, ConfigGame& out);
bool ReadConfigGame(const ConfigJson& json, ConfigGame& out, ConfigReadContext& context);
bool ReadRestaurantConfig(const ConfigJson& json, RestaurantConfig& out,
                          ConfigReadContext& context);
bool ReadConfigLevel(const ConfigJson& json, ConfigLevel& out, ConfigReadContext& context);
bool ReadConfigHero(const ConfigJson& json, ConfigHero& out, ConfigReadContext& context);
bool ReadConfigLevelNPC(const ConfigJson& json, ConfigLevelNPC& out, ConfigReadContext& context);
bool ReadConfigVipNPC(const ConfigJson& json, ConfigVipNPC& out, ConfigReadContext& context);
bool ReadConfigRechargeable(const ConfigJson& json, ConfigRechargeable& out,
                            ConfigReadContext& context);
bool ReadFoodAccessDay(const ConfigJson& json, FoodAccessDay& out, ConfigReadContext& context);
bool ReadDayBonus(const ConfigJson& json, DayBonus& out, ConfigReadContext& context);
bool ReadUpgradeConfig(const ConfigJson& json, UpgradeConfig& out, ConfigReadContext& context);
bool ReadUpgradeLevelConfig(const ConfigJson& json, UpgradeLevelConfig& out,
                            ConfigReadContext& context);
bool ReadAchievementConfig(const ConfigJson& json, AchievementConfig& out,
                           ConfigReadContext& context);
bool ReadAchievementConfigLevel(const ConfigJson& json, AchievementConfigLevel& out,
                                ConfigReadContext& context);

/*
 * Turns a parsed configuration document into the game's records by pairing JSON keys with the
 * members that receive them. The named readers run their field lists through ReadRecord. A member
 * that is itself a record, or a list of them, comes back in through the ReadValue overload for its
 * type, which hands it to that record's named reader, so one call walks down the whole tree. The
 * same context goes along, carrying the path for the log lines and the error count that decides
 * the results. A false result still leaves the usable values in `out`.
 */
#include "data/config/ConfigReader.h"

#include <string>

// The records as field kinds, so that lists of records read through the list reader.
bool ReadValue(const ConfigJson& j, RestaurantConfig& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, ConfigLevel& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, ConfigHero& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, ConfigLevelNPC& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, ConfigVipNPC& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, ConfigRechargeable& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, FoodAccessDay& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, DayBonus& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, UpgradeConfig& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, UpgradeLevelConfig& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, AchievementConfig& v, ConfigReadContext& c);
bool ReadValue(const ConfigJson& j, AchievementConfigLevel& v, ConfigReadContext& c);

namespace {

// Runs `readFields` on a RecordReader over `json` and reports whether no error was logged.
template <class ReadFields>
bool ReadRecord(const ConfigJson& json, ConfigReadContext& context, ReadFields readFields) {
  // The context is shared with the records around this one and its count is never reset, so the
  // result has to come from the difference. If a level's Client logs the first error, the count
  // goes from 0 to 1 and Client returns false. A faultless Vip read next starts and ends at 1 and
  // returns true, while the level itself started at 0 and returns false.
  const int errors = context.ErrorCount();
  RecordReader fields(json, context);
  readFields(fields);
  // Has to follow readFields, because only then have all of the record's own field names been
  // asked for.
  fields.WarnUnknownFields();
  // Errors of nested records are included, since they raise the same count. Warnings have a count
  // of their own, so an unknown field alone does not make the result false.
  return context.ErrorCount() == errors;
}

}  // namespace

// Starts with an empty path, so logged paths begin at the top-level fields. The context ends with
// this call; a caller that needs the number of errors or warnings must use the overload that takes
// one.
bool ReadConfigGame(const ConfigJson& json, ConfigGame& out) {
  ConfigReadContext context("Game");
  return ReadConfigGame(json, out, context);
}

// Does not reset `out` first: a field absent from the JSON keeps whatever the caller left there,
// which is why LoadConfigGame assigns a fresh ConfigGame before calling. The fields are read in
// the order listed here, whatever their order in the JSON, and errors are logged in that order.
bool ReadConfigGame(const ConfigJson& json, ConfigGame& out, ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("LastAvailableRestaurant", out.LastAvailableRestaurant);
    f.Field("Restaurants", out.Restaurants);
    f.Field("Bonuses", out.Bonuses);
  });
}

bool ReadRestaurantConfig(const ConfigJson& json, RestaurantConfig& out,
                          ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("RestaurantNameKey", out.RestaurantNameKey);
    f.Field("RestaurantSceneKey", out.RestaurantSceneKey);
    f.Field("Price", out.Price);
    f.Field("levelCondition", out.levelCondition);
    f.Field("FoodAccessDays", out.FoodAccessDays);
    // Three records have a "Levels" field. The element type of the member, not the key, picks the
    // reader: ConfigLevel here, UpgradeLevelConfig in an upgrade and AchievementConfigLevel in an
    // achievement.
    f.Field("Levels", out.Levels);
    f.Field("Achievements", out.Achievements);
    f.Field("Upgrades", out.Upgrades);
  });
}

bool ReadConfigLevel(const ConfigJson& json, ConfigLevel& out, ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("DayTime", out.DayTime);
    f.Field("BinCost", out.BinCost);
    // Client and Vip share one record type and one reader; only the path in the log lines tells
    // their faults apart.
    f.Field("Client", out.Client);
    f.Field("Vip", out.Vip);
    f.Field("NPCS", out.NPCS);
    f.Field("Rechargeables", out.Rechargeables);
    f.Field("VIPSpawn", out.VIPSpawn);
  });
}

bool ReadConfigHero(const ConfigJson& json, ConfigHero& out, ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("CoinsPerFood", out.CoinsPerFood);
    f.Field("MinDeley", out.MinDeley);
    f.Field("MaxDeley", out.MaxDeley);
    f.Field("MinOrderSize", out.MinOrderSize);
    f.Field("MaxOrderSize", out.MaxOrderSize);
    f.Field("StartMoodMin", out.StartMoodMin);
    f.Field("StartMoodMax", out.StartMoodMax);
    f.Field("MinTips", out.MinTips);
    f.Field("MaxTips", out.MaxTips);
    f.Field("FirstF", out.FirstF);
    f.Field("SecondF", out.SecondF);
    f.Field("HeroWaitTime", out.HeroWaitTime);
    f.Field("PayWait", out.PayWait);
  });
}

bool ReadConfigLevelNPC(const ConfigJson& json, ConfigLevelNPC& out, ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("Type", out.Type);
    f.Field("MinTime", out.MinTime);
    f.Field("MaxTime", out.MaxTime);
    f.Field("MaxCount", out.MaxCount);
    f.Field("StartSpawnChanse", out.StartSpawnChanse);
    f.Field("EndSpawnChanse", out.EndSpawnChanse);
    f.Field("MoodChange", out.MoodChange);
    f.Field("StartLeftTime", out.StartLeftTime);
    f.Field("EndLeftTime", out.EndLeftTime);
  });
}

bool ReadConfigVipNPC(const ConfigJson& json, ConfigVipNPC& out, ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("StartSpawnChanse", out.StartSpawnChanse);
    f.Field("EndSpawnChanse", out.EndSpawnChanse);
    f.Field("MaxCount", out.MaxCount);
    f.Field("MoodChange", out.MoodChange);
  });
}

bool ReadConfigRechargeable(const ConfigJson& json, ConfigRechargeable& out,
                            ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("Type", out.Type);
    f.Field("MaxCount", out.MaxCount);
    f.Field("ReloadTime", out.ReloadTime);
    f.Field("Cost", out.Cost);
    f.Field("Price", out.Price);
  });
}

bool ReadFoodAccessDay(const ConfigJson& json, FoodAccessDay& out, ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("Food", out.Food);
    f.Field("Day", out.Day);
  });
}

bool ReadDayBonus(const ConfigJson& json, DayBonus& out, ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) { f.Field("Bonus", out.Bonus); });
}

// The first three values are reached through accessors and set through the constructor, so the
// fields are read into locals and the record is rebuilt from them. The locals start from the
// current contents of `out`, which keeps the rule that a missing or faulty field leaves its value
// unchanged.
bool ReadUpgradeConfig(const ConfigJson& json, UpgradeConfig& out, ConfigReadContext& context) {
  std::string upgradeItem = out.UpgradeItem();
  std::string itemNameLocalizeKey = out.ItemNameLocalizeKey();
  int acsessLevel = out.AcsessLevel();
  // Moved out to avoid copying the list; out.Levels must not be relied on until it is given back
  // below.
  std::vector<UpgradeLevelConfig> levels = std::move(out.Levels);
  const bool clean = ReadRecord(json, context, [&](RecordReader& f) {
    // The keys carry the leading underscore although the accessors do not.
    f.Field("_upgradeItem", upgradeItem);
    f.Field("_itemNameLocalizeKey", itemNameLocalizeKey);
    f.Field("_acsessLevel", acsessLevel);
    f.Field("Levels", levels);
  });
  // Done even when errors were logged, so the fields that could be read are kept. The assignment
  // replaces the whole record, including Levels, so the list may only be put back after it.
  out = UpgradeConfig(std::move(upgradeItem), std::move(itemNameLocalizeKey), acsessLevel);
  out.Levels = std::move(levels);
  return clean;
}

bool ReadUpgradeLevelConfig(const ConfigJson& json, UpgradeLevelConfig& out,
                            ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("Values", out.Values);
    f.Field("PriceNext", out.PriceNext);
    f.Field("Sprites", out.Sprites);
    f.Field("Marks", out.Marks);
  });
}

// Also serves achievements stored inside another document; the caller's context then supplies that
// file's name and the starting path.
bool ReadAchievementConfig(const ConfigJson& json, AchievementConfig& out,
                           ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("Levels", out.Levels);
    f.Field("Type", out.Type);
    f.Field("Event", out.Event);
    f.Field("Discription", out.Discription);
    f.Field("Image", out.Image);
    f.Field("_viewPath", out._viewPath);
    f.Field("_flameIco", out._flameIco);
  });
}

bool ReadAchievementConfigLevel(const ConfigJson& json, AchievementConfigLevel& out,
                                ConfigReadContext& context) {
  return ReadRecord(json, context, [&](RecordReader& f) {
    f.Field("Count", out.Count);
    f.Field("PriceType", out.PriceType);
    f.Field("PriceCount", out.PriceCount);
  });
}

// From here on, each overload only forwards to the named reader of its type and passes its result
// back. A new record type used as a field or list element needs a declaration at the top, a named
// reader and a forwarder here.
bool ReadValue(const ConfigJson& j, RestaurantConfig& v, ConfigReadContext& c) {
  return ReadRestaurantConfig(j, v, c);
}
bool ReadValue(const ConfigJson& j, ConfigLevel& v, ConfigReadContext& c) {
  return ReadConfigLevel(j, v, c);
}
bool ReadValue(const ConfigJson& j, ConfigHero& v, ConfigReadContext& c) {
  return ReadConfigHero(j, v, c);
}
bool ReadValue(const ConfigJson& j, ConfigLevelNPC& v, ConfigReadContext& c) {
  return ReadConfigLevelNPC(j, v, c);
}
bool ReadValue(const ConfigJson& j, ConfigVipNPC& v, ConfigReadContext& c) {
  return ReadConfigVipNPC(j, v, c);
}
bool ReadValue(const ConfigJson& j, ConfigRechargeable& v, ConfigReadContext& c) {
  return ReadConfigRechargeable(j, v, c);
}
bool ReadValue(const ConfigJson& j, FoodAccessDay& v, ConfigReadContext& c) {
  return ReadFoodAccessDay(j, v, c);
}
bool ReadValue(const ConfigJson& j, DayBonus& v, ConfigReadContext& c) {
  return ReadDayBonus(j, v, c);
}
bool ReadValue(const ConfigJson& j, UpgradeConfig& v, ConfigReadContext& c) {
  return ReadUpgradeConfig(j, v, c);
}
bool ReadValue(const ConfigJson& j, UpgradeLevelConfig& v, ConfigReadContext& c) {
  return ReadUpgradeLevelConfig(j, v, c);
}
bool ReadValue(const ConfigJson& j, AchievementConfig& v, ConfigReadContext& c) {
  return ReadAchievementConfig(j, v, c);
}
bool ReadValue(const ConfigJson& j, AchievementConfigLevel& v, ConfigReadContext& c) {
  return ReadAchievementConfigLevel(j, v, c);
}

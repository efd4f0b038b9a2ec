/*
 * Converts the progress record to and from its stored JSON text, trying the quick text functions
 * first and falling back to a JSON tree. Writing falls back when a text holds invalid UTF-8;
 * reading falls back on whatever the quick reader declines. The tree readers share one shape,
 * taking a value, its key path and a target, so they nest through Field and ReadArray while the
 * path grows with them. A fault anywhere below throws a ReadError carrying that path, and
 * PlayerDataFromJson turns it into a false result with a message.
 */
#include "data/progress/PlayerJson.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "data/progress/PlayerText.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

using json = nlohmann::ordered_json;

// ---- writing ---------------------------------------------------------------------------------

// Floats are written in their shortest form (0.95, not 0.949999988079071).
json FloatJson(float value) {
  // The shortest decimal is read back as a double so that the tree holds 0.95 itself. A non-finite
  // value passes through as "inf" or "nan" and stays non-finite, which the library's dump then
  // writes as null.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

template <class E>
json EnumJson(E value) {
  // The stored number is the enumerator's value, so renumbering an enum changes what existing
  // saves mean.
  return static_cast<int>(value);
}

json FloatsJson(const std::vector<float>& values) {
  // Starting from an explicit array makes an empty list come out as []; a default json value would
  // be null, which ReadArray refuses.
  json out = json::array();
  for (float v : values) out.push_back(FloatJson(v));
  return out;
}

json BalansJson(const BalansData& balans) {
  json out = json::object();
  // The ordered tree keeps members in the order they are assigned, so the order of these lines is
  // the order in the text.
  out["LastCosts"] = FloatsJson(balans.LastCosts);
  out["delta"] = FloatJson(balans.delta);
  out["pow"] = balans.pow;
  return out;
}

json AchievementConfigJson(const AchievementConfig& config) {
  json levels = json::array();
  for (const auto& level : config.Levels) {
    json l = json::object();
    l["Count"] = level.Count;
    l["PriceType"] = EnumJson(level.PriceType);
    l["PriceCount"] = level.PriceCount;
    // Moving hands the finished object over without copying its members.
    levels.push_back(std::move(l));
  }
  json out = json::object();
  out["Levels"] = std::move(levels);
  out["Type"] = EnumJson(config.Type);
  out["Event"] = EnumJson(config.Event);
  out["Discription"] = config.Discription;
  // A picture is stored by its name only, with "" standing for no picture; ReadAchievementConfig
  // turns the name back into a sprite.
  out["Image"] = config.Image ? config.Image->name : std::string();
  out["_viewPath"] = config._viewPath;
  out["_flameIco"] = config._flameIco;
  return out;
}

// The nested lists are built first and then moved in, so the order of members in the text is set
// only by the assignments to out at the end.
json RestaurantJson(const RestaurantData& restaurant) {
  json recharge = json::array();
  for (const auto& status : restaurant.Recharge) {
    json r = json::object();
    r["Ingredient"] = EnumJson(status.Ingredient);
    r["Count"] = status.Count;
    recharge.push_back(std::move(r));
  }
  json achievements = json::array();
  for (const auto& date : restaurant.Achievements) {
    json a = json::object();
    // The whole configuration is stored beside the counters, so reading an achievement back takes
    // both from the save.
    a["_config"] = AchievementConfigJson(date._config);
    a["_level"] = date._level;
    a["_counter"] = date._counter;
    a["_countDo"] = date._countDo;
    achievements.push_back(std::move(a));
  }
  json out = json::object();
  out["IsOpen"] = restaurant.IsOpen;
  out["DayNumber"] = restaurant.DayNumber;
  out["Level"] = restaurant.Level;
  out["Coints"] = restaurant.Coints;
  out["Recharge"] = std::move(recharge);
  // The map supplies its own stored form, and ReadRestaurant hands that form back to the same
  // class.
  out["Levels"] = restaurant.Levels.ToJson();
  out["Achievements"] = std::move(achievements);
  out["CatTutorial"] = restaurant.CatTutorial;
  out["TutorialDay"] = restaurant.TutorialDay;
  return out;
}

json TutorialJson(const TutorialData& tutorial) {
  json food = json::array();
  // Enum lists are stored as arrays of numbers, with order and repeats kept.
  for (auto i : tutorial.TutorialFood) food.push_back(EnumJson(i));
  json types = json::array();
  for (auto t : tutorial.TutorialFoodType) types.push_back(EnumJson(t));
  json out = json::object();
  out["TutorialDay"] = tutorial.TutorialDay;
  out["TutorialDays"] = tutorial.TutorialDays;
  out["CatTutorials"] = tutorial.CatTutorials;
  out["TutorialFood"] = std::move(food);
  out["TutorialFoodType"] = std::move(types);
  out["TutorialAchievement"] = tutorial.TutorialAchievement;
  out["TutorialUpgrade"] = tutorial.TutorialUpgrade;
  return out;
}

// ---- reading ---------------------------------------------------------------------------------

struct ReadError {
  // Already holds the key path and the fault, so it can be handed to the caller unchanged.
  std::string text;
};

// Leaves by exception because the readers are nested lambdas without return values; the throw
// unwinds them all at once, and code after a failed check can rely on the check having passed.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw ReadError{path + ": " + what};
}

// Needed before Field is used, so that a value of the wrong kind is reported as a fault instead of
// looking like an object with no known keys.
void ExpectObject(const json& j, const std::string& path) {
  if (!j.is_object()) Fail(path, "expected an object");
}

// Calls read(value, path) when the object holds the key; missing keys keep their values.
template <class Read>
void Field(const json& object, const char* key, const std::string& path, Read&& read) {
  auto it = object.find(key);
  if (it == object.end()) return;
  // At the top level the path is empty and the key stands alone, giving "Money"; one level down
  // the same line gives "Money.Coins".
  read(*it, path.empty() ? std::string(key) : path + "." + key);
}

void ReadBool(const json& j, const std::string& path, bool& out) {
  // Numbers and texts are not converted, so 0 or "true" is a fault.
  if (!j.is_boolean()) Fail(path, "expected true or false");
  out = j.get<bool>();
}

void ReadInt(const json& j, const std::string& path, int& out) {
  // The library answers true here for both its signed and its unsigned kind, but not for a number
  // written with a fraction, so 3.0 is refused.
  if (!j.is_number_integer()) Fail(path, "expected a whole number");
  const auto value = j.get<int64_t>();
  // Unsigned values must be compared as unsigned: 18446744073709551615 read as int64_t becomes -1,
  // which would pass the range check below.
  if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
    Fail(path, "number out of range");
  // Catches signed values outside the range of int, such as -3000000000.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    Fail(path, "number out of range");
  out = static_cast<int>(value);
}

void ReadUint(const json& j, const std::string& path, uint32_t& out) {
  if (!j.is_number_integer()) Fail(path, "expected a whole number");
  // A negative number would wrap to a huge unsigned one and be refused below anyway; testing it
  // first gives the message that fits. A non-negative number of the signed kind, as a tree built
  // in code may hold, goes through.
  if (!j.is_number_unsigned() && j.get<int64_t>() < 0) Fail(path, "expected a number >= 0");
  if (j.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) Fail(path, "number out of range");
  out = static_cast<uint32_t>(j.get<uint64_t>());
}

// The writer stores a non-finite float as null; it reads back as NaN rather than making the
// whole record unreadable.
void ReadFloat(const json& j, const std::string& path, float& out) {
  if (j.is_null()) {
    out = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  if (!j.is_number()) Fail(path, "expected a number");
  // Whole numbers are accepted as well. A stored 0.95 narrows to the float nearest it, which is
  // the 0.95f that was written.
  out = j.get<float>();
}

// A missing text is stored as "" and may come back as null.
void ReadString(const json& j, const std::string& path, std::string& out) {
  if (j.is_null()) {
    out.clear();
    return;
  }
  if (!j.is_string()) Fail(path, "expected a text");
  out = j.get<std::string>();
}

template <class E>
void ReadEnum(const json& j, const std::string& path, E& out) {
  int value = 0;
  // Reads into a local int first, so the enum is assigned only after the number has passed the
  // checks of ReadInt.
  ReadInt(j, path, value);
  out = static_cast<E>(value);
}

// Each element starts from a freshly constructed value and is overwritten by its text.
template <class T, class ReadElement>
void ReadArray(const json& j, const std::string& path, std::vector<T>& out, ReadElement&& read) {
  if (!j.is_array()) Fail(path, "expected an array");
  // Elements gather in a separate vector, so a fault in one of them leaves the old list whole, and
  // a successful read replaces the list instead of adding to it.
  std::vector<T> values;
  values.reserve(j.size());
  // Counts by index because the path needs it: a bad count in the third recharge entry of the
  // first restaurant is reported at "Restaurants[0].Recharge[2].Count".
  for (size_t i = 0; i < j.size(); ++i) {
    // A local element also lets this work for lists of bool, since std::vector<bool> cannot hand
    // out a bool& to its elements. The braces make plain numbers and flags start at zero or false.
    T value{};
    read(j[i], path + "[" + std::to_string(i) + "]", value);
    values.push_back(std::move(value));
  }
  out = std::move(values);
}

void ReadBoolElement(const json& j, const std::string& path, bool& out) { ReadBool(j, path, out); }

// Has the same parameters as the other readers, so it serves both the single shared record and,
// passed by name, the elements of the per-café list.
void ReadBalans(const json& j, const std::string& path, BalansData& out) {
  ExpectObject(j, path);
  Field(j, "LastCosts", path, [&](const json& v, const std::string& p) {
    // ReadFloat runs for each element, so a null inside the list becomes NaN at its own position
    // and the list keeps its length.
    ReadArray(v, p, out.LastCosts, ReadFloat);
  });
  Field(j, "delta", path, [&](const json& v, const std::string& p) { ReadFloat(v, p, out.delta); });
  Field(j, "pow", path, [&](const json& v, const std::string& p) { ReadInt(v, p, out.pow); });
}

// Writes over the amounts already in the target, so when only one of the two is stored, the other
// stays as it was.
void ReadMoney(const json& j, const std::string& path, Money& out) {
  ExpectObject(j, path);
  Field(j, "Coins", path, [&](const json& v, const std::string& p) { ReadUint(v, p, out.Coins); });
  Field(j, "Crystals", path, [&](const json& v, const std::string& p) { ReadUint(v, p, out.Crystals); });
}

void ReadAchievementConfig(const json& j, const std::string& path, AchievementConfig& out) {
  ExpectObject(j, path);
  Field(j, "Levels", path, [&](const json& v, const std::string& p) {
    // The inner lambda receives its own value, path and target, so its faults name the level's
    // index as well as the member.
    ReadArray(v, p, out.Levels, [](const json& lj, const std::string& lp, AchievementConfigLevel& level) {
      ExpectObject(lj, lp);
      Field(lj, "Count", lp, [&](const json& x, const std::string& xp) { ReadInt(x, xp, level.Count); });
      Field(lj, "PriceType", lp, [&](const json& x, const std::string& xp) { ReadEnum(x, xp, level.PriceType); });
      Field(lj, "PriceCount", lp, [&](const json& x, const std::string& xp) { ReadInt(x, xp, level.PriceCount); });
    });
  });
  Field(j, "Type", path, [&](const json& v, const std::string& p) { ReadEnum(v, p, out.Type); });
  Field(j, "Event", path, [&](const json& v, const std::string& p) { ReadEnum(v, p, out.Event); });
  Field(j, "Discription", path, [&](const json& v, const std::string& p) { ReadString(v, p, out.Discription); });
  Field(j, "Image", path, [&](const json& v, const std::string& p) {
    // The name goes into a local because the record holds a sprite pointer, not the text.
    std::string name;
    ReadString(v, p, name);
    // An empty or null name clears the picture without a lookup. Other names are looked up at
    // once, even if a later part of the text then turns out to be faulty.
    out.Image = name.empty() ? nullptr : engine::Resources::LoadSprite(name);
  });
  Field(j, "_viewPath", path, [&](const json& v, const std::string& p) { ReadString(v, p, out._viewPath); });
  Field(j, "_flameIco", path, [&](const json& v, const std::string& p) { ReadBool(v, p, out._flameIco); });
}

// Absent counters keep the values AchievementDate is constructed with, since ReadArray hands in a
// new element.
void ReadAchievementDate(const json& j, const std::string& path, AchievementDate& out) {
  ExpectObject(j, path);
  Field(j, "_config", path, [&](const json& v, const std::string& p) { ReadAchievementConfig(v, p, out._config); });
  Field(j, "_level", path, [&](const json& v, const std::string& p) { ReadInt(v, p, out._level); });
  Field(j, "_counter", path, [&](const json& v, const std::string& p) { ReadInt(v, p, out._counter); });
  Field(j, "_countDo", path, [&](const json& v, const std::string& p) { ReadInt(v, p, out._countDo); });
}

void ReadRestaurant(const json& j, const std::string& path, RestaurantData& out) {
  ExpectObject(j, path);
  Field(j, "IsOpen", path, [&](const json& v, const std::string& p) { ReadBool(v, p, out.IsOpen); });
  Field(j, "DayNumber", path, [&](const json& v, const std::string& p) { ReadInt(v, p, out.DayNumber); });
  Field(j, "Level", path, [&](const json& v, const std::string& p) { ReadInt(v, p, out.Level); });
  Field(j, "Coints", path, [&](const json& v, const std::string& p) { ReadInt(v, p, out.Coints); });
  Field(j, "Recharge", path, [&](const json& v, const std::string& p) {
    ReadArray(v, p, out.Recharge, [](const json& rj, const std::string& rp, RechargeStatus& status) {
      // Runs for every entry, so one that is not an object fails the whole read; entries are not
      // skipped.
      ExpectObject(rj, rp);
      Field(rj, "Ingredient", rp, [&](const json& x, const std::string& xp) { ReadEnum(x, xp, status.Ingredient); });
      Field(rj, "Count", rp, [&](const json& x, const std::string& xp) { ReadInt(x, xp, status.Count); });
    });
  });
  Field(j, "Levels", path, [&](const json& v, const std::string& p) {
    using Levels = SerializableDictionary<std::string, int>;
    std::string error;
    // The map is read into a local and moved into the record only once it is complete, whether
    // read directly or rebuilt.
    Levels levels;
    if (!Levels::FromJson(v, levels, error)) {
      // Older saves may hold a key twice or chains that no longer match their keys. When the
      // entries themselves read, rebuild the map from them, the first stored entry of a key
      // winning, rather than losing the whole record.
      std::vector<std::pair<std::string, int>> entries;
      std::string shapeError;
      // When the entries cannot be read either, the first error is reported, as it tells why the
      // map itself was refused.
      if (!Levels::ReadStoredEntries(v, entries, shapeError)) Fail(p, error);
      engine::Log::Warning("PlayerData: " + p + ": " + error + "; rebuilt from its stored entries.");
      for (const auto& [key, value] : entries)
        if (!levels.ContainsKey(key)) levels.Add(key, value);
    }
    out.Levels = std::move(levels);
  });
  Field(j, "Achievements", path, [&](const json& v, const std::string& p) {
    ReadArray(v, p, out.Achievements, ReadAchievementDate);
  });
  Field(j, "CatTutorial", path, [&](const json& v, const std::string& p) { ReadBool(v, p, out.CatTutorial); });
  Field(j, "TutorialDay", path, [&](const json& v, const std::string& p) { ReadBool(v, p, out.TutorialDay); });
}

// Lists present in the text replace the current ones whole, while absent members keep what the
// target already holds.
void ReadTutorial(const json& j, const std::string& path, TutorialData& out) {
  ExpectObject(j, path);
  Field(j, "TutorialDay", path, [&](const json& v, const std::string& p) { ReadBool(v, p, out.TutorialDay); });
  Field(j, "TutorialDays", path, [&](const json& v, const std::string& p) { ReadArray(v, p, out.TutorialDays, ReadBoolElement); });
  Field(j, "CatTutorials", path, [&](const json& v, const std::string& p) { ReadArray(v, p, out.CatTutorials, ReadBoolElement); });
  Field(j, "TutorialFood", path, [&](const json& v, const std::string& p) {
    // Naming the enum picks the template instance to pass as the element reader, so an element
    // that is not a whole number fails with its index in the path.
    ReadArray(v, p, out.TutorialFood, ReadEnum<Ingredient>);
  });
  Field(j, "TutorialFoodType", path, [&](const json& v, const std::string& p) {
    ReadArray(v, p, out.TutorialFoodType, ReadEnum<FoodType>);
  });
  Field(j, "TutorialAchievement", path, [&](const json& v, const std::string& p) { ReadBool(v, p, out.TutorialAchievement); });
  Field(j, "TutorialUpgrade", path, [&](const json& v, const std::string& p) { ReadBool(v, p, out.TutorialUpgrade); });
}

void ReadPlayer(const json& j, PlayerData& out) {
  // Left empty so that top-level keys appear in messages without a prefix.
  const std::string path;
  // There is no key to name yet when the whole value has the wrong kind, so the record's name
  // stands in for the path.
  if (!j.is_object()) Fail("PlayerData", "expected an object");
  Field(j, "Restaurants", path, [&](const json& v, const std::string& p) { ReadArray(v, p, out.Restaurants, ReadRestaurant); });
  Field(j, "Money", path, [&](const json& v, const std::string& p) { ReadMoney(v, p, out.Money); });
  Field(j, "Tutorial", path, [&](const json& v, const std::string& p) { ReadTutorial(v, p, out.Tutorial); });
  Field(j, "LastSession", path, [&](const json& v, const std::string& p) { ReadString(v, p, out.LastSession); });
  Field(j, "Combo", path, [&](const json& v, const std::string& p) { ReadInt(v, p, out.Combo); });
  Field(j, "MusicOn", path, [&](const json& v, const std::string& p) { ReadBool(v, p, out.MusicOn); });
  Field(j, "Rate", path, [&](const json& v, const std::string& p) { ReadBool(v, p, out.Rate); });
  Field(j, "LastAchiviementGet", path, [&](const json& v, const std::string& p) { ReadString(v, p, out.LastAchiviementGet); });
  Field(j, "AdaptiveBalans", path, [&](const json& v, const std::string& p) { ReadBalans(v, p, out.AdaptiveBalans); });
  Field(j, "_adaptiveBalansPrersonal", path, [&](const json& v, const std::string& p) {
    ReadArray(v, p, out._adaptiveBalansPrersonal, ReadBalans);
  });
}

}  // namespace

// A member added here also needs a line in ReadPlayer and in the quick text functions, which must
// agree with this tree on names, order and values.
json PlayerDataToJson(const PlayerData& player) {
  json restaurants = json::array();
  for (const auto& r : player.Restaurants) restaurants.push_back(RestaurantJson(r));
  json money = json::object();
  money["Coins"] = player.Money.Coins;
  money["Crystals"] = player.Money.Crystals;
  json personal = json::array();
  for (const auto& b : player._adaptiveBalansPrersonal) personal.push_back(BalansJson(b));

  // The assignments below fix the top-level order of the text, starting with "Restaurants"; moving
  // the finished parts in avoids copying whole subtrees.
  json out = json::object();
  out["Restaurants"] = std::move(restaurants);
  out["Money"] = std::move(money);
  out["Tutorial"] = TutorialJson(player.Tutorial);
  out["LastSession"] = player.LastSession;
  out["Combo"] = player.Combo;
  out["MusicOn"] = player.MusicOn;
  out["Rate"] = player.Rate;
  out["LastAchiviementGet"] = player.LastAchiviementGet;
  out["AdaptiveBalans"] = BalansJson(player.AdaptiveBalans);
  out["_adaptiveBalansPrersonal"] = std::move(personal);
  return out;
}

std::string PlayerDataToText(const PlayerData& player) {
  std::string text;
  // A false result leaves the text unusable, so the fallback returns a new text built from the
  // record and ignores this one.
  if (WritePlayerText(player, text)) return text;
  // The JSON library refuses to write such a text; a save must not fail over one stray byte.
  engine::Log::Warning(
      "PlayerData: a text of the progress record is not valid UTF-8; its invalid bytes are saved as U+FFFD.");
  // An indent of -1 gives the compact form and false leaves non-ASCII characters unescaped, as in
  // the quick text; only the invalid bytes come out differently.
  return PlayerDataToJson(player).dump(-1, ' ', false, json::error_handler_t::replace);
}

bool PlayerDataFromJson(const json& j, PlayerData& player, std::string& error) {
  // Only ReadError is turned into a result here. Members read before the fault keep their new
  // values, and error is left alone on success.
  try {
    ReadPlayer(j, player);
    return true;
  } catch (const ReadError& e) {
    error = e.text;
    return false;
  }
}

bool PlayerDataFromText(const std::string& text, PlayerData& player, std::string& error) {
  // A refusal leaves the record untouched, so the tree reader starts from the same values. For
  // {"Combo":1.5} the quick reader gives up, the parse below succeeds, and ReadInt produces
  // "Combo: expected a whole number".
  if (ReadPlayerText(text, player)) return true;
  // The tree reader reads what the quick one leaves to it, and words every fault.
  json j;
  // Parsing has its own handler because the library throws its own exception type, which
  // PlayerDataFromJson does not catch.
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {  // also a number too large for a double (out_of_range)
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  return PlayerDataFromJson(j, player, error);
}

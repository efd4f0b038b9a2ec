// The stored text of the progress record, member by member in the order of PlayerDataToJson.
#include "data/progress/JsonWriter.h"
#include "data/progress/PlayerText.h"

namespace {

// Stores an enum as its integer value, so the enumerators' numbers are part of the saved format:
// moving or inserting one changes what already stored text stands for.
template <class E>
void Enum(JsonWriter& out, E value) {
  out.Int(static_cast<int>(value));
}

// An empty vector still gives an empty array, so the key written before this call is followed by a
// value.
void Floats(JsonWriter& out, const std::vector<float>& values) {
  out.BeginArray();
  for (float v : values) out.Float(v);
  out.EndArray();
}

void Balans(JsonWriter& out, const BalansData& balans) {
  out.BeginObject();
  out.Key("LastCosts");
  Floats(out, balans.LastCosts);
  out.Key("delta");
  out.Float(balans.delta);
  out.Key("pow");
  out.Int(balans.pow);
  out.EndObject();
}

// Writes the configuration out in full, not as a reference to it, so each achievement carries its
// own levels, texts and flags. The keys belong to the stored format in exactly this spelling;
// correcting one would change the text.
void AchievementConfigText(JsonWriter& out, const AchievementConfig& config) {
  out.BeginObject();
  out.Key("Levels");
  out.BeginArray();
  for (const auto& level : config.Levels) {
    out.BeginObject();
    out.Key("Count");
    out.Int(level.Count);
    out.Key("PriceType");
    Enum(out, level.PriceType);
    out.Key("PriceCount");
    out.Int(level.PriceCount);
    out.EndObject();
  }
  out.EndArray();
  out.Key("Type");
  Enum(out, config.Type);
  out.Key("Event");
  Enum(out, config.Event);
  out.Key("Discription");
  out.String(config.Discription);
  out.Key("Image");
  // The image is stored by its name. A null Image is not dereferenced: an empty view is passed
  // instead, and the key still gets its string.
  out.String(config.Image ? std::string_view(config.Image->name) : std::string_view());
  out.Key("_viewPath");
  out.String(config._viewPath);
  out.Key("_flameIco");
  out.Bool(config._flameIco);
  out.EndObject();
}

// Writes one element of the Restaurants array. The lists keep their vector order, and each loop
// closes its element's object before the next begins, so the nesting stays balanced for empty
// lists too.
void Restaurant(JsonWriter& out, const RestaurantData& restaurant) {
  out.BeginObject();
  out.Key("IsOpen");
  out.Bool(restaurant.IsOpen);
  out.Key("DayNumber");
  out.Int(restaurant.DayNumber);
  out.Key("Level");
  out.Int(restaurant.Level);
  out.Key("Coints");
  out.Int(restaurant.Coints);
  out.Key("Recharge");
  out.BeginArray();
  for (const auto& status : restaurant.Recharge) {
    out.BeginObject();
    out.Key("Ingredient");
    Enum(out, status.Ingredient);
    out.Key("Count");
    out.Int(status.Count);
    out.EndObject();
  }
  out.EndArray();
  out.Key("Levels");
  // The map's stored fields are its own; its tree is small beside the record.
  out.Value(restaurant.Levels.ToJson());
  out.Key("Achievements");
  out.BeginArray();
  for (const auto& date : restaurant.Achievements) {
    out.BeginObject();
    out.Key("_config");
    AchievementConfigText(out, date._config);
    out.Key("_level");
    out.Int(date._level);
    out.Key("_counter");
    out.Int(date._counter);
    out.Key("_countDo");
    out.Int(date._countDo);
    out.EndObject();
  }
  out.EndArray();
  out.Key("CatTutorial");
  out.Bool(restaurant.CatTutorial);
  out.Key("TutorialDay");
  out.Bool(restaurant.TutorialDay);
  out.EndObject();
}

void Tutorial(JsonWriter& out, const TutorialData& tutorial) {
  out.BeginObject();
  out.Key("TutorialDay");
  out.Bool(tutorial.TutorialDay);
  out.Key("TutorialDays");
  out.BeginArray();
  // The flags are stored by position, without a name. They are read as bool values because a
  // vector<bool> packs its elements and has no bool objects to refer to.
  for (bool day : tutorial.TutorialDays) out.Bool(day);
  out.EndArray();
  out.Key("CatTutorials");
  out.BeginArray();
  for (bool cat : tutorial.CatTutorials) out.Bool(cat);
  out.EndArray();
  out.Key("TutorialFood");
  out.BeginArray();
  for (auto ingredient : tutorial.TutorialFood) Enum(out, ingredient);
  out.EndArray();
  out.Key("TutorialFoodType");
  out.BeginArray();
  for (auto type : tutorial.TutorialFoodType) Enum(out, type);
  out.EndArray();
  out.Key("TutorialAchievement");
  out.Bool(tutorial.TutorialAchievement);
  out.Key("TutorialUpgrade");
  out.Bool(tutorial.TutorialUpgrade);
  out.EndObject();
}

}  // namespace

// Builds the record in a local writer and hands the finished text over in one assignment,
// replacing whatever the caller's string held. The reserve grows with the number of cafés: five
// give 1024 + 5 * 9216 = 47104 bytes.
bool WritePlayerText(const PlayerData& player, std::string& text) {
  JsonWriter out;
  // A café with full upgrade maps and achievements takes about 8 KB.
  out.Reserve(1024 + 9 * 1024 * player.Restaurants.size());
  out.BeginObject();
  out.Key("Restaurants");
  out.BeginArray();
  for (const auto& restaurant : player.Restaurants) Restaurant(out, restaurant);
  out.EndArray();
  out.Key("Money");
  out.BeginObject();
  out.Key("Coins");
  // The two balances go through Uint, while a café's Coints goes through Int and so can carry a
  // sign.
  out.Uint(player.Money.Coins);
  out.Key("Crystals");
  out.Uint(player.Money.Crystals);
  out.EndObject();
  out.Key("Tutorial");
  Tutorial(out, player.Tutorial);
  out.Key("LastSession");
  out.String(player.LastSession);
  out.Key("Combo");
  out.Int(player.Combo);
  out.Key("MusicOn");
  out.Bool(player.MusicOn);
  out.Key("Rate");
  out.Bool(player.Rate);
  out.Key("LastAchiviementGet");
  out.String(player.LastAchiviementGet);
  out.Key("AdaptiveBalans");
  Balans(out, player.AdaptiveBalans);
  out.Key("_adaptiveBalansPrersonal");
  out.BeginArray();
  for (const auto& balans : player._adaptiveBalansPrersonal) Balans(out, balans);
  out.EndArray();
  out.EndObject();
  // The text is handed over before the UTF-8 check is read, so a false result still leaves the new
  // text in the caller's string. Callers have to look at the result before using it.
  text = out.Take();
  return out.Utf8Valid();
}

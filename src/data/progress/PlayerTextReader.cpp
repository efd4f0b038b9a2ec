// Reads the stored text of the progress record with JsonReader, member by member, with the
// checks of the tree reader in PlayerJson.cpp. Whatever the tree reader would refuse, this one
// refuses too, and it gives up on anything whose outcome depends on more than the member itself
// (see PlayerText.h); the tree reader then reads the text from the start.
#include <array>
#include <limits>

#include "data/progress/JsonReader.h"
#include "data/progress/PlayerText.h"
#include "platform/Resources.h"

namespace {

class PlayerTextReader {
 public:
  explicit PlayerTextReader(std::string_view text) : in_(text) {}

  bool Read(PlayerData& player);

 private:
  // An object whose members the record knows by name: read(name) reads the member's value;
  // unknown members are checked and dropped. A known name twice gives up, because the tree
  // keeps only the last value of a name.
  // `seen`, when given, gets one bit per name present, in the order of `names`.
  template <size_t N, class ReadMember>
  bool Members(const std::array<std::string_view, N>& names, ReadMember&& read, uint32_t* seen = nullptr);

  // Each element starts from a freshly constructed value; the vector is replaced whole.
  template <class T, class ReadElement>
  bool Elements(std::vector<T>& out, ReadElement&& read);

  template <class E>
  bool Enum(E& out);
  bool Float(float& out);
  bool Balans(BalansData& out);
  bool Money(::Money& out);
  bool Tutorial(TutorialData& out);
  bool Restaurant(RestaurantData& out);
  bool Levels(SerializableDictionary<std::string, int>& out);
  bool Achievement(AchievementDate& out);
  bool AchievementConfig(::AchievementConfig& out);
  void ResolveImages(PlayerData& player);

  // A picture is named by the text and looked up once the whole text has read, so that a text
  // the tree reader must read again does not look up (and warn about) a picture twice or early.
  struct Image {
    size_t restaurant;
    size_t achievement;
    std::string name;
  };

  JsonReader in_;
  std::vector<Image> images_;
  size_t restaurant_ = 0;   // the element being read of Restaurants
  size_t achievement_ = 0;  // the element being read of its Achievements
};

template <size_t N, class ReadMember>
bool PlayerTextReader::Members(const std::array<std::string_view, N>& names, ReadMember&& read,
                               uint32_t* seen) {
  static_assert(N <= 32);
  uint32_t found = 0;
  const bool ok = in_.Object([&](std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
      if (name != names[i]) continue;
      if (found & (1u << i)) return false;
      found |= 1u << i;
      return read(name);
    }
    return in_.Skip();
  });
  if (seen) *seen = found;
  return ok;
}

template <class T, class ReadElement>
bool PlayerTextReader::Elements(std::vector<T>& out, ReadElement&& read) {
  std::vector<T> values;
  const bool ok = in_.Array([&] {
    T value{};
    if (!read(value)) return false;
    values.push_back(std::move(value));
    return true;
  });
  if (ok) out = std::move(values);
  return ok;
}

template <class E>
bool PlayerTextReader::Enum(E& out) {
  int value = 0;
  if (!in_.Int(value)) return false;
  out = static_cast<E>(value);
  return true;
}

// A non-finite float is stored as null and reads back as NaN.
bool PlayerTextReader::Float(float& out) {
  if (!in_.Null()) return in_.Float(out);
  out = std::numeric_limits<float>::quiet_NaN();
  return true;
}

bool PlayerTextReader::Balans(BalansData& out) {
  static constexpr std::array<std::string_view, 3> kNames{"LastCosts", "delta", "pow"};
  return Members(kNames, [&](std::string_view name) {
    if (name == "LastCosts") return Elements(out.LastCosts, [&](float& v) { return Float(v); });
    if (name == "delta") return Float(out.delta);
    return in_.Int(out.pow);
  });
}

bool PlayerTextReader::Money(::Money& out) {
  static constexpr std::array<std::string_view, 2> kNames{"Coins", "Crystals"};
  return Members(kNames, [&](std::string_view name) {
    return in_.Uint(name == "Coins" ? out.Coins : out.Crystals);
  });
}

bool PlayerTextReader::Tutorial(TutorialData& out) {
  static constexpr std::array<std::string_view, 7> kNames{
      "TutorialDay",      "TutorialDays",        "CatTutorials",   "TutorialFood",
      "TutorialFoodType", "TutorialAchievement", "TutorialUpgrade"};
  const auto flag = [&](bool& v) { return in_.Bool(v); };
  return Members(kNames, [&](std::string_view name) {
    if (name == "TutorialDay") return in_.Bool(out.TutorialDay);
    if (name == "TutorialDays") return Elements(out.TutorialDays, flag);
    if (name == "CatTutorials") return Elements(out.CatTutorials, flag);
    if (name == "TutorialFood") return Elements(out.TutorialFood, [&](Ingredient& v) { return Enum(v); });
    if (name == "TutorialFoodType") return Elements(out.TutorialFoodType, [&](FoodType& v) { return Enum(v); });
    if (name == "TutorialAchievement") return in_.Bool(out.TutorialAchievement);
    return in_.Bool(out.TutorialUpgrade);
  });
}

bool PlayerTextReader::Restaurant(RestaurantData& out) {
  static constexpr std::array<std::string_view, 9> kNames{
      "IsOpen", "DayNumber", "Level",        "Coints",     "Recharge",
      "Levels", "Achievements", "CatTutorial", "TutorialDay"};
  return Members(kNames, [&](std::string_view name) {
    if (name == "IsOpen") return in_.Bool(out.IsOpen);
    if (name == "DayNumber") return in_.Int(out.DayNumber);
    if (name == "Level") return in_.Int(out.Level);
    if (name == "Coints") return in_.Int(out.Coints);
    if (name == "Recharge") {
      static constexpr std::array<std::string_view, 2> kStatus{"Ingredient", "Count"};
      return Elements(out.Recharge, [&](RechargeStatus& status) {
        return Members(kStatus, [&](std::string_view field) {
          return field == "Ingredient" ? Enum(status.Ingredient) : in_.Int(status.Count);
        });
      });
    }
    if (name == "Levels") return Levels(out.Levels);
    if (name == "Achievements") {
      achievement_ = 0;
      return Elements(out.Achievements, [&](AchievementDate& date) {
        const bool ok = Achievement(date);
        ++achievement_;
        return ok;
      });
    }
    if (name == "CatTutorial") return in_.Bool(out.CatTutorial);
    return in_.Bool(out.TutorialDay);
  });
}

// The map checks itself as it reads. A map it refuses may still be rebuilt from its entries,
// with a warning: that, and wording the fault, is the tree reader's work.
bool PlayerTextReader::Levels(SerializableDictionary<std::string, int>& out) {
  nlohmann::ordered_json tree;
  std::string error;
  return in_.Tree(tree) && SerializableDictionary<std::string, int>::FromJson(tree, out, error);
}

bool PlayerTextReader::Achievement(AchievementDate& out) {
  static constexpr std::array<std::string_view, 4> kNames{"_config", "_level", "_counter", "_countDo"};
  return Members(kNames, [&](std::string_view name) {
    if (name == "_config") return AchievementConfig(out._config);
    if (name == "_level") return in_.Int(out._level);
    if (name == "_counter") return in_.Int(out._counter);
    return in_.Int(out._countDo);
  });
}

bool PlayerTextReader::AchievementConfig(::AchievementConfig& out) {
  static constexpr std::array<std::string_view, 7> kNames{
      "Levels", "Type", "Event", "Discription", "Image", "_viewPath", "_flameIco"};
  static constexpr std::array<std::string_view, 3> kLevel{"Count", "PriceType", "PriceCount"};
  return Members(kNames, [&](std::string_view name) {
    if (name == "Levels") {
      return Elements(out.Levels, [&](AchievementConfigLevel& level) {
        return Members(kLevel, [&](std::string_view field) {
          if (field == "Count") return in_.Int(level.Count);
          if (field == "PriceType") return Enum(level.PriceType);
          return in_.Int(level.PriceCount);
        });
      });
    }
    if (name == "Type") return Enum(out.Type);
    if (name == "Event") return Enum(out.Event);
    if (name == "Discription") return in_.TextOrNull(out.Discription);
    if (name == "Image") {
      Image image{restaurant_, achievement_, {}};
      if (!in_.TextOrNull(image.name)) return false;
      out.Image = nullptr;
      images_.push_back(std::move(image));
      return true;
    }
    if (name == "_viewPath") return in_.TextOrNull(out._viewPath);
    return in_.Bool(out._flameIco);
  });
}

void PlayerTextReader::ResolveImages(PlayerData& player) {
  for (const Image& image : images_) {
    if (image.name.empty()) continue;
    player.Restaurants[image.restaurant].Achievements[image.achievement]._config.Image =
        engine::Resources::LoadSprite(image.name);
  }
}

// Members are read into a staged record and moved over `player` only once the whole text has
// read, so that giving up half-way leaves `player` as it was. Money, Tutorial and AdaptiveBalans
// are read over their present values, as the tree reader reads them.
bool PlayerTextReader::Read(PlayerData& player) {
  static constexpr std::array<std::string_view, 10> kNames{
      "Restaurants", "Money",   "Tutorial",           "LastSession",    "Combo",
      "MusicOn",     "Rate",    "LastAchiviementGet", "AdaptiveBalans", "_adaptiveBalansPrersonal"};
  PlayerData staged;
  uint32_t present = 0;
  const bool ok = Members(kNames, [&](std::string_view name) {
    if (name == "Restaurants") {
      restaurant_ = 0;
      return Elements(staged.Restaurants, [&](RestaurantData& restaurant) {
        const bool read = Restaurant(restaurant);
        ++restaurant_;
        return read;
      });
    }
    if (name == "Money") {
      staged.Money = player.Money;
      return Money(staged.Money);
    }
    if (name == "Tutorial") {
      staged.Tutorial = player.Tutorial;
      return Tutorial(staged.Tutorial);
    }
    if (name == "LastSession") return in_.TextOrNull(staged.LastSession);
    if (name == "Combo") return in_.Int(staged.Combo);
    if (name == "MusicOn") return in_.Bool(staged.MusicOn);
    if (name == "Rate") return in_.Bool(staged.Rate);
    if (name == "LastAchiviementGet") return in_.TextOrNull(staged.LastAchiviementGet);
    if (name == "AdaptiveBalans") {
      staged.AdaptiveBalans = player.AdaptiveBalans;
      return Balans(staged.AdaptiveBalans);
    }
    return Elements(staged._adaptiveBalansPrersonal, [&](BalansData& balans) { return Balans(balans); });
  }, &present);
  if (!ok || !in_.End()) return false;

  ResolveImages(staged);
  const auto has = [&](size_t i) { return (present & (1u << i)) != 0; };
  if (has(0)) player.Restaurants = std::move(staged.Restaurants);
  if (has(1)) player.Money = staged.Money;
  if (has(2)) player.Tutorial = std::move(staged.Tutorial);
  if (has(3)) player.LastSession = std::move(staged.LastSession);
  if (has(4)) player.Combo = staged.Combo;
  if (has(5)) player.MusicOn = staged.MusicOn;
  if (has(6)) player.Rate = staged.Rate;
  if (has(7)) player.LastAchiviementGet = std::move(staged.LastAchiviementGet);
  if (has(8)) player.AdaptiveBalans = std::move(staged.AdaptiveBalans);
  if (has(9)) player._adaptiveBalansPrersonal = std::move(staged._adaptiveBalansPrersonal);
  return true;
}

}  // namespace

bool ReadPlayerText(std::string_view text, PlayerData& player) {
  return PlayerTextReader(text).Read(player);
}

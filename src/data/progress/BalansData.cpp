/*
 * Adjusts a difficulty exponent from the costs reported to it. AddNewCosts keeps the latest four,
 * compares their average with a target for the café and its level, and raises pow by one when the
 * average is higher. Sceler turns that exponent into a multiplier, and Stats keeps a record of
 * each call.
 */
#include "data/progress/BalansData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/StringExt.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "platform/Log.h"

// A pow of 0 gives 1; delta 1.5 with pow 2 gives 2.25.
float BalansData::Sceler() const { return std::pow(delta, static_cast<float>(pow)); }

namespace {

constexpr std::size_t kCostsKept = 4;

constexpr std::array<float, 50> kTargetGold{
    263.65744f, 334.50378f, 444.3043f,  271.99652f, 264.14557f, 282.71643f, 601.1621f,
    345.8253f,  653.951f,   832.3089f,  437.01788f, 406.68433f, 488.5178f,  590.2519f,
    494.90967f, 521.5715f,  528.16846f, 542.439f,   1252.5543f, 618.7542f,  616.6251f,
    732.41925f, 637.8648f,  654.102f,   708.4559f,  783.43976f, 771.26056f, 820.79333f,
    1396.3097f, 830.91785f, 794.1604f,  864.59766f, 879.209f,   904.5671f,  989.4102f,
    1181.7966f, 965.95447f, 1234.8558f, 1555.3618f, 1264.2905f, 1286.3374f, 1328.7477f,
    1514.8313f, 1476.2632f, 1456.6824f, 1452.2639f, 1529.4281f, 1489.0137f, 3841.521f,
    1565.029f};

}  // namespace

// Levels outside the table use its nearest end: -3 reads entry 0 and 60 reads entry 49.
float BalansData::TargetGold(int level) {
  return kTargetGold[static_cast<std::size_t>(std::clamp(level, 0, 49))];
}

void BalansData::AddNewCosts(int indexRestaurant, int lvl, int day, float cost) {
  LastCosts.push_back(cost);
  // A stored list may be far longer than the days kept: the excess goes in one step.
  if (LastCosts.size() > kCostsKept)
    LastCosts.erase(LastCosts.begin(), LastCosts.end() - static_cast<std::ptrdiff_t>(kCostsKept));
  // Stays at -1 until four costs exist, which blocks the raise below.
  float average = -1.f;
  if (LastCosts.size() == kCostsKept) {
    float sum = 0.f;
    for (float value : LastCosts) sum += value;
    average = sum / static_cast<float>(kCostsKept);
  }
  const auto& cafes = Game::Player().Restaurants;
  // The player's own café level takes precedence; lvl serves only when the index matches no café.
  const int level = indexRestaurant >= 0 && indexRestaurant < static_cast<int>(cafes.size())
                        ? cafes[static_cast<std::size_t>(indexRestaurant)].Level
                        : lvl;
  const int lastCafe = static_cast<int>(RestaurantGoldModificator.size()) - 1;
  const auto column = static_cast<std::size_t>(std::clamp(indexRestaurant, 0, lastCafe));
  // Dividing by 0.8 raises the table value by a quarter: level 0 with a modifier of 1 gives about
  // 329.57.
  const float target = TargetGold(level) / 0.8f * RestaurantGoldModificator[column];
  engine::Log::Message("target gold:" + StringExt::Format("{0}", target));
  if (average > -1.f && average > target) pow = SaturatingAdd(pow, 1);
  // Stores pow after any raise, and the lvl passed in, which may differ from the level used for
  // the target.
  Stats.push_back({lvl, day, pow, SaturatingCast<int>(cost)});
}

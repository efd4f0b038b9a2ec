// What a customer pays for each ingredient of its order, in the café being played.
#include <cmath>
#include <string>

#include "day/IngameProcessController.h"
#include "day/customers/Hero.h"

namespace {

constexpr int kDefaultPrice = 10;

// The integer part of "Cost" of the café's current level of `item`; the default price when the
// item has no level or the level no cost.
int UpgradeCost(const std::string& item) {
  UpgradeLevelConfig level;
  if (!IngameProcessController::CurrentRestaurant().GetCurrentLevel(item, level)) return kDefaultPrice;
  float cost = 0.f;
  if (!level.TryGetValue("Cost", cost)) return kDefaultPrice;
  return static_cast<int>(cost);
}

// The serving price of a limited dessert on the current level.
int RechargeablePrice(::Ingredient ingredient) {
  for (const ConfigRechargeable& entry :
       IngameProcessController::CurrentRestaurantLevelConfig().Rechargeables)
    if (entry.Type == ingredient) return entry.Price;
  return kDefaultPrice;
}

}  // namespace

int Hero::GetCurrentFoodCost(::Ingredient _ingr) {
  using I = ::Ingredient;
  switch (_ingr) {
    case I::Sausage:
    case I::Egg:
    case I::Cutlet:
    case I::Bacon:
      return 0;
    case I::Coffee:
      return 10 * static_cast<int>(std::pow(3.0, IngameProcessController::Restaurant()));
    case I::Cheesecake:
    case I::Cupcake:
    case I::Bananacake:
    case I::Rainbowcake:
    case I::EyesCake:
    case I::GreenSpider:
    case I::Skull:
    case I::Icecream:
    case I::Donut:
    case I::CrystallCake:
    case I::FuzzyCake:
    case I::GamepadCake:
    case I::MonsterCake:
    case I::HotCake:
    case I::HumanCake:
    case I::Pinata:
    case I::SkullCake:
      return RechargeablePrice(_ingr);
    case I::Cup:
    case I::RockCup:
    case I::KawaiCup:
    case I::GeekCup:
    case I::MexicanCup:
      return UpgradeCost("MixerCup");
    case I::CircleBase:
    case I::StarBase:
      return 30;
    case I::BiscuitWhite:
    case I::BiscuitBlack:
      return 135;
    case I::NoodleWhite:
    case I::NoodleBlack:
    case I::Corn:
      return 10;
    case I::Box:
      return 405;
    case I::Pita:
      return 1215;
    default:
      break;
  }
  if (!IsEnumValue<::Ingredient>(static_cast<long long>(_ingr))) return kDefaultPrice;
  return UpgradeCost(std::string(EnumName(_ingr)));
}

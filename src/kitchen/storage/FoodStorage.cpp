/*
 * Answers which template foods the café can serve, by scanning `_foods` on every query. Awake
 * claims the single shared slot and Start trims the list once, so a query made before Start sees
 * it untrimmed. Results are plain pointers to the templates themselves, not copies.
 */
#include "kitchen/storage/FoodStorage.h"

#include <algorithm>

#include "kitchen/storage/FoodAccess.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ResetHooks.h"

ENGINE_COMPONENT(FoodStorage) { type.Field("_foods", &FoodStorage::_foods); }

namespace {

engine::Ref<FoodStorage>& Registered() {
  static engine::Ref<FoodStorage> registered;
  // The comma expression runs AddResetHook on the first call only, so the slot gets one hook
  // however often it is read.
  static const bool hooked = (engine::AddResetHook([] { registered = nullptr; }), true);
  (void)hooked;
  return registered;
}

bool Contains(const Food& food, ::Ingredient ingredient) {
  const auto ingredients = food.Ingredients();
  return std::find(ingredients.begin(), ingredients.end(), ingredient) != ingredients.end();
}

}  // namespace

FoodStorage* FoodStorage::instans() { return Registered().get(); }

void FoodStorage::Awake() {
  auto& registered = Registered();
  // Nothing here clears the slot on destruction: a dead registry's Ref reads null, which lets the
  // next scene's registry take over.
  if (registered && registered.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  registered = this;
}

void FoodStorage::Start() {
  std::vector<::Ingredient> unlocked;
  for (const FoodAccessDay& entry : FoodAccess::Days())
    if (FoodAccess::Unlocked(entry)) unlocked.push_back(entry.Food);
  // Empty references and templates without ingredients go too. Only the first ingredient decides:
  // a food whose second ingredient is still locked stays.
  std::erase_if(_foods, [&](const engine::Ref<Food>& food) {
    if (!food) return true;
    const auto ingredients = food->Ingredients();
    return ingredients.empty() ||
           std::find(unlocked.begin(), unlocked.end(), ingredients.front()) == unlocked.end();
  });
}

Food* FoodStorage::GetIngridient(::Ingredient ingredient) const {
  for (const auto& food : _foods)
    if (food && Contains(*food, ingredient)) return food.get();
  return nullptr;
}

int FoodStorage::GetFoodCount(::FoodType foodType) const {
  return static_cast<int>(std::count_if(_foods.begin(), _foods.end(), [&](const auto& food) {
    return food && food->FoodType() == foodType;
  }));
}

Food* FoodStorage::GetRandomFood(::FoodType foodType,
                                 const std::vector<::Ingredient>& notDuplicate) const {
  std::vector<Food*> candidates;
  for (const auto& food : _foods)
    if (food && food->FoodType() == foodType) candidates.push_back(food.get());
  // Unlike the trimming in Start, this looks at all of a food's ingredients, not just the first.
  for (::Ingredient excluded : notDuplicate)
    std::erase_if(candidates, [&](const Food* food) { return Contains(*food, excluded); });
  // Guards the draw against an empty range. With two candidates left the call is Range(0, 2), and
  // the indexing relies on the upper bound being exclusive.
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::vector<::Ingredient> FoodStorage::ThisAccessDayForIngridients() const {
  std::vector<::Ingredient> today;
  for (const FoodAccessDay& entry : FoodAccess::Days())
    if (FoodAccess::NewToday(entry)) today.push_back(entry.Food);
  return today;
}

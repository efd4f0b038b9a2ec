// The customer's order: what it orders, how each dish is made, and how the bubble shows them.
#include <algorithm>
#include <optional>
#include <string>

#include "data/Today.h"
#include "day/IngameProcessController.h"
#include "day/customers/Hero.h"
#include "kitchen/food/FoodCookableBase.h"
#include "kitchen/food/ICookable.h"
#include "kitchen/storage/FoodStorage.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"

namespace {

bool TutorialDay() { return IngameProcessController::DayType() == DayType::Tutorial; }

float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Uniform in [0, 1): a roll against a chance of 1 always succeeds.
float Roll() { return static_cast<float>(engine::Random::Next() >> 8) * (1.f / 16777216.f); }

template <class T, class V>
bool Holds(const std::vector<T>& list, const V& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A cookable order copy looks cooked.
void ShowCooked(Food& food) {
  if (auto* cookable = dynamic_cast<ICookable*>(&food)) cookable->State(StateCookable::Сooked);
}

// Grid points of the by-ingredient display, for n dishes (n = 1 to 4).
engine::Vec2 GridPoint(size_t n, size_t i) {
  static const std::vector<std::vector<engine::Vec2>> grids{
      {{0.f, 0.f}},
      {{0.f, 1.f}, {0.f, -1.f}},
      {{0.f, 1.5f}, {0.f, 0.f}, {0.f, -1.5f}},
      {{-1.f, 1.f}, {1.f, 1.f}, {-1.f, -1.f}, {1.f, -1.f}}};
  // More dishes than there are grids all land on the centre. The index i is not checked, so the
  // caller must keep it below n.
  if (n == 0 || n > grids.size()) return {0.f, 0.f};
  return grids[n - 1][i];
}

}  // namespace

std::vector<::FoodType> Hero::standartOrder() {
  return {::FoodType::Drink, ::FoodType::Base, ::FoodType::Dessert};
}

std::vector<std::vector<Rect>> Hero::OrderPositions() const {
  const Rect single = Rect::Centered({0.f, 0.f}, {1.f, 1.5f});
  // The upper slot of an ordinary customer spans y 0.05 to 1.27 and the lower one -1.27 to -0.05,
  // leaving a gap of 0.1. A VIP's upper slot is shorter and ends at 1.04.
  const Rect upper = IsVip ? Rect::Centered({0.f, 0.54f}, {1.28f, 1.f})
                           : Rect::Centered({0.f, 0.66f}, {1.28f, 1.22f});
  const Rect lower = Rect::Centered({0.f, -0.66f}, {1.28f, 1.22f});
  // LayOut picks the entry by the number of dishes, so raising MaxInOrder above 2 also needs a
  // further layout here.
  return {{single}, {upper, lower}};
}

// --- what is ordered ------------------------------------------------------------------------

void Hero::InitOrder() {
  // The upper bound of the integer Range is exclusive, hence the + 1: sizes 1 to 3 are drawn with
  // Range(1, 4).
  _countPositionInOrder =
      engine::Random::Range(_currentConfig.MinOrderSize, _currentConfig.MaxOrderSize + 1);
  if (TutorialDay()) _countPositionInOrder = 2;
  _activeTypes.clear();
  const FoodStorage* storage = FoodStorage::instans();
  if (storage == nullptr) engine::Log::Warning("Hero: no FoodStorage in the scene, nothing to order.");
  // A kind the storage cannot supply is left out now, so the later draws pick only from what was
  // on offer. Without a storage the list stays empty and a random order comes out empty.
  for (::FoodType type : standartOrder())
    if (storage != nullptr && storage->GetRandomFood(type) != nullptr) _activeTypes.push_back(type);
  _countElementsInOrder = 0.f;
}

void Hero::MakeFirstBatch() {
  const int cafe = IngameProcessController::Restaurant();
  // Each fixed batch also overwrites the order size with its own length, so that
  // CreateAndViewOrder counts it down to 0 and no further dish remains due after the lesson's
  // batch.
  switch (Today::Lesson()) {
    case TutorialType::TutoralDay:
      if (cafe == 0) {
        _countPositionInOrder = 2;
        CreateAndViewOrder(std::vector<::FoodType>{::FoodType::Base, ::FoodType::Drink});
        return;
      }
      if (cafe >= 1 && cafe <= 4) {
        _countPositionInOrder = 1;
        CreateAndViewOrder(std::vector<::FoodType>{::FoodType::Base});
        return;
      }
      // A café outside 0 to 4 has no fixed batch and falls through to the random draw.
      break;
    case TutorialType::ExtraFilling:
    case TutorialType::Powdering:
      _countPositionInOrder = 1;
      CreateAndViewOrder(std::vector<::FoodType>{::FoodType::Base});
      return;
    case TutorialType::Dessert:
      _countPositionInOrder = 1;
      CreateAndViewOrder(std::vector<::FoodType>{::FoodType::Dessert});
      return;
    case TutorialType::Mixer:
      _countPositionInOrder = 1;
      CreateAndViewOrder(std::vector<::Ingredient>{::Ingredient::Cup});
      return;
    default:
      break;
  }
  // With MaxInOrder 2 and an order of 3, two dishes are shown now and one stays in
  // _countPositionInOrder.
  CreateAndViewOrder(CreateFoodTypesInOrder(std::min(MaxInOrder, _countPositionInOrder)));
}

// Returns fewer kinds than asked for once _activeTypes runs out: an ordinary customer asked for
// three with only two kinds on offer gets two.
std::vector<::FoodType> Hero::CreateFoodTypesInOrder(int _countView) {
  std::vector<::FoodType> types;
  for (int i = 0; i < _countView && !_activeTypes.empty(); ++i) {
    const int index = engine::Random::Range(0, static_cast<int>(_activeTypes.size()));
    engine::Log::Message("ValRand:" + std::to_string(index));
    const ::FoodType type = _activeTypes[static_cast<size_t>(index)];
    types.push_back(type);
    // The kind is removed from the member list, not from a local copy, so it cannot come up again
    // in a later batch either.
    if (!IsVip) std::erase(_activeTypes, type);
  }
  return types;
}

// --- showing it -----------------------------------------------------------------------------

void Hero::CreateAndViewOrder(const std::vector<::FoodType>& _orderTypes) {
  // Starts from the dishes already in the order, so a new batch joins them and all are laid out
  // together.
  std::vector<engine::Ref<Food>> dishes = _order;
  for (::FoodType type : _orderTypes)
    if (Food* dish = CreateFoodInOrder(type)) dishes.emplace_back(dish);
  LayOut(dishes);
  _order = std::move(dishes);
  // Counts the kinds asked for, not the dishes made, so a kind that yielded no dish still uses up
  // its place in the order.
  _countPositionInOrder -= static_cast<int>(_orderTypes.size());
}

void Hero::CreateAndViewOrder(const std::vector<::Ingredient>& _orderIngredients) {
  std::vector<engine::Ref<Food>> dishes;
  for (::Ingredient ingredient : _orderIngredients)
    if (Food* dish = CreateFoodInOrder(ingredient)) dishes.emplace_back(dish);
  const size_t n = dishes.size();
  // One dish is shown at 0.9 and two at 0.8. This display uses the fixed grid and does not measure
  // pictures as LayOut does.
  const float scale = 1.f - 0.1f * static_cast<float>(n);
  for (size_t i = 0; i < n; ++i) {
    Food& dish = *dishes[i];
    const engine::Vec2 grid = GridPoint(n, i);
    engine::Vec3 at{0.3f * grid.x, 0.5f * grid.y, 0.f};
    if (const auto* filled = dynamic_cast<const FoodWithFilling*>(&dish)) at.y -= 0.5f * filled->Wight();
    if (dish.FoodType() == ::FoodType::Base) at.y -= 0.2f;
    dish.gameObject()->localPosition(at);
    dish.gameObject()->localScale({scale, scale, 0.f});
  }
  // Unlike the overload by kind, this replaces the list instead of adding to it.
  _order = std::move(dishes);
  _countPositionInOrder -= static_cast<int>(_orderIngredients.size());
}

// Places the dishes in _order again without making any or touching the price; since LayOut chooses
// by their number, a dish left alone moves to the single slot.
void Hero::RefreshViewOrder() { LayOut(_order); }

void Hero::LayOut(const std::vector<engine::Ref<Food>>& dishes) const {
  // Empty references count too, so the layout follows the length of the list and the slot of a
  // missing dish stays blank.
  const size_t n = dishes.size();
  if (n == 0) return;
  const auto layouts = OrderPositions();
  if (n > layouts.size()) {
    engine::Log::Warning("Hero: the bubble has no layout for " + std::to_string(n) + " dishes.");
    return;
  }
  const std::vector<Rect>& slots = layouts[n - 1];
  for (size_t i = 0; i < n; ++i) {
    if (!dishes[i]) continue;
    engine::GameObject* go = dishes[i]->gameObject();
    const engine::Vec2 centre = slots[i].center();
    const std::optional<Rect> picture = PictureOf(*dishes[i]);
    // A dish with nothing visible or no extent would lead to a division by zero below, so it goes
    // to the slot centre at scale 1.
    if (!picture || picture->width <= 0.f || picture->height <= 0.f) {
      go->localScale({1.f, 1.f, 1.f});
      go->localPosition({centre.x, centre.y, 0.f});
      continue;
    }
    // The smaller ratio is used for both axes to keep the proportions. A picture of 1.6 by 2.44 in
    // a slot of 1.28 by 1.22 gives 0.8 and 0.5, so the dish is shown at 0.5.
    const float s = std::min(Clamp01(slots[i].width / picture->width),
                             Clamp01(slots[i].height / picture->height));
    go->localScale({s, s, s});
    // The picture's centre is measured from the dish's pivot and shrinks with it. If it lies 0.4
    // above the pivot at scale 0.5, the pivot goes 0.2 below the slot centre.
    const engine::Vec2 offset = picture->center() * s;
    go->localPosition({centre.x - offset.x, centre.y - offset.y, 0.f});
  }
}

std::optional<Rect> Hero::PictureOf(const Food& dish) {
  const engine::GameObject* root = dish.gameObject();
  std::optional<Rect> box;
  for (const auto* render : root->GetComponentsInChildren<engine::SpriteRenderer>()) {
    if (render->sprite == nullptr || render->color.a <= 0.f) continue;
    const engine::Sprite& sprite = *render->sprite;
    const engine::Vec2 size{sprite.WorldWidth(), sprite.WorldHeight()};
    // The pivot is a fraction of the sprite's size: at 0.5 a sprite 2 high reaches from -1 to 1.
    engine::Vec2 low{-sprite.pivotX * size.x, -sprite.pivotY * size.y};
    engine::Vec2 high{low.x + size.x, low.y + size.y};
    // Up through the objects between the picture and the dish (order copies are never turned).
    for (const engine::GameObject* at = render->gameObject(); at != nullptr && at != root; at = at->parent()) {
      // Each step turns the corners from an object's units into its parent's. The dish's own scale
      // and position stay out, so laying out again measures the same box whatever scale was set
      // before.
      const engine::Vec3 move = at->localPosition(), scale = at->localScale();
      const engine::Vec2 a{move.x + scale.x * low.x, move.y + scale.y * low.y};
      const engine::Vec2 b{move.x + scale.x * high.x, move.y + scale.y * high.y};
      // A negative scale swaps the corners, so they are sorted again: x from -0.5 to 1 under scale
      // -1 and move 0.3 becomes 0.8 and -0.7, stored as -0.7 to 0.8.
      low = {std::min(a.x, b.x), std::min(a.y, b.y)};
      high = {std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    const Rect rect{low.x, low.y, high.x - low.x, high.y - low.y};
    // The box stays empty until the first picture, so the pivot is not drawn into it when no
    // picture covers it.
    box = box ? Rect::Union(*box, rect) : rect;
  }
  return box;
}

// --- making one dish ------------------------------------------------------------------------

Food* Hero::CreateFoodInOrder(::FoodType _nextType) {
  const FoodStorage* storage = FoodStorage::instans();
  const Food* recipe = storage != nullptr ? storage->GetRandomFood(_nextType) : nullptr;
  if (recipe == nullptr) return nullptr;
  Food* dish = engine::Instantiate(recipe, _viewPlace.get());
  if (dish == nullptr) return nullptr;
  _countElementsInOrder += 1.f;
  dish->Interactive(false);
  if (auto* cookable = dynamic_cast<FoodCookableBase*>(dish)) cookable->State(StateCookable::Сooked);
  // Fillings have to be in place before the price loop below, which charges for what Ingredients
  // returns at that point.
  if (_nextType == ::FoodType::Base)
    if (auto* base = dynamic_cast<FoodWithFilling*>(dish)) ComposeFillings(*base);
  // The sum carries on over all dishes and batches of this customer. A coffee adds 10 in café 0
  // and 90 in café 2, while a sausage adds nothing.
  for (::Ingredient ingredient : dish->Ingredients()) _payCoinsCount += GetCurrentFoodCost(ingredient);
  return dish;
}

Food* Hero::CreateFoodInOrder(::Ingredient _nextIngr) {
  const FoodStorage* storage = FoodStorage::instans();
  const Food* recipe = storage != nullptr ? storage->GetIngridient(_nextIngr) : nullptr;
  if (recipe == nullptr) return nullptr;
  Food* dish = engine::Instantiate(recipe, _viewPlace.get());
  if (dish == nullptr) return nullptr;
  _countElementsInOrder += 1.f;
  dish->Interactive(false);
  return dish;
}

void Hero::ComposeFillings(FoodWithFilling& base) {
  // Dereferenced without a test: the caller has just drawn the base from this storage, so it
  // exists.
  const FoodStorage& storage = *FoodStorage::instans();
  const TutorialType hint = Today::Lesson();
  const float chances[] = {_currentConfig.FirstF, _currentConfig.SecondF};

  std::vector<::FoodType> wanted;
  size_t slot = 0;
  for (const OptionsFillingProperti& entry : base.OptionsFillingsPropertis()) {
    if (storage.GetFoodCount(entry.Type) == 0) continue;
    for (int i = 0; i < entry.MinCount; ++i) wanted.push_back(entry.Type);
    bool going = true;
    // The first failed roll ends the optional fillings of this entry, but slot still counts on.
    // With MinCount 1 and MaxCount 3, one filling is certain, the second rolls FirstF and the
    // third SecondF; the next entry rolls again, with SecondF.
    for (int i = 0; i < entry.MaxCount - entry.MinCount; ++i) {
      if (going) {
        going = Roll() < chances[std::min(slot, std::size(chances) - 1)];
        if (going) wanted.push_back(entry.Type);
      }
      // Inside the slot loop, so the lesson's filling comes in at the first optional slot, and a
      // base without optional slots gets none this way.
      if (hint == TutorialType::ExtraFilling && !Holds(wanted, ::FoodType::ExtraFilling))
        wanted.push_back(::FoodType::ExtraFilling);
      ++slot;
    }
  }
  // Outside the loop, so the powdering is added to any base and comes last.
  if (hint == TutorialType::Powdering && !Holds(wanted, ::FoodType::Powdering))
    wanted.push_back(::FoodType::Powdering);

  std::vector<::Ingredient> used;
  while (!wanted.empty()) {
    const ::FoodType type = wanted.front();
    const Food* recipe = storage.GetRandomFood(type, used);
    if (recipe != nullptr) {
      const auto ingredients = recipe->Ingredients();
      // Recorded before the base is asked, so an ingredient it refuses also goes into the list
      // passed to the next draw.
      used.insert(used.end(), ingredients.begin(), ingredients.end());
      if (Food* copy = engine::Instantiate(recipe)) {
        _countElementsInOrder += 1.f;
        copy->Interactive(false);
        ShowCooked(*copy);
        auto* filling = dynamic_cast<FoodSimple*>(copy);
        // A filling the base does not take would be left lying in the scene.
        if (filling == nullptr || !base.TryAddFilling(filling, true))
          engine::Destroy(copy->gameObject());
      }
    }
    wanted.erase(wanted.begin());
    // A filling whose first ingredient is in IgnoreOrder does not use up its place: the type goes
    // back to the front and is drawn again. With two types wanted, such a draw leaves both in the
    // list, and the next one outside IgnoreOrder removes the first. The repetition also ends when
    // GetRandomFood returns null.
    if (recipe != nullptr && !recipe->Ingredients().empty() &&
        Holds(base.IgnoreOrder(), recipe->Ingredients().front()))
      wanted.insert(wanted.begin(), type);
  }
}

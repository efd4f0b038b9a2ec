/*
 * Stacks simple foods on a base and reports the stack's ingredients, height, picture box and
 * equality with another. TryAddFilling appends to `_fillings`, whose length sets the place and
 * drawing order of the next filling. Ingredients reads the list in the order of adding, and Equal
 * compares two foods through it. Destroyed fillings are skipped when reading but still count in
 * that length.
 */
#include "kitchen/food/FoodWithFilling.h"

#include <algorithm>

#include "kitchen/food/FooFeelingViewType.h"
#include "kitchen/food/FoodFieldCodecs.h"
#include "kitchen/food/ICookable.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(FoodWithFilling) {
  // The registered base is Draggable although the class derives from Food, so the inherited
  // `_foodType` and `_ingredient` are listed here too.
  type.Base<Draggable>()
      .Field("_foodType", &FoodWithFilling::_foodType)
      .Field("_ingredient", &FoodWithFilling::_ingredient)
      .Field("_optionsFillings", &FoodWithFilling::_optionsFillings)
      .Field("_ignoreOrder", &FoodWithFilling::_ignoreOrder)
      .Field("_optionsFillingsPropertis", &FoodWithFilling::_optionsFillingsPropertis)
      .Field("_offsetFilling", &FoodWithFilling::_offsetFilling)
      .Field("_placeContent", &FoodWithFilling::_placeContent)
      .Field("_top", &FoodWithFilling::_top)
      .Field("moveTop", &FoodWithFilling::moveTop)
      .Field("_selfRender", &FoodWithFilling::_selfRender)
      .Field("UnInteractiveOffset", &FoodWithFilling::UnInteractiveOffset)
      .Field("_fillings", &FoodWithFilling::_fillings);
}

namespace {

constexpr const char* kMachinesSecondLayer = "MachinesSecond";
constexpr const char* kFoodLayer = "Food";

bool Listed(const std::vector<Ingredient>& list, Ingredient ingredient) {
  return std::find(list.begin(), list.end(), ingredient) != list.end();
}

engine::Vec2 SpriteSize(const engine::SpriteRenderer* render) {
  if (render == nullptr || render->sprite == nullptr) return {0.f, 0.f};
  return {render->sprite->WorldWidth(), render->sprite->WorldHeight()};
}

}  // namespace

void FoodWithFilling::Awake() {
  Food::Awake();
  if (!_selfRender) _selfRender = GetComponent<engine::SpriteRenderer>();
}

engine::GameObject* FoodWithFilling::Anchor() const {
  return _placeContent ? _placeContent.get() : gameObject();
}

bool FoodWithFilling::HoldsIngredient(::Ingredient ingredient) const {
  return std::any_of(_fillings.begin(), _fillings.end(), [&](const engine::Ref<FoodSimple>& f) {
    return f && f->_ingredient == ingredient;
  });
}

void FoodWithFilling::ShowViewFor(FoodSimple& filling, ::Ingredient base) {
  const auto* view = filling.GetComponent<FooFeelingViewType>();
  auto* render = filling.GetComponent<engine::SpriteRenderer>();
  if (view != nullptr && render != nullptr) render->sprite = view->View(base);
}

bool FoodWithFilling::TryAddFilling(FoodSimple* filling, bool ignoreState) {
  if (filling == nullptr) return false;
  if (std::find(_optionsFillings.begin(), _optionsFillings.end(), filling->FoodType()) ==
      _optionsFillings.end())
    return false;
  // A filling that is not ICookable has no state to check and passes; a raw or burnt one needs
  // ignoreState.
  const auto* cookable = dynamic_cast<const ICookable*>(filling);
  if (cookable != nullptr && cookable->State() != StateCookable::Сooked && !ignoreState)
    return false;

  // n is taken before the append, so the first filling lies at the anchor itself. With
  // `_offsetFilling`.y 0.2, two fillings held and spacing 1.5, the next one stands 0.2 x 3 = 0.6
  // above the anchor.
  const float n = static_cast<float>(_fillings.size());
  const float spacing = Interactive() ? 1.f : UnInteractiveOffset;
  const engine::Vec3 anchor = Anchor()->position();

  engine::GameObject* object = filling->gameObject();
  object->SetParent(gameObject());
  object->position(anchor + _offsetFilling * (n * spacing));
  if (auto* own = filling->GetComponent<engine::SpriteRenderer>();
      own != nullptr && own->sortingLayerName == kMachinesSecondLayer)
    own->sortingLayerName = kFoodLayer;
  // The whole filling shares one order: for the second filling (n = 1) it is 2 and the top gets 3,
  // so later foods cover earlier ones.
  for (auto* render : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
    render->sortingOrder = static_cast<int>(n) + 1;
  filling->Interactive(false);
  object->localScale({1.f, 1.f, 1.f});
  _fillings.emplace_back(filling);

  if (_top) {
    // The top goes one step beyond the new filling; with `moveTop` off it stays put, but its order
    // still rises.
    if (moveTop) _top->gameObject()->position(anchor + _offsetFilling * ((n + 1.f) * spacing));
    _top->sortingOrder = static_cast<int>(n) + 2;
  }
  return true;
}

void FoodWithFilling::ClearView() {
  if (!_placeContent) return;
  // The loop walks a copy of the child list, so destroying children cannot disturb it.
  const std::vector<engine::GameObject*> children = _placeContent->children();
  for (engine::GameObject* child : children) engine::Destroy(child);
}

std::vector<::Ingredient> FoodWithFilling::Ingredients() const {
  std::vector<::Ingredient> out{_ingredient};
  for (const auto& filling : _fillings)
    if (filling) out.push_back(filling->_ingredient);
  return out;
}

std::vector<FoodSimple*> FoodWithFilling::Fillings() const {
  std::vector<FoodSimple*> out;
  for (const auto& filling : _fillings)
    if (filling) out.push_back(filling.get());
  return out;
}

float FoodWithFilling::Wight() const {
  const float anchor = Anchor()->position().y;
  const float top = _top ? _top->gameObject()->position().y : anchor;
  // With the anchor at y 1.0, the top at 1.6 and an offset of 0.2 the height is 0.8; without a top
  // it is just 0.2.
  return top - anchor + _offsetFilling.y;
}

Rect FoodWithFilling::ImageRect() const {
  const engine::SpriteRenderer* self = _selfRender.get();
  const engine::Vec3 selfAt = self ? self->gameObject()->position() : gameObject()->position();
  const Rect own = Rect::Centered(selfAt.xy(), SpriteSize(self));
  if (!_top) return own;
  // A top renderer that has no sprite is counted with the base's picture size.
  const engine::Vec2 topSize = _top->sprite ? SpriteSize(_top.get()) : SpriteSize(self);
  return Rect::Union(own, Rect::Centered(_top->gameObject()->position().xy(), topSize));
}

bool FoodWithFilling::Equal(const FoodWithFilling& a, const FoodWithFilling& b) {
  // The ingredients that must keep their sequence, and the sorted ones that may stand anywhere.
  auto split = [](const FoodWithFilling& food) {
    // If B and C are in both `_ignoreOrder` lists, A B D C and A C D B both split into (A D) and
    // sorted (B C), so they are equal. Duplicates are kept, so amounts must match too.
    std::pair<std::vector<::Ingredient>, std::vector<::Ingredient>> parts;
    for (::Ingredient ingredient : food.Ingredients())
      (Listed(food._ignoreOrder, ingredient) ? parts.second : parts.first).push_back(ingredient);
    std::sort(parts.second.begin(), parts.second.end());
    return parts;
  };
  return split(a) == split(b);
}

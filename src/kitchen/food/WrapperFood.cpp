/*
 * Gathers fillings under one anchor with looser acceptance than the base class: only a null
 * filling or a repeated ingredient is refused, and ignoreState has no effect.
 */
#include "kitchen/food/WrapperFood.h"

#include "kitchen/food/FoodFieldCodecs.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(WrapperFood) { type.Base<FoodWithFilling>(); }

void WrapperFood::Awake() { FoodWithFilling::Awake(); }

bool WrapperFood::TryAddFilling(::FoodSimple* filling, bool /*ignoreState*/) {
  if (filling == nullptr || HoldsIngredient(filling->_ingredient)) return false;
  const int n = static_cast<int>(_fillings.size());
  engine::GameObject* anchor = Anchor();
  engine::GameObject* object = filling->gameObject();
  // The parent is the anchor, so with a `_placeContent` set the inherited ClearView destroys these
  // fillings.
  object->SetParent(anchor);
  object->position(anchor->position() + _offsetFilling * static_cast<float>(n));
  // Orders are raised rather than overwritten, which keeps a filling's own layering: with n = 2,
  // orders 0 and 1 become 3 and 4.
  for (auto* render : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
    render->sortingOrder += n + 1;
  filling->Interactive(false);
  object->localScale({1.f, 1.f, 1.f});
  _fillings.emplace_back(filling);
  return true;
}

Rect WrapperFood::ImageRect() const {
  for (::FoodSimple* filling : Fillings()) {
    if (const auto* render = filling->GetComponent<engine::SpriteRenderer>()) {
      // The bounds' centre is the rectangle's corner, as the plates have always used it.
      const engine::WorldRect bounds = render->Bounds();
      return {bounds.center.x, bounds.center.y, bounds.size.x, bounds.size.y};
    }
  }
  return Rect::Centered(gameObject()->position().xy(), {2.f, 2.f});
}

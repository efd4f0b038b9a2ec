#pragma once
// FoodWithFilling: a base (a bun, a plate of noodles...) that carries an ordered stack of simple
// foods put onto it.
//
//   TryAddFilling(filling, ignoreState)
//       puts a simple food onto the base. Accepted: the filling becomes the base's child, stands
//       in `_fillings` and is no longer interactive. Refused: nothing has changed. ignoreState
//       skips the cooking-state conditions (the display copies of an order are assembled
//       directly). The base form takes any filling whose role is among `_optionsFillings`,
//       cookable fillings only when cooked, and stacks it at `_placeContent` + `_offsetFilling`
//       x n (x `UnInteractiveOffset` on a non-interactive base), raising the top above it.
//   ClearView()  destroys the children of `_placeContent` (the fillings list is kept).
//   Wight()      the height of the stack (top's y - `_placeContent`'s y + `_offsetFilling`.y).
//   ImageRect()  the box around the base's own picture and the top's (each centred on its
//                renderer's position).
//   Equal(a, b)  the ingredients not listed in each one's `_ignoreOrder` in the same sequence,
//                and the listed ones as the same sorted lists.
//
// Scene data gives a base its `_placeContent` and usually a `_top`. Without `_placeContent` the
// base's own object is the anchor; without `_top` nothing moves above the stack, the picture
// rectangle is the base's own and Wight counts the top as standing at the anchor.
#include <vector>

#include "kitchen/food/FoodSimple.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "platform/Vec.h"

// One line of a base's order recipe: how many fillings of one role an ordered food gets.
struct OptionsFillingProperti {
  ::FoodType Type = ::FoodType::Base;
  int MinCount = 0;
  int MaxCount = 0;
};

class FoodWithFilling : public Food {
 public:
  std::vector<::FoodType> _optionsFillings;
  std::vector<::Ingredient> _ignoreOrder;
  std::vector<OptionsFillingProperti> _optionsFillingsPropertis;
  engine::Vec3 _offsetFilling{0.f, 0.f, 0.f};
  engine::Ref<engine::GameObject> _placeContent;
  engine::Ref<engine::SpriteRenderer> _top;
  bool moveTop = true;
  engine::Ref<engine::SpriteRenderer> _selfRender;
  float UnInteractiveOffset = 1.5f;
  std::vector<engine::Ref<FoodSimple>> _fillings;

  virtual void ClearView();
  virtual bool TryAddFilling(FoodSimple* filling, bool ignoreState);

  std::vector<::Ingredient> Ingredients() const override;
  Rect ImageRect() const override;

  ::Ingredient Ingredient() const { return _ingredient; }
  float Wight() const;
  const std::vector<::Ingredient>& IgnoreOrder() const { return _ignoreOrder; }
  std::vector<::FoodType> OptionsFillings() const { return _optionsFillings; }
  std::vector<OptionsFillingProperti> OptionsFillingsPropertis() const {
    return _optionsFillingsPropertis;
  }
  // The live fillings, in the order they were put on.
  std::vector<FoodSimple*> Fillings() const;

  static bool Equal(const FoodWithFilling& a, const FoodWithFilling& b);

 protected:
  // Takes the object's own sprite renderer as `_selfRender` when none is set.
  void Awake() override;

  // Where the stack starts: `_placeContent`, or the base itself without one.
  engine::GameObject* Anchor() const;
  // Whether a filling of that ingredient lies on the base.
  bool HoldsIngredient(::Ingredient ingredient) const;
  // A filling with a FooFeelingViewType and a sprite renderer shows its view for `base` (none
  // when it has no entry for it).
  static void ShowViewFor(FoodSimple& filling, ::Ingredient base);
};

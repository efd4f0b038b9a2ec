/*
 * Checks duplicates and recipe order before handing the filling to FoodWithFilling, then arranges
 * the drawing order. The checks come first because a successful inherited call has already put the
 * filling in the box.
 */
#include "kitchen/food/FoodBox.h"

#include <algorithm>

#include "kitchen/food/FoodFieldCodecs.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(FoodBox) {
  type.Base<FoodWithFilling>()
      .Field("staticOrder", &FoodBox::staticOrder)
      .Field("ingridient", &FoodBox::ingridient)
      .Field("stateFrontPosition", &FoodBox::stateFrontPosition)
      .Field("_orderPowderings", &FoodBox::_orderPowderings);
}

void FoodBox::Awake() {
  // TryAddFilling puts `_top` back at this recorded position after each filling.
  if (_top) stateFrontPosition = _top->gameObject()->localPosition();
  FoodWithFilling::Awake();
}

std::vector<::Ingredient> FoodBox::Ingredients() const {
  std::vector<::Ingredient> out{ingridient};
  for (FoodSimple* filling : Fillings()) out.push_back(filling->_ingredient);
  return out;
}

bool FoodBox::TryAddFilling(FoodSimple* filling, bool /*ignoreState*/) {
  if (filling == nullptr || HoldsIngredient(filling->_ingredient)) return false;
  if (staticOrder) {
    const std::size_t n = _fillings.size();
    // The number of fillings is the index of the next role: with one inside, only the role at
    // index 1 fits, and a complete box refuses more.
    if (n >= _optionsFillings.size() || _optionsFillings[n] != filling->FoodType()) return false;
  }
  if (!FoodWithFilling::TryAddFilling(filling, false)) return false;

  if (_top) _top->gameObject()->localPosition(stateFrontPosition);
  if (_fillings.size() >= 2) {
    if (_top) _top->sortingOrder = 2;
    filling->gameObject()->localPosition({0.f, 0.f, 0.f});
    if (auto* render = filling->GetComponent<engine::SpriteRenderer>()) {
      const auto found =
          std::find(_orderPowderings.begin(), _orderPowderings.end(), filling->_ingredient);
      const int place =
          found == _orderPowderings.end() ? -1 : static_cast<int>(found - _orderPowderings.begin());
      // An ingredient at index 2 gets order 4 and one at index 0 gets 2. An unlisted one has place
      // -1 and gets 1, below the 2 given to `_top`.
      render->sortingOrder = place + 2;
    }
  }
  ShowViewFor(*filling, ingridient);
  return true;
}

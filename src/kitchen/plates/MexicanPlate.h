#pragma once
// MexicanPlate: a plate that also takes fillings before its base. They gather in a temporary
// holder (a WrapperFood copied from `_wrapperTemplate`, the scene's template of the holder) and
// move onto the real base, a cooked FoodCookableBase, when it arrives.
//
// TryTake, with s the dropped food when it is a FoodSimpleCookable and c when it is a
// FoodCookableBase:
//   1. refused when the plate is not Interactive;
//   2. without a real base, refused unless s is cooked or c exists;
//   3. refused when c is not cooked (a raw or burnt base never lies here);
//   4. without a real base, refused when s is MexicanHen;
//   5. an empty plate that gets a filling dropped in its zone makes the holder (at the plate's
//      position) its food; when the filling is then refused, the holder goes again (with
//      FoodAtPlace false) and the plate is empty as before;
//   6. a cooked base on a plate without one becomes the plate's food (refused: the holder stays
//      the food); `_normalBase` is set, and the holder's fillings, in order and with sorting
//      order 0, are offered to the plate, so they go onto the base; the holder is destroyed with
//      whatever the base refused;
//   7. anything else: the plate's own rule (a filling goes onto the holder or the base; a second
//      base is refused).
//
// SwitchTo adds to the plate's: Free and Release clear `_normalBase` and forget the holder (a
// holder carried away belongs elsewhere from then on). On a front-row plate (`isFirstLine`),
// every sprite renderer beneath the plate except its own (the first) goes to the layer
// "FoodFirstLine" whenever a food settles and whenever a filling is put on, so the whole food
// draws on that layer.
#include "kitchen/food/WrapperFood.h"
#include "kitchen/plates/Plate.h"

class MexicanPlate : public Plate {
 public:
  engine::Ref<WrapperFood> _wrapperFood;
  bool _normalBase = false;
  bool isFirstLine = false;
  engine::Ref<WrapperFood> _wrapperTemplate;

  bool TryTake(Draggable* draggable) override;
  void SwitchTo(State newState) override;

 private:
  // A new holder on the plate, or null (and no holder) when the plate refuses it.
  WrapperFood* PutNewWrapper();
  // Undoes PutNewWrapper after the filling it was made for was refused.
  void TakeBackWrapper(WrapperFood* wrapper);
  bool TakeBase(Draggable* base);
  void MoveToFirstLine();
};

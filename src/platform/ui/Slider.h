#pragma once
// Slider: a value between minValue and maxValue that the player sets by pressing and dragging
// along the slider (a progress bar when it is not interactable).
//
// value(v) keeps v within minValue..maxValue (rounded to a whole number with wholeNumbers) and
// tells onValueChanged(value) when that changes the value; SetValueWithoutNotify changes it
// silently. normalizedValue is the value's place between minValue (0) and maxValue (1).
//
// Pointer, while interactable: pressing sets the value to the pointer's place along the slider
// (pressing on the handle keeps the handle where it is) and dragging follows the pointer from the
// first move on. The place is measured in the rect that holds the handle (the handle's parent),
// else the one that holds the fill, else the slider's own rect.
//
// Visuals: fillRect, when set, is anchored across its parent from the start of `direction` to
// the value's place; handleRect, when set, is anchored at the value's place (anchors on the other
// axis span the parent). They follow the value whenever it is set and in every rendering phase.
#include "platform/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider final : public Selectable, public DragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;
  WidgetEvent<float> onValueChanged{"onValueChanged"};

  // Kept within the current bounds even when they changed after it was set.
  float value() const;
  void value(float value);
  void SetValueWithoutNotify(float value);
  // 0 when minValue equals maxValue.
  float normalizedValue() const;
  void normalizedValue(float share);

  // Anchors the fill and the handle at the current value.
  void UpdateVisuals();

  void OnPressed(const PointerEventData& event) override;
  bool DragsAtOnce() const override { return true; }
  void OnDrag(const PointerEventData& event) override;

 protected:
  void OnEnable() override;

 private:
  friend struct SliderFields;

  float Limited(float value) const;
  int Axis() const;
  bool Reversed() const;
  // The pointer's place along the slider (0..1), less the grab offset.
  void FollowPointer(Vec2 screenPoint);
  UiPlacement ClickPlacement() const;

  float value_ = 0.f;
  float grabOffset_ = 0.f;  // own units along the axis, from the handle's centre
};

}  // namespace engine

/*
 * Maps a pointer position to a value and the value to anchors. A press or drag becomes a share of
 * the track in FollowPointer, then passes through normalizedValue and value to
 * SetValueWithoutNotify, which limits it, stores it and moves the fill and handle before listeners
 * are told. The bounds are public and can change at any time, so reads limit the stored value
 * again.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/SelectableFields.h"

namespace engine {

// Slider befriends this struct so that the private value_ can be registered as a field.
struct SliderFields {
  static void Describe(TypeBuilder<Slider>& type) {
    detail::DescribeSelectable(type)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged);
  }
};

ENGINE_COMPONENT(Slider) { SliderFields::Describe(type); }

namespace {
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

float Slider::Limited(float v) const {
  // std::clamp needs low <= high, and minValue may be the larger of the two.
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  float limited = std::clamp(v, low, high);
  if (wholeNumbers) limited = std::round(limited);
  return limited;
}

float Slider::value() const { return Limited(value_); }

void Slider::value(float v) {
  // Compares with the value readers saw, not the raw one: with value_ 8 and maxValue lowered to 5,
  // setting 5 raises no event.
  const float before = value();
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Limited(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.f;
  // Works for swapped bounds too: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::normalizedValue(float share) { value(minValue + (maxValue - minValue) * share); }

int Slider::Axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  // Anchors count from the left or bottom, so a reversed slider flips the share: 0.3 becomes 0.7
  // and the fill spans 0.7..1.
  const float share = Reversed() ? 1.f - normalizedValue() : normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vec2 min{0.f, 0.f}, max{1.f, 1.f};
    if (Reversed()) Along(min, axis) = share;
    else Along(max, axis) = share;
    fill->anchorMin = min;
    fill->anchorMax = max;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 min{0.f, 0.f}, max{1.f, 1.f};
    // Equal anchors give no length along the axis, so the handle's sizeDelta alone sets it.
    Along(min, axis) = Along(max, axis) = share;
    handle->anchorMin = min;
    handle->anchorMax = max;
  }
}

UiPlacement Slider::ClickPlacement() const {
  // The handle comes before the fill, and a part without a parent is passed over.
  for (const RectTransform* part : {handleRect.get(), fillRect.get()})
    if (part != nullptr && part->gameObject()->parent() != nullptr)
      return PlacementOf(*part->gameObject()->parent());
  return PlacementOf(*gameObject());
}

void Slider::FollowPointer(Vec2 screenPoint) {
  const UiPlacement area = ClickPlacement();
  const int axis = Axis();
  const float length = Along(area.size, axis);
  if (length <= 0.f) return;
  const float local = Along(area.ToLocal(screenPoint), axis) - grabOffset_;
  // On a track 200 long whose LocalMin is -100, a local place of 50 gives 150 / 200 = 0.75.
  float share = std::clamp((local - Along(area.LocalMin(), axis)) / length, 0.f, 1.f);
  if (Reversed()) share = 1.f - share;
  normalizedValue(share);
}

void Slider::OnPressed(const PointerEventData& event) {
  Selectable::OnPressed(event);
  if (!IsInteractable()) return;
  // Cleared first, so a press on the track is not shifted by an earlier grab of the handle.
  grabOffset_ = 0.f;
  if (const RectTransform* handle = handleRect.get(); handle && handle->Contains(event.position)) {
    // Keep the handle under the finger: remember where on it the press landed.
    const UiPlacement area = ClickPlacement();
    const ScreenRect box = handle->screenRect();
    const Vec2 centre{box.x + box.width / 2.f, box.y + box.height / 2.f};
    // A press at 60 on a handle centred at 55 stores 5, which FollowPointer subtracts on each
    // drag, so the value does not jump.
    grabOffset_ = Along(area.ToLocal(event.position), Axis()) - Along(area.ToLocal(centre), Axis());
    return;
  }
  FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
  // Checked at each move, so a slider switched off during a drag stops following.
  if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnEnable() {
  // The registered field refers to value_ directly, bypassing Limited, so it is limited here
  // without raising onValueChanged.
  value_ = Limited(value_);
  UpdateVisuals();
}

}  // namespace engine

/*
 * Scrolls a content rect by comparing it with the view in the view's local space. Drags, the
 * position setters and the per-frame glide each work out a delta there and hand it to MoveContent,
 * which writes anchoredPosition and raises onValueChanged. ClampOffset supplies the correction
 * that keeps the view covered. While a drag lasts, Update measures the content's speed from one
 * frame to the next, and after the release it spends that speed as the glide.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Time.h"

namespace engine {

ENGINE_COMPONENT(ScrollRect) {
  type.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("onValueChanged", &ScrollRect::onValueChanged);
}

namespace {

// In view units. Smaller differences count as none, so rounding noise neither moves the content
// nor raises events.
constexpr float kTolerance = 0.001f;

// Axis 0 is x and 1 is y, which lets the same code serve both directions.
float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

UiPlacement ScrollRect::ViewPlacement() const {
  if (const RectTransform* view = viewport.get()) return view->placement();
  return PlacementOf(*gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const UiPlacement view = ViewPlacement();
  return {view.LocalMin(), view.LocalMax()};
}

ScrollRect::Bounds ScrollRect::RawContentBounds() const {
  const RectTransform* rect = content.get();
  if (rect == nullptr) return {};
  const UiPlacement view = ViewPlacement();
  const UiPlacement placed = rect->placement();
  // The content may hang under parents with another scale, so its corners pass through screen
  // pixels, the space both placements share.
  const Vec2 a = view.ToLocal(placed.ToScreen(placed.LocalMin()));
  const Vec2 b = view.ToLocal(placed.ToScreen(placed.LocalMax()));
  // A negative scale swaps the corners, so they are sorted again to keep min below max.
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  Bounds bounds = RawContentBounds();
  const RectTransform* rect = content.get();
  if (rect == nullptr) return bounds;
  const Bounds view = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = On(view.Size(), axis) - On(bounds.Size(), axis);
    if (excess <= 0.f) continue;
    // The short content stays where its pivot is.
    const float centre = (On(bounds.min, axis) + On(bounds.max, axis)) / 2.f -
                         excess * (On(rect->pivot, axis) - 0.5f);
    // Content at 200..300 in a view 300 long with pivot 1 has excess 200 and centre 250 - 100 =
    // 150, giving 0..300: the top edge stays at 300 and the added length lies below.
    On(bounds.min, axis) = centre - On(view.Size(), axis) / 2.f;
    On(bounds.max, axis) = centre + On(view.Size(), axis) / 2.f;
  }
  return bounds;
}

float ScrollRect::NormalizedOn(int axis) const {
  const Bounds bounds = ContentBounds();
  const Bounds view = ViewBounds();
  const float hidden = On(bounds.Size(), axis) - On(view.Size(), axis);
  // Shorter content was widened to the view, so nothing is hidden and the division below would be
  // by about zero.
  if (hidden <= kTolerance) return On(view.min, axis) > On(bounds.min, axis) + kTolerance ? 1.f : 0.f;
  // Content 500 long in a view of 200 hides 300; with its low edge 75 below the view's, the result
  // is 75 / 300 = 0.25.
  return (On(view.min, axis) - On(bounds.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float position) {
  if (content == nullptr) return;
  const Bounds bounds = ContentBounds();
  const Bounds view = ViewBounds();
  const float hidden = On(bounds.Size(), axis) - On(view.Size(), axis);
  if (hidden <= kTolerance) return;
  if (movementType == ScrollMovement::Clamped) position = std::clamp(position, 0.f, 1.f);
  Vec2 delta;
  // The inverse of NormalizedOn: position 0.25 with 300 hidden wants the low edge 75 below the
  // view's, and delta is the way there from its present place.
  On(delta, axis) = On(view.min, axis) - position * hidden - On(bounds.min, axis);
  On(velocity_, axis) = 0.f;
  MoveContent(delta);
}

Vec2 ScrollRect::normalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }

void ScrollRect::normalizedPosition(Vec2 position) {
  // Each axis moves by itself, so onValueChanged can fire twice, the first time with the old
  // vertical position.
  SetNormalizedOn(0, position.x);
  SetNormalizedOn(1, position.y);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOn(0); }
void ScrollRect::horizontalNormalizedPosition(float position) { SetNormalizedOn(0, position); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOn(1); }
void ScrollRect::verticalNormalizedPosition(float position) { SetNormalizedOn(1, position); }

Vec2 ScrollRect::ClampOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == ScrollMovement::Unrestricted || content == nullptr) return offset;
  const Bounds bounds = ContentBounds();
  const Bounds view = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    // A disabled axis gets no correction, even when the content lies out of bounds there.
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    // With the view at 0..200 and content at -10..490, a delta of 30 would leave a gap of 20 at
    // the low end; lowGap is -20 and the move shrinks to 10. Since ContentBounds is at least as
    // long as the view, one edge at most needs correcting.
    const float lowGap = On(view.min, axis) - (On(bounds.min, axis) + On(delta, axis));
    const float highGap = On(view.max, axis) - (On(bounds.max, axis) + On(delta, axis));
    if (lowGap < -kTolerance) On(offset, axis) = lowGap;
    else if (highGap > kTolerance) On(offset, axis) = highGap;
  }
  return offset;
}

// Needs `content` to be set; MoveContent checks it first. At view scale 2 and holder scale 1, 10
// view units are 20 pixels and so 20 holder units. A holder scale of 0 yields no movement.
Vec2 ScrollRect::ToContentUnits(Vec2 viewDelta) const {
  const GameObject* parent = content->gameObject()->parent();
  const UiPlacement holder = parent != nullptr ? PlacementOf(*parent) : ScreenPlacement(1.f);
  const UiPlacement view = ViewPlacement();
  auto convert = [](float d, float from, float to) { return to != 0.f ? d * from / to : 0.f; };
  return {convert(viewDelta.x, view.scale.x, holder.scale.x),
          convert(viewDelta.y, view.scale.y, holder.scale.y)};
}

void ScrollRect::MoveContent(Vec2 delta) {
  RectTransform* rect = content.get();
  if (rect == nullptr || (std::abs(delta.x) <= kTolerance && std::abs(delta.y) <= kTolerance)) return;
  // Written before the event, so listeners read the new position.
  rect->anchoredPosition = rect->anchoredPosition + ToContentUnits(delta);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  if (content == nullptr) return;
  StopMovement();
  dragging_ = true;
  pointerStart_ = ViewPlacement().ToLocal(event.position);
  contentStartMin_ = RawContentBounds().min;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!dragging_ || content == nullptr) return;
  const Vec2 pointer = ViewPlacement().ToLocal(event.position);
  // Measured from the drag's start, not summed from event deltas. A pointer that runs 50 past a
  // clamped edge must come back those 50 before the content follows again.
  const Vec2 target = contentStartMin_ + (pointer - pointerStart_);
  Vec2 delta = target - RawContentBounds().min;
  if (!horizontal) delta.x = 0.f;
  if (!vertical) delta.y = 0.f;
  MoveContent(delta + ClampOffset(delta));
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::Update() {
  const float dt = Time::unscaledDeltaTime();
  // Also guards the division by dt below.
  if (content == nullptr || dt <= 0.f) return;
  if (dragging_) {
    // Without a position from an earlier frame there is no speed to measure, so the first Update
    // after a disable skips this.
    if (inertia && tracking_) {
      const Vec2 now = (RawContentBounds().min - lastContentMin_) * (1.f / dt);
      // At dt 0.02 the velocity moves a fifth of the way to the measured speed; from 0.1 seconds
      // up it takes it whole. This evens out jerky input, and a pointer held still lets the speed
      // fade before release.
      const float blend = std::min(1.f, dt * 10.f);
      velocity_ = velocity_ + (now - velocity_) * blend;
    }
  } else if (!inertia) {
    StopMovement();
  } else if (velocity_.x != 0.f || velocity_.y != 0.f) {
    Vec2 delta = velocity_ * dt;
    if (!horizontal) delta.x = velocity_.x = 0.f;
    if (!vertical) delta.y = velocity_.y = 0.f;
    // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of 1000
    // is 135 after one second.
    const float decay = std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
    velocity_ = velocity_ * decay;
    if (std::abs(velocity_.x) < 1.f) velocity_.x = 0.f;
    if (std::abs(velocity_.y) < 1.f) velocity_.y = 0.f;
    const Vec2 offset = ClampOffset(delta);
    // A correction means the glide reached an edge; only that axis stops.
    if (offset.x != 0.f) velocity_.x = 0.f;
    if (offset.y != 0.f) velocity_.y = 0.f;
    MoveContent(delta + offset);
  }
  // Content that changed size or was moved by code is brought back within the viewport.
  if (!dragging_) MoveContent(ClampOffset({}));
  // Taken after this frame's moves, as the starting point for the next speed measurement.
  lastContentMin_ = RawContentBounds().min;
  tracking_ = true;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  // Keeps moves made while disabled from being read as speed later.
  tracking_ = false;
  StopMovement();
}

}  // namespace engine

#pragma once
// ScrollRect: a scroll view. The player drags `content` (usually larger) behind `viewport` (its
// own rect when empty) along the enabled axes.
//
// Movement: Clamped keeps the content covering the viewport (a content smaller than the viewport
// stays put on that axis, placed by its pivot); Unrestricted lets it go anywhere.
//
// Normalized position, per axis 0..1: horizontal 0 shows the content's left edge at the
// viewport's left, 1 its right edge at the viewport's right; vertical 0 is the bottom, 1 the
// top. Setting it moves the content there (and stops any glide on that axis). Along an axis where
// the content is not larger than the viewport it reads 0 (1 when the content lies left of / below
// the viewport's start) and setting it does nothing.
//
// Dragging moves the content with the pointer. With inertia, after the drag the content glides on
// at the drag's speed, which decays by decelerationRate per second (of real time) until it is
// below one canvas unit per second; under Clamped a glide stops at the edge. onValueChanged tells
// the normalized position whenever the content moves (drag, glide or setter).
//
// The content is moved through its anchoredPosition.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetEvent.h"

namespace engine {

enum class ScrollMovement { Unrestricted = 0, Clamped = 1 };

class ScrollRect final : public Component, public DragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;
  WidgetEvent<Vec2> onValueChanged{"onValueChanged"};

  Vec2 normalizedPosition() const;
  void normalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const;
  void horizontalNormalizedPosition(float position);
  float verticalNormalizedPosition() const;
  void verticalNormalizedPosition(float position);

  // Viewport units per second of the content's glide (or of the drag while dragging).
  Vec2 velocity() const { return velocity_; }
  void velocity(Vec2 value) { velocity_ = value; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min, max;  // viewport space
    Vec2 Size() const { return max - min; }
  };

  UiPlacement ViewPlacement() const;
  Bounds ViewBounds() const;
  // The content's rect in viewport space; empty at the viewport's centre without content.
  Bounds RawContentBounds() const;
  // The same, widened to the viewport (about the content's pivot) on an axis where it is shorter.
  Bounds ContentBounds() const;
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(int axis, float position);
  // What moving the content by `delta` (viewport units) would need to stay within bounds.
  Vec2 ClampOffset(Vec2 delta) const;
  // Viewport units -> units of the content's parent.
  Vec2 ToContentUnits(Vec2 viewDelta) const;
  // Moves the content by `delta` viewport units; tells onValueChanged when it moved.
  void MoveContent(Vec2 delta);

  bool dragging_ = false;
  Vec2 pointerStart_;     // viewport space
  Vec2 contentStartMin_;  // the content's lower-left corner at the drag's start
  Vec2 velocity_;
  Vec2 lastContentMin_;
  bool tracking_ = false;  // lastContentMin_ holds the last frame's position
};

}  // namespace engine

#pragma once
// Delivery of the pointer to scene objects, at the frame's input step:
// - when the pointer goes down, every enabled component of the object under it gets
//   OnPointerDown;
// - when it comes up over the same object it went down on, that object's enabled components get
//   OnPointerClick (a tap).
// "The object under it" is the one with the topmost enabled BoxCollider2D (on an active object)
// containing the pointer's world point through the main camera: the highest sorting rank first,
// then the one nearest the camera (smallest world z), then the latest created.
//
// An overlay (the interface canvases, ui/WidgetPointer.h) takes the pointer first: it runs at the
// start of every input step and, when it says so, the colliders get nothing in that step (the
// pointer went down on, is held by, or came up over a widget).
#include <functional>

#include "platform/GameObject.h"
#include "platform/Vec.h"

namespace engine {

class PointerEvents {
 public:
  // Higher is drawn on top. Renderers install their sorting (layer, order); by default every
  // object ranks 0. Wiring, not state: engine::Reset keeps it.
  using SortingRank = std::function<long long(const GameObject&)>;
  static void SetSortingRank(SortingRank rank);

  // Delivers the pointer to what lies over the world; returns true when the colliders must get
  // nothing this step. Wiring, not state: engine::Reset keeps it.
  using Overlay = std::function<bool()>;
  static void SetOverlay(Overlay overlay);

  // The collider's object under a screen point, or null (also when there is no camera). The
  // overlay is not asked.
  static GameObject* Raycast(Vec2 screenPosition);
};

namespace detail {
void DeliverPointerEvents();
void ResetPointerEvents();
}  // namespace detail

}  // namespace engine

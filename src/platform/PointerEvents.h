#pragma once
// Delivery of the pointer to scene objects, at the frame's input step:
// - when the pointer goes down, every enabled component of the object under it gets
//   OnPointerDown;
// - when it comes up over the same object it went down on, that object's enabled components get
//   OnPointerClick (a tap).
// "The object under it" is the one with the topmost enabled BoxCollider2D (on an active object)
// containing the pointer's world point through the main camera: the highest sorting rank first,
// then the one nearest the camera (smallest world z), then the latest created.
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

  // The object under a screen point, or null (also when there is no camera).
  static GameObject* Raycast(Vec2 screenPosition);
};

namespace detail {
void DeliverPointerEvents();
void ResetPointerEvents();
}  // namespace detail

}  // namespace engine

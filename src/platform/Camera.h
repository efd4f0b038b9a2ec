#pragma once
// Camera: an orthographic view of the world, centred on its object's world position, looking
// along +z (so smaller z is nearer). It shows orthographicSize world units from the centre to
// the top edge, and orthographicSize * aspect() to the side edges. Rotation of the camera object
// is not used.
//
// Coordinates: screen in pixels, (0, 0) top-left, y down (Screen.h); viewport (0, 0) bottom-left
// to (1, 1) top-right; world y up. A point's z passes through as the distance from the camera:
// ScreenToWorldPoint gives world z = camera z + z, WorldToScreenPoint gives z = world z - camera z.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec.h"

namespace engine {

class Camera final : public Component {
 public:
  float orthographicSize = 5.f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};

  // The enabled camera on an active object tagged "MainCamera"; failing that, the first enabled
  // camera on an active object; null when there is none.
  static Camera* main();

  // Screen width / height.
  float aspect() const;

  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
};

}  // namespace engine

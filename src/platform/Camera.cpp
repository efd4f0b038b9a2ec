/*
 * Converts points between screen, viewport and world space by plain scaling and offset, without
 * matrices. The viewport is the middle step: screen-to-world and world-to-screen are each two
 * smaller conversions chained. Nothing is cached, so each call uses the screen size,
 * orthographicSize and object position of that moment.
 */
#include "platform/Camera.h"

#include "platform/ComponentCast.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace engine {

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Component* component : detail::LiveComponentsOfType<Camera>()) {
    if (!component->gameObject()->activeInHierarchy()) continue;
    auto* camera = detail::ComponentCast<Camera>(component);
    if (!camera->isActiveAndEnabled()) continue;
    // A tagged camera ends the search at once; an untagged one is only remembered, since a tagged
    // one may follow.
    if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    if (first == nullptr) first = camera;
  }
  return first;
}

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  // Flips y: on a screen 200 high, y = 50 gives 1 - 50 / 200 = 0.75.
  return {screen.x / Screen::width(), 1.f - screen.y / Screen::height(), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * Screen::width(), (1.f - viewport.y) * Screen::height(), viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Vec3 centre = gameObject()->position();
  float halfHeight = orthographicSize;
  float halfWidth = orthographicSize * aspect();
  // Maps 0..1 to -1..1: 0.75 lands half of halfWidth right of the centre.
  return {centre.x + (viewport.x * 2.f - 1.f) * halfWidth,
          centre.y + (viewport.y * 2.f - 1.f) * halfHeight, centre.z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 centre = gameObject()->position();
  float halfHeight = orthographicSize;
  float halfWidth = orthographicSize * aspect();
  // A zero half extent gives the middle, 0.5, instead of dividing by zero.
  auto unit = [](float offset, float half) { return half != 0.f ? offset / half * 0.5f + 0.5f : 0.5f; };
  return {unit(world.x - centre.x, halfWidth), unit(world.y - centre.y, halfHeight),
          world.z - centre.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

}  // namespace engine

/*
 * Picks one point of an object, expresses it in screen pixels and accepts it only if it lies on
 * the screen. A widget's rectangle is already in screen pixels and needs no camera; other points
 * go from world space through the main camera.
 */
#include "app/scenario/AimPoint.h"

#include <cstdio>

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"

namespace app::scenario {
namespace {

std::string PointText(engine::Vec2 at) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", at.x, at.y);
  return text;
}

}  // namespace

std::optional<engine::Vec2> AimPoint(const engine::GameObject& object, std::string& error) {
  engine::Vec2 at;
  const auto* box = object.GetComponent<engine::BoxCollider2D>();
  const auto* rect = object.GetComponent<engine::RectTransform>();
  // A collider takes precedence: an object with both components is aimed at through the camera.
  if (rect != nullptr && box == nullptr) {
    const engine::ScreenRect r = rect->screenRect();
    at = {r.x + r.width / 2.f, r.y + r.height / 2.f};
  } else {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
      error = "there is no main camera to aim at \"" + object.name() + "\" through";
      return std::nullopt;
    }
    // The box offset is local to the object, so it must be transformed to world space before the
    // camera can project it.
    const engine::Vec3 world =
        box != nullptr ? object.TransformPoint({box->offset.x, box->offset.y, 0.f}) : object.position();
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    at = {screen.x, screen.y};
  }
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // Written as a negated "inside" test so that a NaN coordinate is refused too. The edges
  // themselves count as on the screen.
  if (!(at.x >= 0.f && at.x <= w && at.y >= 0.f && at.y <= h)) {
    error = "\"" + object.name() + "\" is off the screen, at " + PointText(at);
    return std::nullopt;
  }
  return at;
}

}  // namespace app::scenario

/*
 * Sizes and moves the camera so that the safe area fits the current screen. Awake fits once, and
 * Update refits when the remembered screen size no longer matches. A field changed afterwards
 * therefore takes effect at the next resize or direct call to Fit.
 */
#include "platform/CameraFit.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace engine {

ENGINE_COMPONENT(CameraFit) {
  type.Field("safeCenter", &CameraFit::safeCenter)
      .Field("safeSize", &CameraFit::safeSize)
      .Field("alignment", &CameraFit::alignment);
}

void CameraFit::Awake() { Fit(); }

void CameraFit::Update() {
  if (Screen::width() != fittedWidth_ || Screen::height() != fittedHeight_) Fit();
}

void CameraFit::Fit() {
  // Stored before the early return, so a fit that cannot be done is not retried every frame.
  fittedWidth_ = Screen::width();
  fittedHeight_ = Screen::height();
  Camera* camera = GetComponent<Camera>();
  // Written as negations so that NaN is turned away too.
  if (camera == nullptr || !(safeSize.x > 0.f) || !(safeSize.y > 0.f)) return;
  const float aspect = camera->aspect();
  // Safe size 8 x 4 at aspect 1: max(2, 4) = 4, so the view is 8 x 8.
  const float halfHeight = std::max(safeSize.y * 0.5f, safeSize.x * 0.5f / aspect);
  camera->orthographicSize = halfHeight;
  const Vec2 view{halfHeight * 2.f * aspect, halfHeight * 2.f};
  const Vec2 align{std::clamp(alignment.x, 0.f, 1.f), std::clamp(alignment.y, 0.f, 1.f)};
  // The view's lower-left corner: the safe area's, moved by the aligned share of the spare room.
  const Vec2 safeMin = safeCenter - safeSize * 0.5f;
  const Vec2 viewMin{safeMin.x - align.x * (view.x - safeSize.x), safeMin.y - align.y * (view.y - safeSize.y)};
  GameObject* self = gameObject();
  const Vec3 at = self->position();
  self->position({viewMin.x + view.x * 0.5f, viewMin.y + view.y * 0.5f, at.z});
}

}  // namespace engine
